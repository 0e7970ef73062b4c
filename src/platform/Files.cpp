// Files: whether a save file is there and what it holds, the same on every platform; how a save
// is written whole is the platform's own (FilesPosix.cpp on the desktop, web/Files.cpp in a page).
#include "platform/Files.h"

#include <sys/stat.h>

namespace pellmark::files {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileHandle OpenForReading(const std::string& path) {
    return FileHandle(std::fopen(path.c_str(), "rb"), &std::fclose);
}

std::optional<std::string> Read(const std::string& path) {
    const FileHandle in = OpenForReading(path);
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
