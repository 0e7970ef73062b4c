// StreamLog: standard error plus an optional file, flushed per line.
#include "platform/sdl/StreamLog.h"

#include <stdexcept>

namespace pellmark::sdl {

// Opening with "w" empties a file left by an earlier run.
StreamLog::StreamLog(const std::optional<std::string>& file) {
    if (file) {
        m_file.reset(std::fopen(file->c_str(), "w"));
        if (!m_file) {
            throw std::runtime_error("cannot open the log file \"" + *file + "\"");
        }
    }
}

void StreamLog::Write(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    if (m_file) {
        // Writing by size keeps any zero byte within the line, where the "%s" above stops at the
        // first one.
        std::fwrite(line.data(), 1, line.size(), m_file.get());
        std::fputc('\n', m_file.get());
        std::fflush(m_file.get());
    }
}

}  // namespace pellmark::sdl
