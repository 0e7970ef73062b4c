// SaveFolderLock: flock on "<folder>/pellmark.lock", released when the process ends, however it
// ends; the folder stays open, and its files are reached relative to it once its name is checked
// to lead there still.
#include "platform/sdl/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/Files.h"

namespace pellmark::sdl {
namespace {

void CloseIfOpen(int fd) {
    if (fd >= 0) {
        ::close(fd);
    }
}

// The lock file, opened without following a link: a link there (dangling or not) would make the
// game create or lock a file outside its folder, so it is removed and a file of the game's own
// takes its place; `replacedLink` tells whether one was.
int OpenLockFile(int dirFd, bool& replacedLink) {
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::openat(dirFd, SaveFolderLock::kFileName, O_RDWR | O_CREAT | kFlags, 0644);
        if (fd < 0 && errno != ELOOP) {
            // A folder the game cannot write to may still hold a lock file from earlier runs.
            fd = ::openat(dirFd, SaveFolderLock::kFileName, O_RDONLY | kFlags);
        }
        if (fd >= 0 || errno != ELOOP || attempt > 0) {
            return fd;
        }
        if (::unlinkat(dirFd, SaveFolderLock::kFileName, 0) != 0) {
            return -1;
        }
        replacedLink = true;
    }
    return -1;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

SaveFolderLock::Opened SaveFolderLock::Open(const std::string& folder) {
    Opened opened;
    const std::string path = folder + "/" + kFileName;
    opened.dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened.dirFd < 0) {
        opened.problem = "cannot open the folder \"" + folder + "\": " + std::strerror(errno);
        return opened;
    }
    opened.lockFd = OpenLockFile(opened.dirFd, opened.replacedLink);
    if (opened.lockFd < 0) {
        opened.problem = "cannot open \"" + path + "\": " + std::strerror(errno);
        return opened;
    }
    int result = 0;
    do {
        result = ::flock(opened.lockFd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        return opened;
    }
    const int error = errno;
    ::close(opened.lockFd);
    opened.lockFd = -1;
    if (error == EWOULDBLOCK) {
        opened.heldElsewhere = true;
    } else {
        opened.problem = "cannot lock \"" + path + "\": " + std::strerror(error);
    }
    return opened;
}

SaveFolderLock::SaveFolderLock(const std::string& folder) : m_folder(folder) {
    Opened opened = Open(folder);
    m_heldElsewhere = opened.heldElsewhere;
    m_problem = opened.problem;
    NoteReplacedLink(opened);
    if (opened.lockFd < 0) {
        CloseIfOpen(opened.dirFd);
        return;
    }
    m_dirFd = opened.dirFd;
    m_lockFd = opened.lockFd;
    m_held = true;
}

void SaveFolderLock::NoteReplacedLink(const Opened& opened) {
    if (opened.replacedLink) {
        m_notes.push_back("Removed the symbolic link \"" + Shown(kFileName) +
                          "\", which the game does not follow; the lock is a file of its own");
    }
}

SaveFolderLock::~SaveFolderLock() {
    CloseIfOpen(m_lockFd);
    CloseIfOpen(m_dirFd);
}

int SaveFolderLock::CheckedFolder() {
    struct stat held {};
    struct stat named {};
    if (::fstat(m_dirFd, &held) == 0 && ::stat(m_folder.c_str(), &named) == 0 &&
        SameFile(held, named)) {
        return m_dirFd;
    }
    // The folder the game locked is gone from its name, or another one stands there now.
    Opened opened = Open(m_folder);
    NoteReplacedLink(opened);
    if (opened.lockFd >= 0) {
        CloseIfOpen(m_lockFd);
        CloseIfOpen(m_dirFd);
        m_dirFd = opened.dirFd;
        m_lockFd = opened.lockFd;
        m_notes.push_back("The save folder \"" + m_folder +
                          "\" was removed or replaced while the game ran; the game now holds "
                          "the folder standing there and saves into it");
        return m_dirFd;
    }
    CloseIfOpen(opened.dirFd);
    if (opened.heldElsewhere) {
        throw std::runtime_error("the save folder \"" + m_folder +
                                 "\" was replaced while the game ran, and another copy of the "
                                 "game holds the new one: nothing is saved there");
    }
    throw std::runtime_error("the save folder \"" + m_folder +
                             "\" was removed or replaced while the game ran, and the game cannot "
                             "hold the folder standing there (" +
                             opened.problem + "): nothing is saved there");
}

SaveFolderLock::Place SaveFolderLock::Locate(const std::string& name) {
    if (!m_held) {
        return {AT_FDCWD, Shown(name)};
    }
    return {CheckedFolder(), name};
}

bool SaveFolderLock::Exists(const std::string& name) {
    const std::lock_guard<std::mutex> guard(m_mutex);
    try {
        const Place place = Locate(name);
        const files::Entry entry = files::EntryAt(place.dirFd, place.name);
        return entry == files::Entry::File || entry == files::Entry::Link;
    } catch (const std::runtime_error&) {
        return false;  // no folder of the game's: nothing in it
    }
}

std::optional<std::string> SaveFolderLock::Read(const std::string& name) {
    const std::lock_guard<std::mutex> guard(m_mutex);
    try {
        const Place place = Locate(name);
        if (files::EntryAt(place.dirFd, place.name) == files::Entry::Link) {
            m_notes.push_back("\"" + Shown(name) +
                              "\" is a symbolic link, which the game does not follow in its save "
                              "folder: it counts as a damaged file");
            return std::nullopt;
        }
        return files::ReadAt(place.dirFd, place.name);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void SaveFolderLock::Write(const std::string& name, const std::string& contents) {
    const std::lock_guard<std::mutex> guard(m_mutex);
    const Place place = Locate(name);
    files::WriteAtomicallyAt(place.dirFd, place.name, contents, Shown(name));
}

void SaveFolderLock::Rename(const std::string& from, const std::string& to) {
    const std::lock_guard<std::mutex> guard(m_mutex);
    const Place place = Locate(from);
    files::RenameAt(place.dirFd, place.name, m_held ? to : Shown(to), Shown(from), Shown(to));
}

std::vector<std::string> SaveFolderLock::TakeNotes() {
    const std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<std::string> notes;
    notes.swap(m_notes);
    return notes;
}

}  // namespace pellmark::sdl
