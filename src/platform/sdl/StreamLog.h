// StreamLog: the log of a real run: every line to standard error, and to a file when asked.
#pragma once

#include <fstream>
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
    std::ofstream m_file;
};

}  // namespace pellmark::sdl
