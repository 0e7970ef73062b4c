// SdlAudioClip: clip lengths from the Ogg Vorbis stream or the WAV header.
#include "platform/sdl/SdlAudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace pellmark::sdl {
namespace {

float OggDuration(const std::string& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        return 0.0f;
    }
    const double seconds = ov_time_total(&vf, -1);
    ov_clear(&vf);
    return seconds > 0.0 ? static_cast<float>(seconds) : 0.0f;
}

std::uint32_t LittleEndian32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16)) |
           (static_cast<std::uint32_t>(p[3]) << 24);
}

// Walks the RIFF chunks: the length is the size of "data" over the byte rate of "fmt ".
float WavDuration(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) ||
        std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE") {
        return 0.0f;
    }
    std::uint32_t byteRate = 0;
    unsigned char header[8];
    while (in.read(reinterpret_cast<char*>(header), sizeof header)) {
        const std::string id(reinterpret_cast<char*>(header), 4);
        const std::uint32_t size = LittleEndian32(header + 4);
        if (id == "fmt ") {
            unsigned char fmt[12];
            if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) {
                return 0.0f;
            }
            byteRate = LittleEndian32(fmt + 8);
            in.seekg(static_cast<std::streamoff>(size - sizeof fmt + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            // A writer that streamed the file may have left the size unset (0xFFFFFFFF).
            const double bytes = std::min<double>(size, static_cast<double>(fileSize - in.tellg()));
            return byteRate > 0 ? static_cast<float>(bytes / byteRate) : 0.0f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0.0f;
}

bool EndsWith(const std::string& s, const std::string& end) {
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
