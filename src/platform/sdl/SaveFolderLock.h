// SaveFolderLock: an advisory lock on the save folder for the life of a run, so that a second
// copy of the game on the same folder cannot overwrite what the first one saves; the run's saves
// go through it, into the folder it holds the lock of and no other.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/sdl/SaveFolder.h"

namespace pellmark::sdl {

class SaveFolderLock : public SaveFolder {
public:
    // The lock file's name inside the save folder.
    static constexpr const char* kFileName = "pellmark.lock";

    // Tries to take the lock on the folder's lock file; never blocks and never throws.
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock() override;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    bool Held() const { return m_held; }
    // Another process holds the lock: a game is already running with this folder.
    bool HeldElsewhere() const { return m_heldElsewhere; }
    // Why the lock could not be had, when it is neither held here nor elsewhere (a folder that
    // is read-only and has no lock file yet, say); empty otherwise.
    const std::string& Problem() const { return m_problem; }

    // While the lock is held, every file operation first makes sure that the folder's name still
    // leads to the folder locked. A folder removed and made anew is taken over, lock and all,
    // when no other copy of the game holds it (with a note for the log); otherwise nothing is
    // written, and the write fails saying why. Without the lock the files are reached by path.
    // Safe to call from the background writer's thread and the game's at once.
    const std::string& Path() const override { return m_folder; }
    bool Exists(const std::string& name) override;
    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& contents) override;
    void Rename(const std::string& from, const std::string& to) override;
    std::vector<std::string> TakeNotes() override;

private:
    // The folder and its lock file, open and locked, or why not.
    struct Opened {
        int dirFd = -1;
        int lockFd = -1;
        bool heldElsewhere = false;
        bool replacedLink = false;
        std::string problem;
    };
    static Opened Open(const std::string& folder);
    void NoteReplacedLink(const Opened& opened);
    // Where a file of the folder is reached: relative to the folder held, or by its path.
    struct Place {
        int dirFd;
        std::string name;
    };
    // Called with m_mutex held; throws as CheckedFolder does.
    Place Locate(const std::string& name);

    // The folder's file descriptor to work relative to, after making sure that it is still the
    // folder the name leads to; throws when it is not and cannot be taken over. Called with
    // m_mutex held.
    int CheckedFolder();
    std::string Shown(const std::string& name) const { return m_folder + "/" + name; }

    std::string m_folder;
    std::mutex m_mutex;
    int m_dirFd = -1;
    int m_lockFd = -1;
    bool m_held = false;
    bool m_heldElsewhere = false;
    std::string m_problem;
    std::vector<std::string> m_notes;
};

}  // namespace pellmark::sdl
