// StreamLog: the log of a real run: every line to standard error, and to a file when asked.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/AppServices.h"

namespace pellmark::sdl {

class StreamLog : public ILog {
public:
    // Lines go to the file exactly as written, one per line; throws if it cannot be opened.
    explicit StreamLog(const std::optional<std::string>& file);
    void Write(const std::string& line) override;

private:
    // C's streams, which the web build has anyway: a C++ file stream would bring the C++
    // library's locale machinery along.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, &std::fclose};
};

}  // namespace pellmark::sdl
