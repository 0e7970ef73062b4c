// SdlAppServices: the application identifier, the save directory, files, web addresses and
// quitting, for a windowed or a headless run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AppServices.h"
#include "platform/Files.h"
#include "platform/sdl/BackgroundWriter.h"
#include "platform/sdl/SaveFolder.h"

namespace pellmark::sdl {

class SdlAppServices : public IAppServices {
public:
    // Web addresses are opened in a browser only when openUrls is set (windowed runs); they are
    // logged and remembered either way. With a save folder (the one whose lock the run holds,
    // at dataDir) the files in it are reached through it; it must outlive these services.
    SdlAppServices(std::string appId, std::string dataDir, bool openUrls, ILog& log,
                   SaveFolder* saveFolder = nullptr)
        : m_appId(std::move(appId)),
          m_dataDir(std::move(dataDir)),
          m_openUrls(openUrls),
          m_log(log),
          m_saveFolder(saveFolder) {}

    // The save directory: dataDir, created if missing, or else SDL's per-user directory for the
    // game. Throws std::runtime_error when neither can be had.
    static std::string ResolveDataDir(const std::optional<std::string>& dataDir);

    std::string ApplicationIdentifier() const override { return m_appId; }
    std::string PersistentDataPath() const override { return m_dataDir; }
    bool FileExists(const std::string& path) const override;
    std::optional<std::string> ReadFile(const std::string& path) const override;
    // With background writes, waits for the writes handed over before it and for its own.
    void WriteFile(const std::string& path, const std::string& contents) override;
    void WriteFileSoon(const std::string& path, const std::string& contents,
                       const WriteDone& done) override;
    void DeliverFinishedWrites() override;
    void FinishWrites() override;
    // With background writes, first waits for the writes handed over.
    void MoveFile(const std::string& from, const std::string& to) override;
    void OpenURL(const std::string& url) override;
    void Quit() override { m_quitRequested = true; }

    // From now on WriteFileSoon writes on a thread of its own, and every write goes through it
    // in the order handed over. Until then (and in headless runs, which stay in step with their
    // script) every write is done before the call returns. Whatever is queued is written before
    // these services go. `write` replaces the file whole (a test may stand in for it); by
    // default the files are written as WriteFile writes them.
    void StartBackgroundWrites(BackgroundWriter::WriteFunction write = {});

    bool QuitRequested() const { return m_quitRequested; }
    // The addresses opened since the last call.
    std::vector<std::string> TakeOpenedUrls();

private:
    // The file's name when it lies in the save folder reached through m_saveFolder.
    std::optional<std::string> NameInSaveFolder(const std::string& path) const;
    // Replaces the file whole, now; on the background writer's thread too.
    void WriteNow(const std::string& path, const std::string& contents);
    // Hands what the save folder has to say to the log.
    void LogSaveFolderNotes() const;

    std::string m_appId;
    std::string m_dataDir;
    bool m_openUrls;
    ILog& m_log;
    SaveFolder* m_saveFolder;
    std::vector<std::string> m_openedUrls;
    bool m_quitRequested = false;
    // Null until StartBackgroundWrites.
    std::unique_ptr<BackgroundWriter> m_writer;
};

}  // namespace pellmark::sdl
