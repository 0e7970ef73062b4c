// FakePlatform: fake resources, app services and log.
#include "support/FakePlatform.h"

#include <algorithm>

#include "platform/Files.h"

namespace pellmark::test {

// Adding a path a second time destroys the earlier texture, so pointers that LoadTexture gave out
// for it must no longer be used. Fonts and clips behave alike.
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

// Gives a plain pointer to the object, which the map goes on owning, or null when the path was
// never added.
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

// Texts are stored by value, so Find, which expects owning pointers, does not fit here. The caller
// gets a copy. An added but empty text still counts as found, unlike a path that was never added.
std::optional<std::string> FakeResources::LoadText(const std::string& path) {
    m_requested.push_back(path);
    auto it = m_texts.find(path);
    if (it == m_texts.end()) {
        return std::nullopt;
    }
    return it->second;
}

// A write still waiting in memory already counts as a file, as it would for a caller that has
// handed it over.
bool FakeAppServices::FileExists(const std::string& path) const {
    return Deferred(path) != nullptr || files::Exists(path);
}

std::optional<std::string> FakeAppServices::ReadFile(const std::string& path) const {
    // The waiting write is looked up first because it is newer than what the disk holds.
    if (const DeferredWrite* write = Deferred(path)) {
        return write->contents;
    }
    return files::Read(path);
}

// There is at most one entry for a path, since WriteFileSoon replaces an earlier one, so the first
// match is the newest. The pointer holds only until m_deferred changes.
const FakeAppServices::DeferredWrite* FakeAppServices::Deferred(const std::string& path) const {
    for (const DeferredWrite& write : m_deferred) {
        if (write.path == path) {
            return &write;
        }
    }
    return nullptr;
}

std::vector<std::string> FakeAppServices::DeferredWrites() const {
    std::vector<std::string> paths;
    for (const DeferredWrite& write : m_deferred) {
        paths.push_back(write.path);
    }
    return paths;
}

void FakeAppServices::WriteFileSoon(const std::string& path, const std::string& contents,
                                    const WriteDone& done) {
    if (!deferWrites) {
        IAppServices::WriteFileSoon(path, contents, done);
        return;
    }
    const auto queued =
        std::find_if(m_deferred.begin(), m_deferred.end(),
                     [&](const DeferredWrite& write) { return write.path == path; });
    // The newer write takes over the place of the older one, whose done callback is dropped with
    // it. Writing A, B and then A again leaves two entries, the second A before B.
    if (queued != m_deferred.end()) {
        *queued = DeferredWrite{path, contents, done};
    } else {
        m_deferred.push_back(DeferredWrite{path, contents, done});
    }
}

void FakeAppServices::DeliverFinishedWrites() {
    std::vector<DeferredWrite> due;
    // The queue is emptied before anything is written, so a done callback that asks for another
    // write fills a new queue and does not change the vector being walked.
    due.swap(m_deferred);
    for (const DeferredWrite& write : due) {
        // The base version is named outright. A plain call would come back to the override here
        // and, with deferWrites still set, queue the write again.
        IAppServices::WriteFileSoon(write.path, write.contents, write.done);
    }
}

void FakeAppServices::WriteFile(const std::string& path, const std::string& contents) {
    // Thrown before the disk is touched or the counter raised, so a failed write leaves both as
    // they were.
    if (writeFault) {
        throw std::runtime_error("cannot write \"" + path + "\": " + *writeFault);
    }
    files::WriteAtomically(path, contents);
    ++writes;
}

void FakeAppServices::MoveFile(const std::string& from, const std::string& to) {
    files::Rename(from, to);
}

// Matches a whole line exactly; a part of a line is not found.
bool RecordingLog::Contains(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Members are built in the order of their declaration, and engine is declared after all the
// services passed to it, so they exist by then. The seed given here takes the place of the default
// one in the member's declaration.
FakePlatform::FakePlatform(int screenWidth, int screenHeight, std::uint64_t seed)
    : random(RandomSource::FromSeed(seed)),
      engine(EngineServices{clock, resources, audio, app, log, random, ads, analytics}, screenWidth,
             screenHeight) {}

// Picks the texture draws out of the last frame's mixed commands and copies them in their drawing
// order. The copies stay usable after further frames.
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
