// StreamLog: standard error plus an optional file, flushed per line.
#include "platform/sdl/StreamLog.h"

#include <iostream>
#include <stdexcept>

namespace pellmark::sdl {

StreamLog::StreamLog(const std::optional<std::string>& file) {
    if (file) {
        m_file.open(*file, std::ios::out | std::ios::trunc);
        if (!m_file) {
            throw std::runtime_error("cannot open the log file \"" + *file + "\"");
        }
    }
}

void StreamLog::Write(const std::string& line) {
    std::cerr << line << '\n';
    if (m_file.is_open()) {
        m_file << line << '\n';
        m_file.flush();
    }
}

}  // namespace pellmark::sdl
