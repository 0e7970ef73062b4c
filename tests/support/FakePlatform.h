// FakePlatform: the recording fake of the platform for unit tests, with no SDL. It runs the real
// engine over fake resources, records draws, sounds, URLs, log lines, ads and analytics events, and
// lets a test set the screen, the pointer, the back key and the frame delta.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/RecordingAudio.h"
#include "session/ProcessState.h"
#include "support/FakeAds.h"
#include "support/TempDir.h"

namespace pellmark::test {

class FakeTexture : public Texture {
public:
    FakeTexture(std::string path, int w, int h) : m_path(std::move(path)), m_w(w), m_h(h) {}
    const std::string& Path() const override { return m_path; }
    int Width() const override { return m_w; }
    int Height() const override { return m_h; }

private:
    std::string m_path;
    int m_w;
    int m_h;
};

class FakeFont : public Font {
public:
    explicit FakeFont(std::string path) : m_path(std::move(path)) {}
    const std::string& Path() const override { return m_path; }

private:
    std::string m_path;
};

class FakeClip : public AudioClip {
public:
    FakeClip(std::string path, float duration) : m_path(std::move(path)), m_duration(duration) {}
    const std::string& Path() const override { return m_path; }
    float Duration() const override { return m_duration; }

private:
    std::string m_path;
    float m_duration;
};

// Resources that exist only when a test adds them.
class FakeResources : public IResources {
public:
    void AddTexture(const std::string& path, int w, int h);
    void AddFont(const std::string& path);
    void AddClip(const std::string& path, float durationSeconds);
    void AddText(const std::string& path, std::string text);

    const Texture* LoadTexture(const std::string& path) override;
    const Font* LoadFont(const std::string& path) override;
    const AudioClip* LoadAudioClip(const std::string& path) override;
    std::optional<std::string> LoadText(const std::string& path) override;

    // Every path asked for, in order, whether it existed or not.
    const std::vector<std::string>& Requested() const { return m_requested; }

private:
    std::map<std::string, std::unique_ptr<FakeTexture>> m_textures;
    std::map<std::string, std::unique_ptr<FakeFont>> m_fonts;
    std::map<std::string, std::unique_ptr<FakeClip>> m_clips;
    std::map<std::string, std::string> m_texts;
    std::vector<std::string> m_requested;
};

class FakeAppServices : public IAppServices {
public:
    explicit FakeAppServices(std::string dataDir) : m_dataDir(std::move(dataDir)) {}

    std::string appId = "zelmo.moravel2";
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    // While set, every write fails with this reason (as on a full or read-only storage) and
    // leaves the files as they were.
    std::optional<std::string> writeFault;
    // Writes that succeeded.
    int writes = 0;
    // While set, WriteFileSoon keeps its writes in memory, as a background writer that has not
    // got to them yet: the newest of each file, seen by reads, written (or failed by
    // writeFault) in the order handed over by DeliverFinishedWrites or FinishWrites.
    bool deferWrites = false;
    // The files of the writes kept so, in order.
    std::vector<std::string> DeferredWrites() const;

    std::string ApplicationIdentifier() const override { return appId; }
    std::string PersistentDataPath() const override { return m_dataDir; }
    bool FileExists(const std::string& path) const override;
    std::optional<std::string> ReadFile(const std::string& path) const override;
    void WriteFile(const std::string& path, const std::string& contents) override;
    void WriteFileSoon(const std::string& path, const std::string& contents,
                       const WriteDone& done) override;
    void DeliverFinishedWrites() override;
    void FinishWrites() override { DeliverFinishedWrites(); }
    void MoveFile(const std::string& from, const std::string& to) override;
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { quitRequested = true; }

private:
    struct DeferredWrite {
        std::string path;
        std::string contents;
        WriteDone done;
    };
    const DeferredWrite* Deferred(const std::string& path) const;

    std::string m_dataDir;
    std::vector<DeferredWrite> m_deferred;
};

class RecordingLog : public ILog {
public:
    std::vector<std::string> lines;
    void Write(const std::string& line) override { lines.push_back(line); }
    bool Contains(const std::string& line) const;
};

class FakePlatform {
public:
    explicit FakePlatform(int screenWidth = 480, int screenHeight = 800, std::uint64_t seed = 1);

    Platform& platform() { return engine.GetPlatform(); }

    // Pointer in screen pixels from the top left.
    void PointerDown(Vector2 p) {
        engine.Input().MovePointer(p);
        engine.Input().Press();
    }
    void PointerMove(Vector2 p) { engine.Input().MovePointer(p); }
    void PointerUp() { engine.Input().Release(); }
    void SetBackKeyHeld(bool held) { engine.Input().SetBackKeyHeld(held); }
    // Advances the clock by one frame without running a scene (for objects driven directly).
    void AdvanceClock(float seconds) { clock.Advance(seconds); }
    // Ends the input frame: clears the pointer's press and release edges.
    void EndInputFrame() { engine.Input().EndFrame(); }
    // As if the process ended and started again with the same data directory: the game's
    // class-level state reset and bound again to this platform.
    void Relaunch() { processState.Relaunch(); }

    // Draw calls of the last GUI pass.
    const DrawList& Drawn() const { return engine.LastFrame(); }
    std::vector<TextureDraw> DrawnTextures() const;
    std::vector<LabelDraw> DrawnLabels() const;

    TempDir dataDir;
    FrameClock clock;
    FakeResources resources;
    RecordingAudio audio{clock};
    FakeAppServices app{dataDir.Str()};
    RecordingLog log;
    RandomSource random = RandomSource::FromSeed(1);
    FakeAds ads;
    FakeAnalytics analytics;
    Engine engine;
    // The game's class-level state, fresh and bound to this platform for the fake's lifetime,
    // let go of before the engine ends its scene.
    ProcessState processState{engine.GetPlatform()};
};

}  // namespace pellmark::test
