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
    virtual void OpenURL(const std::string& url) = 0;
    virtual void Quit() = 0;
};

class ILog {
public:
    virtual ~ILog() = default;
    virtual void Write(const std::string& line) = 0;
};

}  // namespace pellmark
