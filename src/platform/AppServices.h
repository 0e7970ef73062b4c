// AppServices: what the game asks of the device outside drawing and sound.
#pragma once

#include <optional>
#include <string>

namespace pellmark {

class IAppServices {
public:
    virtual ~IAppServices() = default;
    // The installed application identifier, which selects the app variant.
    virtual std::string ApplicationIdentifier() const = 0;
    // The app's private persistent storage directory, without a trailing slash.
    virtual std::string PersistentDataPath() const = 0;
    virtual bool FileExists(const std::string& path) const = 0;
    virtual std::optional<std::string> ReadFile(const std::string& path) const = 0;
    // Replaces the file whole: a crash at any moment leaves the old file or the new one.
    // Throws std::runtime_error naming the file when it cannot be written; the old file is
    // then untouched.
    virtual void WriteFile(const std::string& path, const std::string& contents) = 0;
    // Renames a file; throws std::runtime_error naming both paths on failure.
    virtual void MoveFile(const std::string& from, const std::string& to) = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void Quit() = 0;
};

class ILog {
public:
    virtual ~ILog() = default;
    virtual void Write(const std::string& line) = 0;
};

}  // namespace pellmark
