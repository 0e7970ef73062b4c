// Files in a browser page: the save directory is a memory file system that the page copies into
// the browser's database; a write is whole once its rename is done, and each rename asks for
// one copy, so the database only ever holds whole files, never the temporary.
#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/web/SaveSync.h"

namespace pellmark::files {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw std::runtime_error(what + " \"" + path + "\": " + std::strerror(error));
}

}  // namespace

void WriteAtomically(const std::string& path, const std::string& contents) {
    const std::string tmp = path + ".tmp";
    {
        // C's streams: a C++ file stream would bring the C++ library's locale machinery along.
        std::FILE* out = std::fopen(tmp.c_str(), "wb");
        if (out == nullptr) {
            Fail("cannot create", tmp, errno);
        }
        const bool written =
            std::fwrite(contents.data(), 1, contents.size(), out) == contents.size();
        const int writeError = errno;
        const bool closed = std::fclose(out) == 0;
        if (!written || !closed) {
            const int error = !written ? writeError : errno;
            std::remove(tmp.c_str());
            Fail("cannot write", tmp, error);
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(tmp.c_str());
        Fail("cannot replace", path, error);
    }
    web::SaveSync::Request();
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        throw std::runtime_error("cannot move \"" + from + "\" to \"" + to +
                                 "\": " + std::strerror(error));
    }
    web::SaveSync::Request();
}

}  // namespace pellmark::files
