// Files: whole-file reads and crash-safe whole-file writes on a POSIX file system.
#pragma once

#include <fcntl.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pellmark::files {

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
// A file open for reading in binary, closed with its handle; null when it cannot be opened. The
// code that runs in a browser page reads through C's streams: a C++ file stream would bring the
// C++ library's locale machinery into the WebAssembly, a tenth of it.
using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
FileHandle OpenForReading(const std::string& path);
// Writes a temporary file in the same directory, flushes and fsyncs it, renames it over the
// target and fsyncs the directory. Throws std::runtime_error on any failure, leaving the target
// as it was. No symbolic link is followed: a link standing at the temporary's name is removed
// first, and one standing at the target's name is replaced by the file, its target untouched.
void WriteAtomically(const std::string& path, const std::string& contents);
void Rename(const std::string& from, const std::string& to);

// The same for a file named `name` in the directory open as `dirFd` (AT_FDCWD: `name` is a
// path), so that a folder that is removed or replaced meanwhile is never written into by
// mistake. `shownPath` names the file in error messages.
void WriteAtomicallyAt(int dirFd, const std::string& name, const std::string& contents,
                       const std::string& shownPath);
void RenameAt(int dirFd, const std::string& from, const std::string& to,
              const std::string& shownFrom, const std::string& shownTo);

// What stands at a name in a save folder, looked at without following a link.
enum class Entry { None, File, Link, Other };
Entry EntryAt(int dirFd, const std::string& name);
// The file's bytes; none when it is missing, cannot be read or is a symbolic link, which a save
// folder's reader never follows.
std::optional<std::string> ReadAt(int dirFd, const std::string& name);

// Removes the temporaries that WriteAtomically leaves when its process dies mid-write: files
// (or symbolic links, never their targets) in `dir` named "<name>.tmp-<pid>" for a name that
// `isOwnFile` accepts, except those of this process, whose next write replaces its own. Nothing
// else is touched. Returns the paths removed; a file that cannot be removed is skipped.
std::vector<std::string> RemoveStaleTemporaries(
    const std::string& dir, const std::function<bool(const std::string&)>& isOwnFile);

}  // namespace pellmark::files
