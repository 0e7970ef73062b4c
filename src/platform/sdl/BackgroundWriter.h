// BackgroundWriter: writes whole files one after the other on a thread of its own, so that the
// frame that asks for a write does not wait for the storage.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/AppServices.h"

namespace pellmark::sdl {

class BackgroundWriter {
public:
    // Replaces a file whole, or throws a std::exception that says why it could not. Runs on the
    // writer's thread.
    using WriteFunction = std::function<void(const std::string& path, const std::string& contents)>;
    using Done = IAppServices::WriteDone;

    explicit BackgroundWriter(WriteFunction write);
    // Writes everything still queued, then stops the thread. The `done` of writes not delivered
    // yet are dropped: whoever handed them over may be gone by now.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues a write of `path`. A queued write of the same path that has not begun takes the new
    // contents and `done` in its place in the line, and its own `done` is dropped: only the newest
    // contents of a file are worth writing.
    void Write(const std::string& path, std::string contents, Done done);
    // The newest contents handed over for `path` that are not on the storage yet (queued or being
    // written), if there are any.
    std::optional<std::string> Unwritten(const std::string& path) const;
    // Runs, on the calling thread and in the order the writes ended, the `done` of every write
    // that ended since the last call. False when there was none.
    bool Deliver();
    // Waits until nothing is queued or being written, then delivers; again while the `done`s
    // hand over more writes.
    void Finish();

private:
    struct Job {
        std::string path;
        std::string contents;
        Done done;
    };
    struct Ended {
        Done done;
        std::optional<std::string> error;
    };

    void WriteQueued();
    void WaitUntilIdle();

    WriteFunction m_write;
    mutable std::mutex m_mutex;
    // Wakes the thread for a queued write or the stop.
    std::condition_variable m_work;
    // Wakes the callers of WaitUntilIdle when the line is empty and nothing is being written.
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    // The write the thread is doing; its contents stay readable by Unwritten until it ends.
    std::optional<Job> m_writing;
    std::vector<Ended> m_ended;
    bool m_stopping = false;
    // Last, so that it starts once everything it uses is made.
    std::thread m_thread;
};

}  // namespace pellmark::sdl
