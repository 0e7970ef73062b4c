// FilesPosix: write to "<name>.tmp-<pid>", fsync, rename, fsync the directory; and clear away such
// temporaries that a killed process left. No write follows a symbolic link.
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

// Syncs the directory that holds `name`: `dirFd` itself, or for a path the folder it names.
void FsyncDirectory(int dirFd, const std::string& name) {
    if (dirFd != AT_FDCWD) {
        ::fsync(dirFd);
        return;
    }
    const std::filesystem::path dir = std::filesystem::path(name).parent_path();
    // A bare file name is in the working directory.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;  // the rename has happened; a directory we cannot open cannot be synced
    }
    ::fsync(fd);
    ::close(fd);
}

// Writes everything, or throws after removing the temporary.
void WriteAll(int fd, int dirFd, const std::string& tmp, const std::string& contents,
              const std::string& shownTmp) {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            ::unlinkat(dirFd, tmp.c_str(), 0);
            Fail("cannot write", shownTmp, error);
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
}

}  // namespace

void WriteAtomically(const std::string& path, const std::string& contents) {
    WriteAtomicallyAt(AT_FDCWD, path, contents, path);
}

void WriteAtomicallyAt(int dirFd, const std::string& name, const std::string& contents,
                       const std::string& shownPath) {
    const std::string tmp = TemporaryOf(name);
    const std::string shownTmp = TemporaryOf(shownPath);
    // Whatever stands at the temporary's name is this process's own leftover (a pid is reused)
    // or planted: a file or a link goes (never what a link points to), and the new temporary
    // must be a file of its own, made here.
    if (::unlinkat(dirFd, tmp.c_str(), 0) != 0 && errno != ENOENT) {
        Fail("cannot clear the way for", shownTmp, errno);
    }
    const int fd =
        ::openat(dirFd, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("cannot create", shownTmp, errno);
    }
    WriteAll(fd, dirFd, tmp, contents, shownTmp);
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlinkat(dirFd, tmp.c_str(), 0);
        Fail("cannot flush", shownTmp, error);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlinkat(dirFd, tmp.c_str(), 0);
        Fail("cannot close", shownTmp, error);
    }
    // A rename replaces the name itself: a link standing there goes, its target stays as it was.
    if (::renameat(dirFd, tmp.c_str(), dirFd, name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(dirFd, tmp.c_str(), 0);
        Fail("cannot replace", shownPath, error);
    }
    FsyncDirectory(dirFd, name);
}

void Rename(const std::string& from, const std::string& to) {
    RenameAt(AT_FDCWD, from, to, from, to);
}

void RenameAt(int dirFd, const std::string& from, const std::string& to,
              const std::string& shownFrom, const std::string& shownTo) {
    if (::renameat(dirFd, from.c_str(), dirFd, to.c_str()) != 0) {
        const int error = errno;
        throw std::runtime_error("cannot move \"" + shownFrom + "\" to \"" + shownTo +
                                 "\": " + std::strerror(error));
    }
}

Entry EntryAt(int dirFd, const std::string& name) {
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return Entry::None;
    }
    if (S_ISLNK(st.st_mode)) {
        return Entry::Link;
    }
    return S_ISREG(st.st_mode) ? Entry::File : Entry::Other;
}

std::optional<std::string> ReadAt(int dirFd, const std::string& name) {
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

std::vector<std::string> RemoveStaleTemporaries(
    const std::string& dir, const std::function<bool(const std::string&)>& isOwnFile) {
    std::vector<std::string> removed;
    std::error_code error;
    const std::string own = std::string(kTemporaryMark) + std::to_string(::getpid());
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        const size_t mark = name.rfind(kTemporaryMark);
        if (mark == std::string::npos || mark == 0) {
            continue;
        }
        const std::string pid = name.substr(mark + std::strlen(kTemporaryMark));
        const bool digits = !pid.empty() && std::all_of(pid.begin(), pid.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        std::error_code statError;
        // The entry itself, not what a link points to: a link, dangling or not, is removed as
        // the link it is.
        const auto type = entry.symlink_status(statError).type();
        const bool removable = type == std::filesystem::file_type::regular ||
                               type == std::filesystem::file_type::symlink;
        if (!digits || name.ends_with(own) || !isOwnFile(name.substr(0, mark)) || !removable) {
            continue;
        }
        if (::unlink(entry.path().c_str()) == 0) {
            removed.push_back(entry.path().string());
        }
    }
    return removed;
}

}  // namespace pellmark::files
