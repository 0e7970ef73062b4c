// Files: whole-file reads and crash-safe whole-file writes on a POSIX file system.
#pragma once

#include <optional>
#include <string>

namespace pellmark::files {

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
// Writes a temporary file in the same directory, flushes and fsyncs it, renames it over the
// target and fsyncs the directory. Throws std::runtime_error on any failure, leaving the target
// as it was.
void WriteAtomically(const std::string& path, const std::string& contents);
void Rename(const std::string& from, const std::string& to);

}  // namespace pellmark::files
