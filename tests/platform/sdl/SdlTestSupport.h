// SdlTestSupport: what the back-end tests share: pictures, sound files and logs made in the test,
// pixel reads, and the game's binary run as a child process with pipes.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/AppServices.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/SdlResources.h"

namespace pellmark::sdl::test {

// A log that keeps its lines.
class LinesLog : public ILog {
public:
    std::vector<std::string> lines;
    void Write(const std::string& line) override { lines.push_back(line); }
};

// An RGBA32 picture of one colour; Fill paints a part of it.
SdlPtr<SDL_Surface> SolidSurface(int width, int height, SDL_Color color);
void Fill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color);
// A texture over a picture, as the resources would hand it out.
std::unique_ptr<SdlTexture> MakeTexture(SdlPtr<SDL_Surface> surface);

SDL_Color PixelAt(const SDL_Surface& surface, int x, int y);
// The smallest rectangle holding every pixel brighter than black; empty when there is none.
SDL_Rect LitBounds(const SDL_Surface& surface);

void SavePng(const SDL_Surface& surface, const std::filesystem::path& file);
// PCM WAV of silence; extraChunk puts an odd-sized "LIST" chunk before the samples.
void WriteWav(const std::filesystem::path& file, int rate, int channels, int bitsPerSample,
              int frames, bool extraChunk = false);
// Ogg Vorbis of silence, mono.
void WriteOgg(const std::filesystem::path& file, int rate, int frames);

// The game's binary with piped standard input and output; standard error goes to a file.
class GameProcess {
public:
    // Extra environment variables are set for the child only.
    GameProcess(const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void Send(const std::string& text);
    void CloseInput();
    // The next line of standard output, or null at its end or after the timeout.
    std::optional<std::string> ReadLine(int timeoutMs = 10000);
    // Every line until standard output ends.
    std::vector<std::string> ReadAllLines();
    // Sends the game a signal, as a system that stops it would.
    void Signal(int signal);
    // Waits for the exit; the exit status, or -1 for a crash (a signal).
    int Wait();
    std::string Errors() const;
    // The game's process id, as a name the game derives from it would carry.
    pid_t Pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
    std::filesystem::path m_errorsFile;
    std::optional<int> m_status;
};

// The clickable of that name in a `state` line, if it is there.
std::optional<nlohmann::json> Clickable(const nlohmann::json& state, const std::string& name);
// Script lines for a press at `from`, a finger moving 20 pixels a frame to `to`, and the release
// there (no new line after the last).
std::string DragCommands(double fromX, double fromY, double toX, double toY);

// The whole run in one call: arguments in, exit status, output lines and errors out.
struct RunResult {
    int status = -1;
    std::vector<std::string> lines;
    std::string errors;
};
RunResult RunGame(const std::vector<std::string>& args,
                  const std::map<std::string, std::string>& env = {});

}  // namespace pellmark::sdl::test
