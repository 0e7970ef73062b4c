// SdlAppServices: files through the crash-safe helpers, the save directory from SDL.
#include "platform/sdl/SdlAppServices.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>

#include "platform/Files.h"

namespace pellmark::sdl {

// Routes file calls by path and by state: a file directly inside the data directory goes through
// the save folder when there is one, and other paths go to the files helpers. Once a background
// writer exists, writes queue there, so reads and existence checks ask the queue before the disk,
// and a move drains it first. Save folder notes are logged by the calling methods rather than by
// WriteNow, which can also run on the writer's thread.
std::string SdlAppServices::ResolveDataDir(const std::optional<std::string>& dataDir) {
    if (dataDir) {
        std::error_code error;
        std::filesystem::create_directories(*dataDir, error);
        if (error || !std::filesystem::is_directory(*dataDir)) {
            throw std::runtime_error("cannot use \"" + *dataDir + "\" as the save directory: " +
                                     (error ? error.message() : "not a directory"));
        }
        return *dataDir;
    }
    // SDL makes the directory; it cannot say where it would be without HOME or XDG_DATA_HOME.
    char* pref = SDL_GetPrefPath("zelmo", "pellmark");
    if (pref == nullptr) {
        throw std::runtime_error(std::string("cannot find a directory for saved games (") +
                                 SDL_GetError() +
                                 "); set HOME or XDG_DATA_HOME, or pass --data-dir DIR");
    }
    // Copied before the free, because SDL allocated the string and SDL_free ends its life.
    std::string dir = pref;
    SDL_free(pref);
    // NameInSaveFolder appends its own slash, so "/home/a/" becomes "/home/a" here; a bare "/" is
    // kept.
    while (dir.size() > 1 && dir.back() == '/') {
        dir.pop_back();
    }
    return dir;
}

void SdlAppServices::StartBackgroundWrites(BackgroundWriter::WriteFunction write) {
    if (!write) {
        // The default captures this, so the writer's thread uses this object's m_saveFolder and
        // m_dataDir.
        write = [this](const std::string& path, const std::string& contents) {
            WriteNow(path, contents);
        };
    }
    // A repeated call keeps the first writer and its queue, and the newly passed function is not
    // used.
    if (!m_writer) {
        m_writer = std::make_unique<BackgroundWriter>(std::move(write));
    }
}

std::optional<std::string> SdlAppServices::NameInSaveFolder(const std::string& path) const {
    // With m_dataDir "/d", "/d/a.xml" gives "a.xml", while "/d/sub/a.xml", "/d/" and "/dx/a.xml"
    // give nothing. The added slash is what rules out the last one.
    const std::string folder = m_dataDir + "/";
    if (m_saveFolder == nullptr || !path.starts_with(folder) ||
        path.find('/', folder.size()) != std::string::npos || path.size() == folder.size()) {
        return std::nullopt;
    }
    return path.substr(folder.size());
}

void SdlAppServices::WriteNow(const std::string& path, const std::string& contents) {
    if (const auto name = NameInSaveFolder(path)) {
        m_saveFolder->Write(*name, contents);
    } else {
        files::WriteAtomically(path, contents);
    }
}

void SdlAppServices::LogSaveFolderNotes() const {
    if (m_saveFolder != nullptr) {
        for (const std::string& note : m_saveFolder->TakeNotes()) {
            m_log.Write(note);
        }
    }
}

bool SdlAppServices::FileExists(const std::string& path) const {
    // A queued file may not be on disk yet, but callers must already see it.
    if (m_writer && m_writer->Unwritten(path)) {
        return true;
    }
    if (const auto name = NameInSaveFolder(path)) {
        const bool there = m_saveFolder->Exists(*name);
        LogSaveFolderNotes();
        return there;
    }
    return files::Exists(path);
}

std::optional<std::string> SdlAppServices::ReadFile(const std::string& path) const {
    if (m_writer) {
        if (auto unwritten = m_writer->Unwritten(path)) {
            return unwritten;
        }
    }
    if (const auto name = NameInSaveFolder(path)) {
        auto text = m_saveFolder->Read(*name);
        LogSaveFolderNotes();
        return text;
    }
    return files::Read(path);
}

void SdlAppServices::WriteFile(const std::string& path, const std::string& contents) {
    if (!m_writer) {
        try {
            WriteNow(path, contents);
        } catch (const std::exception&) {
            // Notes are logged on failure too, before the exception goes on to the caller.
            LogSaveFolderNotes();
            throw;
        }
        LogSaveFolderNotes();
        return;
    }
    // In line with the writes handed over before, so that none of them lands after this one.
    std::optional<std::string> error;
    // The callback writes to a local variable by reference, so it has to run before this function
    // returns; Finish comes next for that reason.
    m_writer->Write(path, contents, [&error](const std::optional<std::string>& e) { error = e; });
    m_writer->Finish();
    LogSaveFolderNotes();
    if (error) {
        // Rethrown here on the caller's thread, so a failed write surfaces as an exception with or
        // without a writer.
        throw std::runtime_error(*error);
    }
}

void SdlAppServices::WriteFileSoon(const std::string& path, const std::string& contents,
                                   const WriteDone& done) {
    if (!m_writer) {
        IAppServices::WriteFileSoon(path, contents, done);
        return;
    }
    m_writer->Write(path, contents, done);
}

void SdlAppServices::DeliverFinishedWrites() {
    LogSaveFolderNotes();
    if (m_writer) {
        m_writer->Deliver();
    }
}

void SdlAppServices::FinishWrites() {
    if (m_writer) {
        m_writer->Finish();
    }
    // Logged after Finish, so that notes from the writes just completed are included.
    LogSaveFolderNotes();
}

void SdlAppServices::MoveFile(const std::string& from, const std::string& to) {
    // A queued write of either file must not land after the move.
    FinishWrites();
    const auto name = NameInSaveFolder(from);
    const auto newName = NameInSaveFolder(to);
    // Rename takes bare names within the folder, so a move with either end outside it uses full
    // paths instead.
    if (name && newName) {
        m_saveFolder->Rename(*name, *newName);
    } else {
        files::Rename(from, to);
    }
}

void SdlAppServices::OpenURL(const std::string& url) {
    m_log.Write("Opening URL: " + url);
    m_openedUrls.push_back(url);
    // SDL_OpenURL reports success even when nothing opens the address, so its result says
    // little; a failure it does report is logged.
    if (m_openUrls && SDL_OpenURL(url.c_str()) != 0) {
        m_log.Write(std::string("cannot open the address: ") + SDL_GetError());
    }
}

std::vector<std::string> SdlAppServices::TakeOpenedUrls() {
    std::vector<std::string> urls;
    // The swap empties the member, so each recorded address is handed out once.
    urls.swap(m_openedUrls);
    return urls;
}

}  // namespace pellmark::sdl
