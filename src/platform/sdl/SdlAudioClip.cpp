// SdlAudioClip: clip lengths from the Ogg pages of a Vorbis stream or from the WAV header.
#include "platform/sdl/SdlAudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Files.h"

namespace pellmark::sdl {
namespace {

std::uint32_t LittleEndian32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16)) |
           (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t LittleEndian64(const unsigned char* p) {
    return LittleEndian32(p) | static_cast<std::uint64_t>(LittleEndian32(p + 4)) << 32;
}

// The size of an open file; -1 when it cannot be told.
long SizeOf(std::FILE* in) {
    return std::fseek(in, 0, SEEK_END) == 0 ? std::ftell(in) : -1;
}

// The bytes of the file from `from` on, at most `count`.
std::vector<unsigned char> ReadPart(std::FILE* in, long from, long count) {
    std::vector<unsigned char> bytes(static_cast<size_t>(std::max(count, 0L)));
    const size_t read =
        std::fseek(in, from, SEEK_SET) == 0 ? std::fread(bytes.data(), 1, bytes.size(), in) : 0;
    bytes.resize(read);
    return bytes;
}

// An Ogg page at `at`: the capture pattern, version 0, and the whole page inside the bytes.
constexpr size_t kPageHead = 27;
bool PageAt(const std::vector<unsigned char>& b, size_t at) {
    if (at + kPageHead > b.size() || std::memcmp(&b[at], "OggS", 4) != 0 || b[at + 4] != 0) {
        return false;
    }
    const size_t segments = b[at + 26];
    if (at + kPageHead + segments > b.size()) {
        return false;
    }
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) {
        body += b[at + kPageHead + i];
    }
    return at + kPageHead + segments + body <= b.size();
}

// The length of an Ogg Vorbis file without decoding it, as a player sees it: the granule position
// of the stream's last page (the samples per channel up to its end) over the sample rate of the
// identification header on the first page. Zero for a file that is not one.
float OggDuration(const std::string& file) {
    const files::FileHandle in = files::OpenForReading(file);
    const long size = in ? SizeOf(in.get()) : -1;
    if (size <= 0) {
        return 0.0f;
    }
    const auto first = ReadPart(in.get(), 0, 512);
    if (!PageAt(first, 0)) {
        return 0.0f;
    }
    const size_t packet = kPageHead + first[26];
    // The identification packet: type 1, "vorbis", version, channels, rate.
    if (first.size() < packet + 16 || first[packet] != 1 ||
        std::memcmp(&first[packet + 1], "vorbis", 6) != 0) {
        return 0.0f;
    }
    const std::uint32_t rate = LittleEndian32(&first[packet + 12]);
    const std::uint32_t serial = LittleEndian32(&first[14]);
    // A page holds at most 65307 bytes, so the last two are inside this tail.
    const long tailStart = std::max(0L, size - 2 * 65536);
    const auto tail = ReadPart(in.get(), tailStart, size - tailStart);
    for (size_t at = tail.size() >= kPageHead ? tail.size() - kPageHead + 1 : 0; at-- > 0;) {
        // A page on which no packet ends has no position (all ones): the one before tells it.
        if (PageAt(tail, at) && LittleEndian32(&tail[at + 14]) == serial) {
            const std::uint64_t granule = LittleEndian64(&tail[at + 6]);
            if (granule != ~std::uint64_t{0}) {
                return rate > 0 ? static_cast<float>(static_cast<double>(granule) / rate) : 0.0f;
            }
        }
    }
    return 0.0f;
}

// Walks the RIFF chunks: the length is the size of "data" over the byte rate of "fmt ".
float WavDuration(const std::string& path) {
    const files::FileHandle file = files::OpenForReading(path);
    const long fileSize = file ? SizeOf(file.get()) : -1;
    if (fileSize < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
        return 0.0f;
    }
    std::FILE* in = file.get();
    const auto read = [in](unsigned char* to, size_t n) { return std::fread(to, 1, n, in) == n; };
    unsigned char riff[12];
    if (!read(riff, sizeof riff) || std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE") {
        return 0.0f;
    }
    std::uint32_t byteRate = 0;
    unsigned char header[8];
    while (read(header, sizeof header)) {
        const std::string id(reinterpret_cast<char*>(header), 4);
        const std::uint32_t size = LittleEndian32(header + 4);
        if (id == "fmt ") {
            unsigned char fmt[12];
            if (size < sizeof fmt || !read(fmt, sizeof fmt)) {
                return 0.0f;
            }
            byteRate = LittleEndian32(fmt + 8);
            std::fseek(in, static_cast<long>(size - sizeof fmt + (size & 1)), SEEK_CUR);
        } else if (id == "data") {
            // A writer that streamed the file may have left the size unset (0xFFFFFFFF).
            const double bytes =
                std::min<double>(size, static_cast<double>(fileSize - std::ftell(in)));
            return byteRate > 0 ? static_cast<float>(bytes / byteRate) : 0.0f;
        } else {
            std::fseek(in, static_cast<long>(size + (size & 1)), SEEK_CUR);
        }
    }
    return 0.0f;
}

bool EndsWith(const std::string& s, const std::string& end) {
    // The size test comes first so that the subtraction cannot wrap on a short name.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

float SdlAudioClip::ReadDuration(const std::string& filePath) {
    if (EndsWith(filePath, ".ogg")) {
        return OggDuration(filePath);
    }
    if (EndsWith(filePath, ".wav")) {
        return WavDuration(filePath);
    }
    return 0.0f;
}

}  // namespace pellmark::sdl
