/*
 * Checks the SQLite-backed Store: saved texts, typed preferences beside them, and writes handed to
 * a background writer thread. Several tests close a store, sometimes damage or lock its file, and
 * open it again to see what was really kept. A central rule is that a value that cannot be read
 * comes back as an error and never as absent or broken. save waits for its result, while saveLater
 * queues a build function whose outcome is collected later through takeOutcomes. Gate holds the
 * writer thread inside such a build, so that the queue is in a known state when the next call is
 * made.
 */
#include "platform/store/Store.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::LoadStatus;
using platform::Store;

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vk-store-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "vornakel.db";
    }
    void TearDown() override {
        // The read-only test takes write permission away from the folder, and without it the files
        // inside could not be removed.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    static void scribble(const fs::path& file, std::streamoff from, std::streamoff to) {
        // Opening for both reading and writing keeps the existing content, so only the bytes from
        // from up to, but not including, to change and the file keeps its size.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(from);
        const std::string junk(static_cast<size_t>(to - from), '\xA5');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    fs::path dir_;
    fs::path file_;
};

// A value whose every byte follows from its generation number, so a torn one is recognised. Odd and even
// generations differ in every body byte; the body is built once so the writer spends its time writing.
const std::string& body(int generation, size_t size) {
    // The returned reference points into these two shared strings. A call with the same parity and
    // another size rewrites the text behind it. Generations must not be negative, as an odd one
    // would give index -1.
    static std::string bodies[2];
    std::string& b = bodies[generation % 2];
    if (b.size() != size) {
        b.resize(size);
        for (size_t i = 0; i < size; ++i) {
            // Byte 0 is a for an even generation and b for an odd one, byte 1 is h or i.
            // Neighbouring generations therefore never agree at any position, and a mix of the two
            // shows.
            b[i] = static_cast<char>('a' + (i * 7 + static_cast<size_t>(generation % 2)) % 26);
        }
    }
    return b;
}

std::string payload(int generation, size_t size) {
    return "gen=" + std::to_string(generation) + ";" + body(generation, size) + ";end";
}

// Returns the generation of an undamaged payload and -1 for a torn one, by rebuilding the expected
// text from the number in the front and comparing all of it.
int wholeGeneration(const std::string& text, size_t size) {
    if (!text.starts_with("gen=")) {
        return -1;
    }
    // Parsing stops at the semicolon, so gen=1001; gives 1001.
    const int generation = std::stoi(text.substr(4));
    return payload(generation, size) == text ? generation : -1;
}

TEST_F(StoreTest, AbsentValueReplaceAndReopen) {
    // The length is given because the text holds a zero byte, where a plain C string would end.
    const std::string binary("a\0b\xff", 4);
    {
        Store store(file_);
        ASSERT_TRUE(store.isOpen());
        EXPECT_EQ(store.load("r4zi896i").status, LoadStatus::Absent);
        ASSERT_TRUE(store.save("r4zi896i", "first"));
        ASSERT_TRUE(store.save("r4zi896i", "second"));
        ASSERT_TRUE(store.save("empty", ""));
        ASSERT_TRUE(store.save("bytes", binary));
        // The quote and semicolon would break a statement built by pasting the key into SQL; the
        // key has to be handled as data.
        ASSERT_TRUE(store.save("it's; DROP TABLE store;--", "quoted"));
    }
    Store store(file_);
    const auto value = store.load("r4zi896i");
    EXPECT_EQ(value.status, LoadStatus::Value);
    EXPECT_EQ(value.value, "second");
    const auto empty = store.load("empty");
    EXPECT_TRUE(empty.isValue());  // an empty text is a value, not an absent key
    EXPECT_EQ(empty.value, "");
    EXPECT_EQ(store.load("bytes").value, binary);
    EXPECT_EQ(store.load("it's; DROP TABLE store;--").value, "quoted");
    EXPECT_TRUE(store.load("other").isAbsent());
}

TEST_F(StoreTest, PreferencesKeepTheirKindAndLiveBesideTheSaves) {
    Store store(file_);
    auto& prefs = store.preferences();
    ASSERT_TRUE(prefs.saveString("GameSetting_Account", "player01"));
    ASSERT_TRUE(prefs.saveInt("volume", -7));
    ASSERT_TRUE(prefs.saveFloat("scale", 0.1f));
    // The same key is used for a preference and a save, and neither may overwrite the other.
    ASSERT_TRUE(store.save("GameSetting_Account", "save text"));

    EXPECT_EQ(prefs.loadString("GameSetting_Account").value, "player01");
    EXPECT_EQ(store.load("GameSetting_Account").value, "save text");
    EXPECT_EQ(prefs.loadInt("volume").value, -7);
    EXPECT_EQ(prefs.loadFloat("scale").value, 0.1f);  // exactly the float written
    EXPECT_TRUE(prefs.loadInt("missing").isAbsent());

    const auto wrongKind = prefs.loadInt("GameSetting_Account");
    EXPECT_TRUE(wrongKind.isError());
    EXPECT_NE(wrongKind.error.find("GameSetting_Account"), std::string::npos);

    ASSERT_TRUE(prefs.saveInt("GameSetting_Account", 3));  // rewriting may change the kind
    EXPECT_EQ(prefs.loadInt("GameSetting_Account").value, 3);
}

TEST_F(StoreTest, UnreadableDatabaseIsAnErrorNeverAbsent) {
    std::ofstream(file_, std::ios::binary) << std::string(8192, 'x');
    Store garbage(file_);
    EXPECT_FALSE(garbage.isOpen());
    // Absent would tell the caller that nothing was ever saved, so a store that failed to open has
    // to report an error on reads as well as on writes.
    const auto loaded = garbage.load("r4zi896i");
    EXPECT_EQ(loaded.status, LoadStatus::Error);
    EXPECT_NE(loaded.error.find(file_.string()), std::string::npos) << loaded.error;
    EXPECT_FALSE(garbage.save("r4zi896i", "x"));
    EXPECT_TRUE(garbage.preferences().loadString("DeviceIdentifier").isError());
    EXPECT_FALSE(garbage.preferences().saveString("DeviceIdentifier", "x"));

    Store folder(dir_);  // a folder where the file should be
    EXPECT_TRUE(folder.load("r4zi896i").isError());

    // The store does not create missing parent folders.
    Store noParent(dir_ / "missing" / "vornakel.db");
    EXPECT_TRUE(noParent.load("r4zi896i").isError());
}

TEST_F(StoreTest, DamagedPagesGiveAnErrorNotABrokenValue) {
    const std::string big = payload(1, 300000);  // spills into overflow pages
    {
        Store store(file_);
        ASSERT_TRUE(store.save("r4zi896i", big));
    }  // closing checkpoints the log into the main file
    // Were the write-ahead log still there, the value could sit in it and the damage below would
    // miss it.
    ASSERT_FALSE(fs::exists(dir_ / "vornakel.db-wal"));
    // The first 8192 bytes, which include the SQLite file header, and the last 4096 stay intact.
    // The file still looks like a database, and the damage is met only when the value is read.
    scribble(file_, 8192, static_cast<std::streamoff>(fs::file_size(file_)) - 4096);
    Store store(file_);
    const auto loaded = store.load("r4zi896i");
    EXPECT_TRUE(loaded.isError()) << "status " << static_cast<int>(loaded.status);
    EXPECT_NE(loaded.value, big.substr(0, 10));
}

TEST_F(StoreTest, ReadOnlyDatabaseRefusesWritesWithAnError) {
    // Root may write whatever the mode bits say, so the refusal could not be produced.
    if (geteuid() == 0) {
        GTEST_SKIP() << "file modes do not bind root";
    }
    {
        Store store(file_);
        ASSERT_TRUE(store.save("r4zi896i", "kept"));
    }
    fs::permissions(file_, fs::perms::owner_read);
    // Without write permission on the folder SQLite cannot create its side files there either.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    Store store(file_);
    EXPECT_FALSE(store.save("r4zi896i", "lost"));
    // Whether the read succeeds is left open; it must only not claim that the key is missing.
    EXPECT_NE(store.load("r4zi896i").status, LoadStatus::Absent);
}

TEST_F(StoreTest, KilledWriterLeavesTheOldOrTheNewValueNeverATornOne) {
    constexpr size_t kSize = 4 * 1024 * 1024;
    constexpr int kRounds = 8;
    {
        // The block closes this store before the first fork, because an SQLite connection must not
        // be carried into a child process. The child opens its own.
        Store store(file_);
        ASSERT_TRUE(store.save("r4zi896i", payload(0, kSize)));
    }
    for (int round = 1; round <= kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            Store store(file_);
            // Numbering starts at round * 1000, so a value left from an earlier round is always
            // lower than one written in this round.
            for (int generation = round * 1000;; ++generation) {
                if (!store.save("r4zi896i", payload(generation, kSize))) {
                    // _exit leaves without running the destructors and exit handlers copied from
                    // the test process.
                    _exit(3);
                }
                const char done = 1;
                // The byte is sent only after save has returned, so each one stands for a
                // committed generation.
                if (write(pipeFds[1], &done, 1) != 1) {
                    _exit(4);
                }
            }
        }
        // With the parent's copy of the write end closed, read returns 0 if the child dies early
        // instead of blocking forever.
        close(pipeFds[1]);
        // Three commits are acknowledged; then the kill lands at a different point of the next write each
        // round, spread over the time one write took.
        char done = 0;
        std::chrono::steady_clock::time_point acknowledged[3];
        for (auto& at : acknowledged) {
            ASSERT_EQ(read(pipeFds[0], &done, 1), 1) << "writer stopped early";
            at = std::chrono::steady_clock::now();
        }
        const auto oneWrite = acknowledged[2] - acknowledged[1];
        // The fraction runs from 1/16 in round 1 to 15/16 in round 8. For a write of 16 ms the
        // kill comes after 1 ms, 3 ms and so on up to 15 ms.
        std::this_thread::sleep_for(oneWrite * (2 * round - 1) / (2 * kRounds));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, and its file locks with it, before the database is opened
        // again.
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        // A writer that left through _exit after a failed save or pipe write is not counted as
        // killed.
        ASSERT_TRUE(WIFSIGNALED(status));

        Store store(file_);
        const auto loaded = store.load("r4zi896i");
        ASSERT_TRUE(loaded.isValue()) << loaded.error;
        const int generation = wholeGeneration(loaded.value, kSize);
        // Round 3 acknowledges 3000, 3001 and 3002, so at least 3002 must be there. A later one is
        // fine, as it may have been committed just before the kill. A torn value gives -1 and
        // fails too.
        EXPECT_GE(generation, round * 1000 + 2) << "a committed write was lost or the value is torn";

        // A separate plain connection checks the structure of the whole file, not just the one
        // value. SQLite answers with a single row reading ok when it finds nothing wrong.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* check = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
        sqlite3_finalize(check);
        sqlite3_close(db);
    }
}

// Holds the writer thread inside a build until opened.
class Gate {
public:
    // Called from within a build on the writer thread: reports its arrival, then blocks until open
    // is called.
    void waitInside() {
        std::unique_lock lock(mutex_);
        inside_ = true;
        changed_.notify_all();
        // Waiting releases the mutex, which lets the other two methods take it. The flag is tested
        // first, so an open that came earlier is not missed.
        changed_.wait(lock, [&] { return open_; });
    }
    void waitUntilInside() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return inside_; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    // Both flags only ever go from false to true, so a gate serves for one stop.
    bool inside_ = false;
    bool open_ = false;
};

TEST_F(StoreTest, WritesHandedOverReturnAtOnceAndOnlyTheNewestWaitingOneIsWritten) {
    Store store(file_);
    ASSERT_TRUE(store.save("r4zi896i", "old"));
    // Gate and built are destroyed before the store, yet the queued builds refer to them. The
    // builds must have finished before the test returns, which the load of their key below
    // ensures.
    Gate gate;
    std::vector<std::string> built;  // by the writer thread only
    store.saveLater("r4zi896i", [&] {
        gate.waitInside();
        built.push_back("first");
        return std::string("first");
    });
    // Once the first build is running it can no longer be replaced. Without this wait the second
    // write might take its place in the queue.
    gate.waitUntilInside();
    // The writer is busy: these two wait, and the second takes the first one's place.
    store.saveLater("r4zi896i", [&] {
        built.push_back("second");
        return std::string("second");
    });
    store.saveLater("r4zi896i", [&] {
        built.push_back("third");
        return std::string("third");
    });
    // The writer is still held at the gate here, so a read that waited for all writes would never
    // return.
    EXPECT_TRUE(store.load("other").isAbsent()) << "a key with nothing under way is read at once";

    // A read of the key waits for its writes under way and sees the newest.
    std::thread opener([&] {
        // The pause gives the main thread time to start waiting in load before the gate opens.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.open();
    });
    const auto loaded = store.load("r4zi896i");
    opener.join();
    EXPECT_EQ(loaded.value, "third");
    EXPECT_EQ(built, (std::vector<std::string>{"first", "third"}));

    const std::vector<platform::WriteOutcome> outcomes = store.takeOutcomes();
    // The two outcomes belong to first and third. The plain save at the start reported through its
    // return value and adds none.
    ASSERT_EQ(outcomes.size(), 2u) << "a replaced write has no outcome";
    for (const auto& outcome : outcomes) {
        EXPECT_EQ(outcome.key, "r4zi896i");
        EXPECT_TRUE(outcome.result) << outcome.result.error;
    }
    EXPECT_TRUE(store.takeOutcomes().empty()) << "each outcome is given once";
}

TEST_F(StoreTest, WritesAreCommittedInTheOrderHandedOverAndFailuresAreReported) {
    Store store(file_);
    Gate gate;
    store.saveLater("r4zi896i", [&] {
        gate.waitInside();
        return std::string("save 1");
    });
    // Makes sure save 1 is already being built, so that save 2 waits behind it and does not
    // replace it.
    gate.waitUntilInside();
    store.saveLater("r4zi896i", [] { return std::string("save 2"); });
    // A write that waits for its result goes behind both and is never merged with them.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.open();
    });
    ASSERT_TRUE(store.save("r4zi896i.replaced.1", "backup"));
    opener.join();
    // Both earlier writes of this key are done by now, so this one replaces nothing. The exception
    // from the build becomes a failed outcome, and the writer goes on to the next write.
    store.saveLater("r4zi896i", [] () -> std::string { throw std::runtime_error("a text that cannot be written"); });
    store.saveLater("other", [] { return std::string("x"); });
    store.waitForWrites();

    const std::vector<platform::WriteOutcome> outcomes = store.takeOutcomes();
    // Four outcomes in order of handing over: save 1, save 2, the failed build and other. The
    // backup is missing from the list because save returned its result directly.
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_TRUE(outcomes[0].result && outcomes[1].result);
    EXPECT_FALSE(outcomes[2].result);
    EXPECT_NE(outcomes[2].result.error.find("a text that cannot be written"), std::string::npos)
        << outcomes[2].result.error;
    EXPECT_EQ(outcomes[3].key, "other");
    EXPECT_TRUE(outcomes[3].result);
    EXPECT_EQ(store.load("r4zi896i").value, "save 2") << "a failed write leaves the value before it";
    EXPECT_EQ(store.load("r4zi896i.replaced.1").value, "backup");
}

TEST_F(StoreTest, ClosingTheStoreFinishesEveryWriteHandedOver) {
    {
        Store store(file_);
        // Nothing waits for the writes here, so the store's destructor has to finish them. The
        // lambda copies i because it may run after the loop has moved on.
        for (int i = 0; i < 50; ++i) store.saveLater("k" + std::to_string(i % 5), [i] { return std::to_string(i); });
    }
    Store store(file_);
    // The last i that falls on key k is 45 + k, for example 48 for k3. Earlier values may have
    // been written or replaced while waiting.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(store.load("k" + std::to_string(k)).value, std::to_string(45 + k));
}

TEST_F(StoreTest, ReopeningTheSharedStoreKeepsReferencesValid) {
    Store::openInstance(dir_ / "one.db");
    platform::Preferences& prefs = platform::preferences();
    ASSERT_TRUE(prefs.saveString("k", "one"));
    // Opening another file switches the shared store in place: the reference taken before keeps
    // its address and now reads from two.db, where k was never written.
    Store::openInstance(dir_ / "two.db");
    EXPECT_EQ(&prefs, &platform::preferences());
    EXPECT_EQ(Store::instance().file(), dir_ / "two.db");
    EXPECT_TRUE(prefs.loadString("k").isAbsent());
    Store::openInstance(dir_ / "one.db");
    EXPECT_EQ(prefs.loadString("k").value, "one");
}

}  // namespace
