// FilesPosix: write to "<name>.tmp-<pid>", fsync, rename, fsync the directory; and clear away such
// temporaries that a killed process left.
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace pellmark::files {
namespace {

// TemporaryOf builds names with this mark and RemoveStaleTemporaries recognises them by it, so a
// change here leaves older temporaries unswept.
constexpr const char* kTemporaryMark = ".tmp-";

// The temporary sits beside its target because rename cannot move a file across file systems. In
// process 812, "save" becomes "save.tmp-812".
std::string TemporaryOf(const std::string& path) {
    return path + kTemporaryMark + std::to_string(::getpid());
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw std::runtime_error(what + " \"" + path + "\": " + std::strerror(error));
}

// A rename changes the directory's entry, not the file's data, so the entry needs its own sync to
// outlast a power loss.
void FsyncDirectoryOf(const std::string& path) {
    const std::filesystem::path dir = std::filesystem::path(path).parent_path();
    // A bare file name is in the working directory.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return;  // the rename has happened; a directory we cannot open cannot be synced
    }
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void WriteAtomically(const std::string& path, const std::string& contents) {
    const std::string tmp = TemporaryOf(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("cannot create", tmp, errno);
    }
    const char* data = contents.data();
    size_t left = contents.size();
    // One write may take fewer bytes than asked: if 4 of 10 go out, data moves on by 4 and 6 are
    // left. Empty contents skip the loop and give an empty file.
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) {
                continue;
            }
            // close and unlink may overwrite errno, so the cause is saved before the cleanup.
            const int error = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            Fail("cannot write", tmp, error);
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the target's name on a
    // partial file.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        Fail("cannot flush", tmp, error);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tmp.c_str());
        Fail("cannot close", tmp, error);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(tmp.c_str());
        Fail("cannot replace", path, error);
    }
    FsyncDirectoryOf(path);
}

void Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        throw std::runtime_error("cannot move \"" + from + "\" to \"" + to +
                                 "\": " + std::strerror(error));
    }
}

std::vector<std::string> RemoveStaleTemporaries(
    const std::string& dir, const std::function<bool(const std::string&)>& isOwnFile) {
    std::vector<std::string> removed;
    std::error_code error;
    const std::string own = std::string(kTemporaryMark) + std::to_string(::getpid());
    // With the error argument, a directory that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        // The last mark splits the name: "a.tmp-b.tmp-812" gives "a.tmp-b" and "812".
        const size_t mark = name.rfind(kTemporaryMark);
        if (mark == std::string::npos || mark == 0) {
            continue;
        }
        const std::string pid = name.substr(mark + std::strlen(kTemporaryMark));
        const bool digits = !pid.empty() && std::all_of(pid.begin(), pid.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        std::error_code statError;
        // The suffix compared includes the mark, so process 12 does not take ".tmp-812" for its
        // own.
        if (!digits || name.ends_with(own) || !isOwnFile(name.substr(0, mark)) ||
            !entry.is_regular_file(statError)) {
            continue;
        }
        if (::unlink(entry.path().c_str()) == 0) {
            removed.push_back(entry.path().string());
        }
    }
    return removed;
}

}  // namespace pellmark::files
