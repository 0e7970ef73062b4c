// Files: whether a save file is there and what it holds, the same on every platform; how a save
// is written whole is the platform's own (FilesPosix.cpp on the desktop, web/Files.cpp in a page).
#include "platform/Files.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace pellmark::files {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return s.str();
}

}  // namespace pellmark::files
