// SaveFolderLock: flock on "<folder>/pellmark.lock", released when the process ends, however it
// ends.
#include "platform/sdl/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pellmark::sdl {

SaveFolderLock::SaveFolderLock(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        // A folder the game cannot write to may still hold a lock file from earlier runs.
        m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (m_fd < 0) {
        m_problem = "cannot open \"" + path + "\": " + std::strerror(errno);
        return;
    }
    int result = 0;
    do {
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        return;
    }
    const int error = errno;
    ::close(m_fd);
    m_fd = -1;
    if (error == EWOULDBLOCK) {
        m_heldElsewhere = true;
    } else {
        m_problem = "cannot lock \"" + path + "\": " + std::strerror(error);
    }
}

SaveFolderLock::~SaveFolderLock() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

}  // namespace pellmark::sdl
