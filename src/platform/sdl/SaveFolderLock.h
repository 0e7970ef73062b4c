// SaveFolderLock: an advisory lock on the save folder for the life of a run, so that a second
// copy of the game on the same folder cannot overwrite what the first one saves.
#pragma once

#include <string>

namespace pellmark::sdl {

class SaveFolderLock {
public:
    // The lock file's name inside the save folder.
    static constexpr const char* kFileName = "pellmark.lock";

    // Tries to take the lock on the folder's lock file; never blocks and never throws.
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    bool Held() const { return m_fd >= 0 && !m_heldElsewhere; }
    // Another process holds the lock: a game is already running with this folder.
    bool HeldElsewhere() const { return m_heldElsewhere; }
    // Why the lock could not be had, when it is neither held here nor elsewhere (a folder that
    // is read-only and has no lock file yet, say); empty otherwise.
    const std::string& Problem() const { return m_problem; }

private:
    int m_fd = -1;
    bool m_heldElsewhere = false;
    std::string m_problem;
};

}  // namespace pellmark::sdl
