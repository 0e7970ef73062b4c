// SaveFolder: the save folder a run holds, whose files are reached through it by name, so that
// they are read and written in the folder the run holds and in no other.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pellmark::sdl {

class SaveFolder {
public:
    virtual ~SaveFolder() = default;
    // The folder as the command line named it, without a trailing slash.
    virtual const std::string& Path() const = 0;
    // Whether a file, or a symbolic link, stands at the name (a folder there is no file).
    virtual bool Exists(const std::string& name) = 0;
    // The file's bytes; none when it is missing, unreadable or a symbolic link (which is never
    // followed: what it points to is no save of this folder).
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    // Replaces the file whole; throws std::runtime_error naming it when it cannot, the folder no
    // longer being the one held among the reasons.
    virtual void Write(const std::string& name, const std::string& contents) = 0;
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // What happened to the folder since the last call that the log should hear of (say, a
    // folder made anew and taken over), one line each. Called on the thread that logs.
    virtual std::vector<std::string> TakeNotes() = 0;
};

}  // namespace pellmark::sdl
