// BackgroundWriterTest: the order and coalescing of background writes, their outcomes on the
// caller's thread, reads of files still to be written, the writes done before the writer goes,
// and the desktop app services that write through it.
#include "platform/sdl/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/sdl/SdlAppServices.h"
#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

// A stand-in for the storage: records every write, holds each one while it is closed, and fails
// the files named "bad".
class GatedStorage {
public:
    // The returned function refers to this object, so the storage has to outlive the writer that
    // calls it. The tests declare it first for that reason.
    BackgroundWriter::WriteFunction Function() {
        return [this](const std::string& path, const std::string& contents) {
            std::unique_lock lock(m_mutex);
            // Counted before the wait below, so that WaitForBegun can return while the write is
            // still held. That is how a test knows a write has left the queue but has not ended.
            ++m_begun;
            m_changed.notify_all();
            // Waiting releases the mutex, which lets Open and WaitForBegun take it from other
            // threads. Once open, the storage never closes again, and later writes pass straight
            // through.
            m_changed.wait(lock, [this] { return m_open; });
            if (path == "bad") {
                throw std::runtime_error("cannot write \"bad\": No space left on device");
            }
            // Reached only by writes that succeed, and only when they end, so the list gives the
            // order of completion and leaves out "bad".
            m_written.push_back(path + "=" + contents);
        };
    }
    void Open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Waits until `n` writes have begun.
    void WaitForBegun(int n) {
        // The count is a running total that never goes down, so a call for a number already
        // reached returns at once.
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_begun >= n; });
    }
    // Opens the storage from another thread once `n` writes have begun, so that the test's
    // thread can be waiting for them.
    std::thread OpenOnceBegun(int n) {
        // The caller must join the returned thread while the storage still exists, since the
        // thread uses it and a std::thread destroyed while joinable ends the program.
        return std::thread([this, n] {
            WaitForBegun(n);
            Open();
        });
    }
    std::vector<std::string> Written() const {
        const std::lock_guard lock(m_mutex);
        return m_written;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_begun = 0;
    std::vector<std::string> m_written;
};

// The outcomes delivered, as "contents:ok" or "contents:<error>", and on which thread.
struct Outcomes {
    std::vector<std::string> seen;
    std::vector<std::thread::id> threads;
    // The callback writes to these vectors without a lock, which holds because outcomes are
    // delivered on the test's own thread. This object must outlive any delivery.
    BackgroundWriter::Done For(const std::string& contents) {
        return [this, contents](const std::optional<std::string>& error) {
            seen.push_back(contents + ":" + error.value_or("ok"));
            threads.push_back(std::this_thread::get_id());
        };
    }
};

// a1 is already being written and can't be replaced, so it ends and is reported. a3 takes over
// a2's place ahead of b1, which gives the order a1, a3, b1, and a2 is neither written nor
// reported.
TEST(BackgroundWriterTest, ANewerWriteOfAQueuedFileTakesItsPlaceAndOnlyItIsReported) {
    GatedStorage storage;
    Outcomes outcomes;
    BackgroundWriter writer(storage.Function());
    writer.Write("a", "a1", outcomes.For("a1"));
    storage.WaitForBegun(1);  // a1 is being written: a newer "a" must wait for it
    writer.Write("a", "a2", outcomes.For("a2"));
    writer.Write("b", "b1", outcomes.For("b1"));
    writer.Write("a", "a3", outcomes.For("a3"));
    EXPECT_FALSE(writer.Deliver()) << "nothing has ended";

    storage.Open();
    // Waits for the queue to empty and runs the callbacks itself, so the outcomes are there
    // without a call to Deliver. The storage has to be open by now, or this would wait forever.
    writer.Finish();
    EXPECT_EQ(storage.Written(), (std::vector<std::string>{"a=a1", "a=a3", "b=b1"}));
    EXPECT_EQ(outcomes.seen, (std::vector<std::string>{"a1:ok", "a3:ok", "b1:ok"}));
    EXPECT_FALSE(writer.Deliver()) << "each outcome once";
}

// The exception thrown on the writing thread arrives as the text of its message, and the write
// queued after it still goes ahead.
TEST(BackgroundWriterTest, AFailureComesBackOnTheCallersThreadWhenDelivered) {
    GatedStorage storage;
    storage.Open();
    Outcomes outcomes;
    BackgroundWriter writer(storage.Function());
    writer.Write("bad", "x", outcomes.For("x"));
    writer.Write("good", "y", outcomes.For("y"));
    writer.Finish();

    EXPECT_EQ(outcomes.seen, (std::vector<std::string>{
                                 "x:cannot write \"bad\": No space left on device", "y:ok"}));
    for (const std::thread::id id : outcomes.threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
    EXPECT_EQ(storage.Written(), (std::vector<std::string>{"good=y"}));
}

// The newest contents win: "a1" while it is being written, then "a2" while a1 is still held by the
// storage. Once both have ended nothing is left to report, and the file itself is the source
// again. An empty callback is allowed.
TEST(BackgroundWriterTest, ReadsSeeTheNewestContentsNotWrittenYet) {
    GatedStorage storage;
    BackgroundWriter writer(storage.Function());
    EXPECT_EQ(writer.Unwritten("a"), std::nullopt);
    writer.Write("a", "a1", {});
    storage.WaitForBegun(1);
    EXPECT_EQ(writer.Unwritten("a"), "a1") << "being written";
    writer.Write("a", "a2", {});
    EXPECT_EQ(writer.Unwritten("a"), "a2") << "queued behind the one being written";
    EXPECT_EQ(writer.Unwritten("b"), std::nullopt);

    storage.Open();
    writer.Finish();
    EXPECT_EQ(writer.Unwritten("a"), std::nullopt);
}

TEST(BackgroundWriterTest, EverythingQueuedIsWrittenBeforeTheWriterGoes) {
    GatedStorage storage;
    Outcomes outcomes;
    // Another thread has to open the storage because this one blocks in the writer's destructor at
    // the end of the block below, until all three writes are done.
    std::thread opener = storage.OpenOnceBegun(1);
    {
        BackgroundWriter writer(storage.Function());
        writer.Write("a", "1", outcomes.For("a"));
        writer.Write("b", "2", outcomes.For("b"));
        writer.Write("c", "3", outcomes.For("c"));
    }
    opener.join();
    EXPECT_EQ(storage.Written(), (std::vector<std::string>{"a=1", "b=2", "c=3"}));
    EXPECT_TRUE(outcomes.seen.empty()) << "no outcome reaches a caller that may be gone";
}

class BackgroundAppServicesTest : public ::testing::Test {
protected:
    // From here on the services write through the gated storage, so nothing in these tests reaches
    // the disk by way of the writer.
    BackgroundAppServicesTest() { app.StartBackgroundWrites(storage.Function()); }
    // The services write what is queued before they go.
    ~BackgroundAppServicesTest() override { storage.Open(); }

    GatedStorage storage;
    LinesLog log;
    // Declared last, so it is destroyed first, while the storage and the log it uses still exist.
    SdlAppServices app{"zelmo.moravel2", "/tmp", false, log};
};

TEST_F(BackgroundAppServicesTest, AFileWithAQueuedWriteReadsAsQueued) {
    // The path can't exist on disk, so both answers below can only come from the queued write.
    app.WriteFileSoon("/nonexistent/p", "new", {});
    EXPECT_TRUE(app.FileExists("/nonexistent/p"));
    EXPECT_EQ(app.ReadFile("/nonexistent/p"), "new");
    storage.Open();
    app.FinishWrites();
    EXPECT_FALSE(app.FileExists("/nonexistent/p")) << "the stand-in storage keeps no file";
}

TEST_F(BackgroundAppServicesTest, AWriteThatWaitsLandsAfterTheQueuedOnesAndReportsItsOwnFault) {
    std::vector<std::string> outcomes;
    app.WriteFileSoon("p", "old", [&](const std::optional<std::string>& error) {
        outcomes.push_back(error.value_or("ok"));
    });
    storage.WaitForBegun(1);  // else "new" would rightly take the queued write's place
    // WriteFile blocks this thread until its own write has ended, and the older write of "p" is
    // still held, so the storage must be opened from elsewhere.
    std::thread opener = storage.OpenOnceBegun(1);
    app.WriteFile("p", "new");
    opener.join();
    EXPECT_EQ(storage.Written(), (std::vector<std::string>{"p=old", "p=new"}));
    EXPECT_EQ(outcomes, std::vector<std::string>{"ok"}) << "delivered before WriteFile returns";

    // The storage is open by now, so this doesn't wait. A waiting write reports its failure by
    // throwing to its caller instead of through a callback.
    EXPECT_THROW(app.WriteFile("bad", "x"), std::runtime_error);
}

TEST(SdlAppServicesBackgroundTest, AFailedBackgroundWriteGivesTheReasonOfAFailedWriteFile) {
    pellmark::test::TempDir dir;
    // The folder "missing" is never made, so both ways of writing fail for the same cause and
    // their texts can be compared exactly.
    const std::string path = (dir / "missing/PellmarkSaveData.xml").string();
    LinesLog log;
    SdlAppServices waiting("zelmo.moravel2", dir.Str(), false, log);
    std::string reason;
    try {
        waiting.WriteFile(path, "x");
    } catch (const std::runtime_error& e) {
        reason = e.what();
    }
    // Stops here if the waiting write did not fail, as there would then be no reason to compare
    // with.
    ASSERT_NE(reason, "");

    SdlAppServices background("zelmo.moravel2", dir.Str(), false, log);
    // Started without a write function, so the services' own default does the writing and its real
    // error text is tested.
    background.StartBackgroundWrites();
    std::optional<std::string> delivered;
    background.WriteFileSoon(path, "x",
                             [&](const std::optional<std::string>& e) { delivered = e; });
    background.FinishWrites();
    EXPECT_EQ(delivered, reason);
}

}  // namespace
}  // namespace pellmark::sdl::test
