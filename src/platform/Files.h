// Files: whole-file reads and crash-safe whole-file writes on a POSIX file system.
#pragma once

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
// as it was.
void WriteAtomically(const std::string& path, const std::string& contents);
void Rename(const std::string& from, const std::string& to);

// Removes the temporaries that WriteAtomically leaves when its process dies mid-write: files
// in `dir` named "<name>.tmp-<pid>" for a name that `isOwnFile` accepts, except those of this
// process. Nothing else is touched. Returns the paths removed; a file that cannot be removed
// is skipped.
std::vector<std::string> RemoveStaleTemporaries(
    const std::string& dir, const std::function<bool(const std::string&)>& isOwnFile);

}  // namespace pellmark::files
