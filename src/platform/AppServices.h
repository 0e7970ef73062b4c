// AppServices: what the game asks of the device outside drawing and sound.
#pragma once

#include <exception>
#include <functional>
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

    // Told how a write handed to WriteFileSoon ended: no error, or why the file was not written.
    using WriteDone = std::function<void(const std::optional<std::string>& error)>;
    // Replaces the file whole as WriteFile does, but the caller need not wait for the storage.
    // Services that write in the background queue the write and return; a newer write of the
    // same file replaces a queued one, which is then dropped with its `done`; FileExists and
    // ReadFile see the newest queued contents; `done` runs on the caller's thread once the
    // write has ended, at the next DeliverFinishedWrites or FinishWrites. Here the file is
    // written at once and `done` runs before the call returns. Throws nothing.
    virtual void WriteFileSoon(const std::string& path, const std::string& contents,
                               const WriteDone& done) {
        std::optional<std::string> error;
        try {
            WriteFile(path, contents);
        } catch (const std::exception& e) {
            error = e.what();
        }
        done(error);
    }
    // Runs the `done` of the writes that have ended since the last call, in the order they
    // ended; waits for nothing.
    virtual void DeliverFinishedWrites() {}
    // Waits until every write handed to WriteFileSoon has ended, then delivers them all: the
    // app may be stopped next.
    virtual void FinishWrites() {}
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
