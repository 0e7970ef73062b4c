// BackgroundWriter: one queue guarded by a mutex, one thread that empties it, and the outcomes
// kept until the caller's thread takes them.
#include "platform/sdl/BackgroundWriter.h"

#include <algorithm>
#include <exception>

namespace pellmark::sdl {

BackgroundWriter::BackgroundWriter(WriteFunction write)
    : m_write(std::move(write)), m_thread([this] { WriteQueued(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_work.notify_one();
    m_thread.join();
}

void BackgroundWriter::Write(const std::string& path, std::string contents, Done done) {
    {
        const std::lock_guard lock(m_mutex);
        const auto queued = std::find_if(m_queue.begin(), m_queue.end(),
                                         [&](const Job& job) { return job.path == path; });
        if (queued != m_queue.end()) {
            queued->contents = std::move(contents);
            queued->done = std::move(done);
            return;
        }
        m_queue.push_back(Job{path, std::move(contents), std::move(done)});
    }
    m_work.notify_one();
}

std::optional<std::string> BackgroundWriter::Unwritten(const std::string& path) const {
    const std::lock_guard lock(m_mutex);
    // A queued write is newer than the one being written.
    for (const Job& job : m_queue) {
        if (job.path == path) {
            return job.contents;
        }
    }
    if (m_writing && m_writing->path == path) {
        return m_writing->contents;
    }
    return std::nullopt;
}

bool BackgroundWriter::Deliver() {
    std::vector<Ended> ended;
    {
        const std::lock_guard lock(m_mutex);
        ended.swap(m_ended);
    }
    // Unlocked: a `done` may hand over another write.
    for (Ended& outcome : ended) {
        if (outcome.done) {
            outcome.done(outcome.error);
        }
    }
    return !ended.empty();
}

void BackgroundWriter::Finish() {
    do {
        WaitUntilIdle();
    } while (Deliver());
}

void BackgroundWriter::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_writing; });
}

void BackgroundWriter::WriteQueued() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) {
            return;  // stopping, and everything handed over is written
        }
        m_writing = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        // The job is not touched by other threads while it is written, except to read it.
        std::optional<std::string> error;
        try {
            m_write(m_writing->path, m_writing->contents);
        } catch (const std::exception& e) {
            error = e.what();
        }
        lock.lock();
        m_ended.push_back(Ended{std::move(m_writing->done), std::move(error)});
        m_writing.reset();
        if (m_queue.empty()) {
            m_idle.notify_all();
        }
    }
}

}  // namespace pellmark::sdl
