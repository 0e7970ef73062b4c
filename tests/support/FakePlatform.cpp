// FakePlatform: fake resources, app services and log.
#include "support/FakePlatform.h"

#include <algorithm>

#include "foundation/AppIdentifier.h"
#include "foundation/ScreenSize.h"
#include "platform/Files.h"
#include "support/ClassLevelState.h"

namespace pellmark::test {

void FakeResources::AddTexture(const std::string& path, int w, int h) {
    m_textures[path] = std::make_unique<FakeTexture>(path, w, h);
}

void FakeResources::AddFont(const std::string& path) {
    m_fonts[path] = std::make_unique<FakeFont>(path);
}

void FakeResources::AddClip(const std::string& path, float durationSeconds) {
    m_clips[path] = std::make_unique<FakeClip>(path, durationSeconds);
}

void FakeResources::AddText(const std::string& path, std::string text) {
    m_texts[path] = std::move(text);
}

template <class Map>
static auto* Find(Map& map, const std::string& path) {
    auto it = map.find(path);
    return it == map.end() ? nullptr : it->second.get();
}

const Texture* FakeResources::LoadTexture(const std::string& path) {
    m_requested.push_back(path);
    return Find(m_textures, path);
}

const Font* FakeResources::LoadFont(const std::string& path) {
    m_requested.push_back(path);
    return Find(m_fonts, path);
}

const AudioClip* FakeResources::LoadAudioClip(const std::string& path) {
    m_requested.push_back(path);
    return Find(m_clips, path);
}

std::optional<std::string> FakeResources::LoadText(const std::string& path) {
    m_requested.push_back(path);
    auto it = m_texts.find(path);
    if (it == m_texts.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool FakeAppServices::FileExists(const std::string& path) const {
    return files::Exists(path);
}

std::optional<std::string> FakeAppServices::ReadFile(const std::string& path) const {
    return files::Read(path);
}

void FakeAppServices::WriteFile(const std::string& path, const std::string& contents) {
    files::WriteAtomically(path, contents);
}

void FakeAppServices::MoveFile(const std::string& from, const std::string& to) {
    files::Rename(from, to);
}

bool RecordingLog::Contains(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The singletons hold services, sources and clips of the platform they were bound to.
static void ResetSingletons() {
    ResetClassLevelState();
}

FakePlatform::FakePlatform(int screenWidth, int screenHeight, std::uint64_t seed)
    : random(RandomSource::FromSeed(seed)),
      engine(EngineServices{clock, resources, audio, app, log, random, ads, analytics}, screenWidth,
             screenHeight) {
    // Class-level state of the game starts fresh for every test.
    ScreenSize::Reset();
    ScreenSize::Bind(&engine);
    AppIdentifier::Bind(&app);
    ResetSingletons();
}

FakePlatform::~FakePlatform() {
    ResetSingletons();
    ScreenSize::Reset();
    AppIdentifier::Reset();
}

std::vector<TextureDraw> FakePlatform::DrawnTextures() const {
    std::vector<TextureDraw> out;
    for (const auto& c : Drawn().commands) {
        if (const auto* t = std::get_if<TextureDraw>(&c)) {
            out.push_back(*t);
        }
    }
    return out;
}

std::vector<LabelDraw> FakePlatform::DrawnLabels() const {
    std::vector<LabelDraw> out;
    for (const auto& c : Drawn().commands) {
        if (const auto* l = std::get_if<LabelDraw>(&c)) {
            out.push_back(*l);
        }
    }
    return out;
}

}  // namespace pellmark::test
