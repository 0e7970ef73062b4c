// Files: whether a save file is there and what it holds, the same on every platform; how a save
// is written whole is the platform's own (FilesPosix.cpp on the desktop, web/Files.cpp in a page).
#include "platform/Files.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace pellmark::files {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// C's streams rather than C++'s: a file stream would bring the C++ library's locale machinery
// into the web build, a tenth of its code.
std::optional<std::string> Read(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
    if (!in) {
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, in.get())) {
        contents.append(buffer, n);
    }
    if (std::ferror(in.get())) {
        return std::nullopt;
    }
    return contents;
}

}  // namespace pellmark::files
