// SdlTestSupport: surfaces, sound files and a child process for the back-end tests.
#include "platform/sdl/SdlTestSupport.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace pellmark::sdl::test {

// Tools for the back-end tests: surfaces that can be filled and read back, silent WAV and Ogg
// files whose length follows from frames / rate, and the game run as a child process. A
// GameProcess owns the child, its pipes and a file for its error output until it is destroyed.
// Tests send commands and read lines; Wait then closes the input and collects the exit status.
// RunGame goes through that order once without sending anything.
SdlPtr<SDL_Surface> SolidSurface(int width, int height, SDL_Color color) {
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    Fill(*surface, {0, 0, width, height}, color);
    return surface;
}

void Fill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color) {
    SDL_FillRect(&surface, &rect, SDL_MapRGBA(surface.format, color.r, color.g, color.b, color.a));
}

std::unique_ptr<SdlTexture> MakeTexture(SdlPtr<SDL_Surface> surface) {
    return std::make_unique<SdlTexture>("test/picture", std::move(surface));
}

// Rows are found by pitch, since they may be padded. The copy takes four bytes whatever the
// format, so the surface must have 32 bits per pixel, and x and y must lie inside it.
SDL_Color PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Uint32 value;
    std::memcpy(&value, row + x * surface.format->BytesPerPixel, sizeof value);
    SDL_Color c;
    SDL_GetRGBA(value, surface.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Finds the smallest rectangle around the pixels that are not black, ignoring alpha. The bounds
// start inside out so that the first lit pixel sets all four; a single one at (3, 1) gives {3, 1,
// 1, 1}.
SDL_Rect LitBounds(const SDL_Surface& surface) {
    int left = surface.w, top = surface.h, right = -1, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Color c = PixelAt(surface, x, y);
            if (c.r + c.g + c.b > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 0, 0};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

void SavePng(const SDL_Surface& surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(const_cast<SDL_Surface*>(&surface), file.c_str()) != 0) {
        throw std::runtime_error(IMG_GetError());
    }
}

namespace {

// WAV numbers are stored low byte first: 44100, which is 0xAC44, becomes 44 AC.
void Put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}
void Put32(std::string& out, unsigned v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

}  // namespace

void WriteWav(const std::filesystem::path& file, int rate, int channels, int bitsPerSample,
              int frames, bool extraChunk) {
    const unsigned blockAlign = static_cast<unsigned>(channels * bitsPerSample / 8);
    const unsigned dataSize = blockAlign * static_cast<unsigned>(frames);
    // The chunks are put together first because the RIFF header in front holds their size. Mono
    // 16-bit with 22050 frames gives 44100 data bytes, 44132 bytes of chunks and a RIFF size of
    // 44136.
    std::string chunks = "fmt ";
    Put32(chunks, 16);
    Put16(chunks, 1);  // PCM
    Put16(chunks, static_cast<unsigned>(channels));
    Put32(chunks, static_cast<unsigned>(rate));
    Put32(chunks, static_cast<unsigned>(rate) * blockAlign);
    Put16(chunks, blockAlign);
    Put16(chunks, static_cast<unsigned>(bitsPerSample));
    if (extraChunk) {
        // The size 5 leaves out the pad byte that follows an odd chunk, so a reader that forgets
        // to skip it misses the data chunk by one byte.
        chunks += "LIST";
        Put32(chunks, 5);
        chunks += std::string("INFOx") + '\0';  // five bytes and the pad byte
    }
    chunks += "data";
    Put32(chunks, dataSize);
    chunks += std::string(dataSize, bitsPerSample == 8 ? '\x80' : '\0');
    std::string wav = "RIFF";
    Put32(wav, static_cast<unsigned>(4 + chunks.size()));
    wav += "WAVE" + chunks;
    std::ofstream(file, std::ios::binary) << wav;
}

void WriteOgg(const std::filesystem::path& file, int rate, int frames) {
    std::ofstream out(file, std::ios::binary);
    auto writePage = [&out](const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.1f) != 0) {
        throw std::runtime_error("vorbis_encode_init_vbr failed");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
    for (auto& header : headers) {
        ogg_stream_packetin(&stream, &header);
    }
    ogg_page page;
    // Vorbis audio must begin on a new page, so the header pages are flushed even when not full.
    while (ogg_stream_flush(&stream, &page) != 0) {
        writePage(page);
    }
    float** samples = vorbis_analysis_buffer(&dsp, frames);
    std::fill(samples[0], samples[0] + frames, 0.0f);
    vorbis_analysis_wrote(&dsp, frames);
    // A count of 0 marks the end of the sound. Without it the last block would be held back and
    // the final page would not carry the exact frame count.
    vorbis_analysis_wrote(&dsp, 0);
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
            ogg_stream_packetin(&stream, &packet);
            // pageout normally hands over a page once enough data has gathered; the flush after
            // the loop writes the rest.
            while (ogg_stream_pageout(&stream, &page) != 0) {
                writePage(page);
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) {
        writePage(page);
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

GameProcess::GameProcess(const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env) {
    // A child that ends before reading all its input must not end the test with it.
    ::signal(SIGPIPE, SIG_IGN);
    m_errorsFile = std::filesystem::temp_directory_path() /
                   ("pellmark-stderr-" + std::to_string(::getpid()) + "-" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    int in[2], out[2];
    // Close-on-exec keeps these ends out of children started later, which could otherwise hold the
    // pipe open and keep the end of input from arriving. The dup2 copies below do not inherit the
    // flag.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<std::string> argv = {PELLMARK_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    m_pid = ::fork();
    if (m_pid == 0) {
        const int errors = ::open(m_errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(errors, 2);
        for (const auto& [name, value] : env) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        std::vector<char*> cargs;
        for (auto& a : argv) {
            cargs.push_back(a.data());
        }
        cargs.push_back(nullptr);
        ::execv(cargs[0], cargs.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    m_in = in[1];
    m_out = out[0];
}

GameProcess::~GameProcess() {
    // Without a status the child has not been reaped: it is killed and waited for so that no
    // zombie stays. After Wait the id may belong to another process and must not be signalled.
    if (!m_status) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    CloseInput();
    ::close(m_out);
    std::error_code ignored;
    std::filesystem::remove(m_errorsFile, ignored);
}

// One write may take just part of the text, hence the loop. If the child has closed its input, or
// CloseInput was called, the write fails and the rest is dropped without an error.
void GameProcess::Send(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(m_in, text.data() + done, text.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void GameProcess::Signal(int signal) {
    ::kill(m_pid, signal);
}

void GameProcess::CloseInput() {
    if (m_in >= 0) {
        ::close(m_in);
        m_in = -1;
    }
}

// Running out of time, end of output and a read error all give nullopt, and an unfinished last
// line stays in the buffer. The deadline covers the whole call, not each read; a line already
// buffered comes back even with a timeout of 0.
std::optional<std::string> GameProcess::ReadLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        const auto newline = m_buffer.find('\n');
        if (newline != std::string::npos) {
            std::string line = m_buffer.substr(0, newline);
            m_buffer.erase(0, newline + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd fd{m_out, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        char chunk[4096];
        const ssize_t n = ::read(m_out, chunk, sizeof chunk);
        if (n <= 0) {
            return std::nullopt;
        }
        m_buffer.append(chunk, static_cast<size_t>(n));
    }
}

std::vector<std::string> GameProcess::ReadAllLines() {
    std::vector<std::string> lines;
    while (auto line = ReadLine()) {
        lines.push_back(*line);
    }
    return lines;
}

// Closing the input first lets a game that reads to the end finish. 600 polls 50 ms apart allow
// about 30 seconds before the kill. A child ended by a signal gives -1. The status is kept because
// a process can be reaped only once.
int GameProcess::Wait() {
    CloseInput();
    if (!m_status) {
        int status = 0;
        // A run that hangs is a failure, not a hung test suite.
        for (int i = 0; i < 600 && ::waitpid(m_pid, &status, WNOHANG) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (i == 599) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
            }
        }
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *m_status;
}

std::string GameProcess::Errors() const {
    std::ifstream in(m_errorsFile);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

RunResult RunGame(const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& env) {
    GameProcess game(args, env);
    game.CloseInput();
    RunResult result;
    // Output is read before waiting: a child that fills the pipe would block on its next write and
    // could not exit.
    result.lines = game.ReadAllLines();
    result.status = game.Wait();
    result.errors = game.Errors();
    return result;
}

std::optional<nlohmann::json> Clickable(const nlohmann::json& state, const std::string& name) {
    for (const auto& c : state["clickables"]) {
        if (c["name"] == name) {
            return c;
        }
    }
    return std::nullopt;
}

// Builds a press, one frame, evenly spaced moves and a release. A drag of 100 makes 5 moves of 20,
// one of 50 makes 2 of 25, and one under 20 a single move; the last move ends on the target. The
// final up has no newline.
std::string DragCommands(double fromX, double fromY, double toX, double toY) {
    std::ostringstream script;
    script << "down " << fromX << " " << fromY << "\nframe\n";
    const int steps = std::max(1, static_cast<int>(std::hypot(toX - fromX, toY - fromY) / 20));
    for (int k = 1; k <= steps; ++k) {
        script << "move " << fromX + (toX - fromX) * k / steps << " "
               << fromY + (toY - fromY) * k / steps << "\n";
    }
    script << "up";
    return script.str();
}

}  // namespace pellmark::sdl::test
