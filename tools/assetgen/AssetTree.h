// AssetTree: the output folder of the generator. Resource keys have no extension; each writer adds
// the file type's own (.jpg or .png pictures, .wav effects, .ogg songs). Optional key prefixes
// limit what is produced, so that a test can regenerate a few files cheaply.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace assetgen {

class AssetTree {
public:
    AssetTree(std::filesystem::path root, std::vector<std::string> onlyPrefixes);

    // Whether the key is to be produced.
    bool Wants(const std::string& key) const;
    // Whether anything under the key prefix is to be produced (for skipping whole groups).
    bool WantsAnyUnder(const std::string& prefix) const;

    // A picture the game loads: an opaque one (paintings, pieces, backgrounds) as a JPEG, a
    // fraction of its PNG; one with any transparency as a PNG with an alpha channel. The game
    // finds either under the key (it tries ".png", then ".jpg").
    void Picture(const std::string& key, const Canvas& picture);
    // A picture of a denser set, with the size it has at 1×, which goes into SizesJson.
    void Picture(const std::string& key, const Canvas& picture, int widthAt1x, int heightAt1x);
    // Always a PNG, lossless (the icon, the preview sheets); opaque ones without an alpha channel.
    void Png(const std::string& key, const Canvas& picture);
    // The manifest of a denser set: its density and every picture written with its 1× size,
    // by key, as {"density": 2.25, "pictures": {"key": [w, h], ...}}.
    std::string SizesJson(float density) const;
    // Mono 16-bit PCM.
    void Wav(const std::string& key, const std::vector<float>& samples, int rate);
    // Interleaved stereo, Ogg Vorbis at the given quality (-0.1 .. 1). The stream serial number is
    // derived from the key so that the file is the same on every run.
    void Ogg(const std::string& key, const std::vector<float>& interleavedStereo, int rate,
             float quality, const std::string& title);
    // Files whose name is given whole (with extension).
    void CopyFile(const std::string& fileName, const std::filesystem::path& from);
    void Text(const std::string& fileName, const std::string& contents);

    // Every file written, relative to the root, in the order written.
    std::vector<std::string> Written() const;
    const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path Prepare(const std::string& fileName);

    std::filesystem::path m_root;
    std::vector<std::string> m_only;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_written;
    std::map<std::string, std::pair<int, int>> m_sizesAt1x;
};

}  // namespace assetgen
