// AssetTree: file writers for PNG (the game's libpng writer), JPEG (libjpeg), WAV (by hand) and
// Ogg Vorbis (libvorbisenc).
#include "AssetTree.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "JpegFile.h"
#include "platform/sdl/PngFile.h"

namespace assetgen {
namespace fs = std::filesystem;

// Encodes finished pictures, samples and text and stores them as files below one root folder.
// Before anything is saved, Prepare makes the folder, refuses a repeated name and records the new
// one. The prefix filter is answered only by the two Wants methods; the writers do not consult it,
// so a caller has to ask first. One mutex guards the list of names and the table of sizes, and it
// is not held while a file is encoded or written. Failures reach the caller as exceptions.
AssetTree::AssetTree(fs::path root, std::vector<std::string> onlyPrefixes)
    : m_root(std::move(root)), m_only(std::move(onlyPrefixes)) {
    fs::create_directories(m_root);
}

bool AssetTree::Wants(const std::string& key) const {
    if (m_only.empty()) {
        return true;
    }
    // rfind limited to position 0 can match only at the start, so this tests for a prefix and does
    // not search the whole key.
    return std::any_of(m_only.begin(), m_only.end(),
                       [&](const std::string& p) { return key.rfind(p, 0) == 0; });
}

bool AssetTree::WantsAnyUnder(const std::string& prefix) const {
    if (m_only.empty()) {
        return true;
    }
    // A match counts in either direction. With the filter "a/b/c" the group "a/b" is wanted
    // because part of it is, and with the filter "a" because all of it is.
    return std::any_of(m_only.begin(), m_only.end(), [&](const std::string& p) {
        return p.rfind(prefix, 0) == 0 || prefix.rfind(p, 0) == 0;
    });
}

fs::path AssetTree::Prepare(const std::string& fileName) {
    const fs::path path = m_root / fs::path(fileName);
    fs::create_directories(path.parent_path());
    // The search and the append share one lock, so when two threads prepare the same name, one
    // gets the path and the other the exception.
    std::lock_guard lock(m_mutex);
    if (std::find(m_written.begin(), m_written.end(), fileName) != m_written.end()) {
        throw std::logic_error("asset written twice: " + fileName);
    }
    m_written.push_back(fileName);
    return path;
}

std::vector<std::string> AssetTree::Written() const {
    std::lock_guard lock(m_mutex);
    return m_written;
}

namespace {

// Values outside 0..1 end up as 0 or 255; 0.5 scales to 127.5 and becomes 128.
std::uint8_t Byte(float v) {
    // lround of a value in [0, 255]: adding the half in double is exact, so this rounds alike,
    // without the library call for every channel of every pixel.
    const float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    // clamp hands a NaN back unchanged because its comparisons are all false. The negated test
    // catches it before the integer conversion, which would be undefined.
    if (!(scaled >= 0.0f)) {
        return 0;  // not a number, as lround gave
    }
    return static_cast<std::uint8_t>(static_cast<double>(scaled) + 0.5);
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed through the write, so this also reports a path
    // that cannot be opened.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

bool IsOpaque(const Canvas& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Alpha is judged after rounding, as it would be stored: 0.999 becomes 255 and counts
            // as opaque, 0.99 becomes 252 and does not.
            if (Byte(picture.At(x, y).a) != 255) {
                return false;
            }
        }
    }
    return true;
}

// The canvas as 8-bit rows of RGB, or of RGBA with `alpha`.
std::vector<std::uint8_t> Bytes(const Canvas& picture, bool alpha) {
    const int channels = alpha ? 4 : 3;
    const size_t pitch = static_cast<size_t>(picture.Width()) * static_cast<std::size_t>(channels);
    std::vector<std::uint8_t> bytes(pitch * static_cast<size_t>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) {
        std::uint8_t* row = bytes.data() + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < picture.Width(); ++x) {
            // Get divides the alpha back out, since PNG stores colour that is not premultiplied.
            const Color c = picture.Get(x, y);
            std::uint8_t* p = row + x * channels;
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            if (alpha) {
                p[3] = Byte(c.a);
            }
        }
    }
    return bytes;
}

}  // namespace

void AssetTree::Png(const std::string& key, const Canvas& picture) {
    const fs::path path = Prepare(key + ".png");
    const bool alpha = !IsOpaque(picture);
    const std::vector<std::uint8_t> bytes = Bytes(picture, alpha);
    if (!pellmark::sdl::WritePng(path.string(), picture.Width(), picture.Height(), alpha,
                                 bytes.data(),
                                 static_cast<size_t>(picture.Width()) * (alpha ? 4u : 3u),
                                 pellmark::sdl::PngUse::ShippedPicture)) {
        throw std::runtime_error("cannot save " + path.string());
    }
}

void AssetTree::Picture(const std::string& key, const Canvas& picture) {
    // This comes before Prepare so that a transparent picture claims only its ".png" name, inside
    // Png.
    if (!IsOpaque(picture)) {
        Png(key, picture);
        return;
    }
    const fs::path path = Prepare(key + ".jpg");
    const std::vector<std::uint8_t> bytes = Bytes(picture, false);
    if (!WriteJpeg(path.string(), picture.Width(), picture.Height(), bytes.data(),
                   static_cast<size_t>(picture.Width()) * 3u)) {
        throw std::runtime_error("cannot save " + path.string());
    }
}

void AssetTree::Picture(const std::string& key, const Canvas& picture, int widthAt1x,
                        int heightAt1x) {
    // SizesJson puts keys between quotes without escaping them. Checking before the picture is
    // saved means a refused key leaves no file behind.
    if (key.find_first_of("\"\\") != std::string::npos) {
        throw std::logic_error("a picture key with a quote or a backslash: " + key);
    }
    Picture(key, picture);
    // The lock is taken only after Picture returns, because Prepare locks the same non-recursive
    // mutex and would deadlock. A picture that failed to save has thrown by now and gets no size
    // entry.
    std::lock_guard lock(m_mutex);
    m_sizesAt1x[key] = {widthAt1x, heightAt1x};
}

std::string AssetTree::SizesJson(float density) const {
    std::lock_guard lock(m_mutex);
    char number[32];
    std::snprintf(number, sizeof number, "%g", static_cast<double>(density));
    std::string out = std::string("{\"density\": ") + number + ", \"pictures\": {";
    const char* separator = "\n";
    // The map iterates in key order, so the text does not depend on the order in which threads
    // finished their pictures. The separator gains its comma after the first entry, which leaves
    // none trailing.
    for (const auto& [key, size] : m_sizesAt1x) {
        out += separator;
        out += "  \"" + key + "\": [" + std::to_string(size.first) + ", " +
               std::to_string(size.second) + "]";
        separator = ",\n";
    }
    return out + "\n}}\n";
}

void AssetTree::Wav(const std::string& key, const std::vector<float>& samples, int rate) {
    const fs::path path = Prepare(key + ".wav");
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // This size counts what follows the field itself: the 44 header bytes less the first 8, plus
    // the samples.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, at two bytes for each mono sample; the next two fields are the bytes per
    // frame and the bits per sample.
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (float v : samples) {
        // Scaling by 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives -32767,
        // whereas 32768 would not fit in 16 signed bits.
        const auto s =
            static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<std::uint16_t>(s));
    }
    WriteAll(path, out);
}

void AssetTree::Ogg(const std::string& key, const std::vector<float>& interleavedStereo, int rate,
                    float quality, const std::string& title) {
    const fs::path path = Prepare(key + ".ogg");
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, rate, quality) != 0) {
        // The encoder's structs are plain C and free nothing by themselves, so this has to run
        // before the throw.
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis encoder refused the settings for " + key);
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
    vorbis_comment_add_tag(&vc, "ARTIST", "Pellmark Studio");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);

    // A fixed serial number per key: the same bytes on every run.
    std::uint32_t serial = 2166136261u;
    // Each byte of the key is mixed in by an exclusive or and a multiplication that wraps at 32
    // bits.
    for (char ch : key) {
        serial = (serial ^ static_cast<std::uint8_t>(ch)) * 16777619u;
    }
    ogg_stream_state os;
    // Masking off the top bit keeps the serial number non-negative as an int.
    ogg_stream_init(&os, static_cast<int>(serial & 0x7FFFFFFF));

    std::string bytes;
    ogg_page og;
    ogg_packet op;
    // A page only points into memory owned by the stream, which later calls reuse, so it is copied
    // out at once.
    auto takePage = [&]() {
        bytes.append(reinterpret_cast<const char*>(og.header),
                     static_cast<std::size_t>(og.header_len));
        bytes.append(reinterpret_cast<const char*>(og.body), static_cast<std::size_t>(og.body_len));
    };
    {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        // Flushing forces the three header packets out now, so that the audio starts on a fresh
        // page as Ogg Vorbis requires.
        while (ogg_stream_flush(&os, &og) != 0) {
            takePage();
        }
    }
    // A frame is one left and one right sample; an unpaired last value is dropped by the division.
    const size_t frames = interleavedStereo.size() / 2;
    constexpr size_t kChunk = 4096;
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        const size_t n = std::min(kChunk, frames - done);
        // Zero samples tell the encoder that the input has ended. 10000 frames go in as 4096, 4096
        // and 1808, then a fourth pass sends the zero; empty input sends it on the first pass.
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                buffer[0][i] = interleavedStereo[2 * (done + i)];
                buffer[1][i] = interleavedStereo[2 * (done + i) + 1];
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        }
        // One chunk may complete no block or several, so everything ready is drained before more
        // input is given. Each block goes through analysis and the bitrate stage before it yields
        // packets.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    takePage();
                    if (ogg_page_eos(&og)) {
                        eos = true;
                    }
                }
            }
        }
        if (n == 0 && !eos) {
            // The final page may still be held back.
            while (ogg_stream_flush(&os, &og) != 0) {
                takePage();
            }
            // Nothing more can come after the end mark and the flush, so the loop ends here even
            // if no page carried the end flag.
            eos = true;
        }
    }
    // The block and the analysis state go before the settings, because the state still refers to
    // vi.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    WriteAll(path, bytes);
}

void AssetTree::CopyFile(const std::string& fileName, const fs::path& from) {
    // The source is opened before Prepare, so an unreadable one throws without claiming the file
    // name.
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + from.string());
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    WriteAll(Prepare(fileName), bytes.str());
}

void AssetTree::Text(const std::string& fileName, const std::string& contents) {
    WriteAll(Prepare(fileName), contents);
}

}  // namespace assetgen
