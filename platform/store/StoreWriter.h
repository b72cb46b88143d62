#pragma once
// The store's writer thread: a queue of writes committed one at a time, in the order they were handed over.
// Started with the first write, stopped once the store goes away and every write handed over is done.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "platform/store/Store.h"

namespace platform {

class Store::Writer {
public:
    using Build = std::function<std::string()>;
    using Commit = std::function<WriteResult(const std::string& key, const std::string& value)>;

    explicit Writer(Commit commit);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Queued behind everything handed over before; the caller waits for its result.
    WriteResult writeAndWait(std::string key, std::string value);
    // Queued and left; replaces a waiting replaceable write of the same key at the end of the queue.
    void writeLater(std::string key, Build build);
    void waitForAll();
    // Waits while a write of the key is queued or under way.
    void waitForKey(std::string_view key);
    std::vector<WriteOutcome> takeOutcomes();

private:
    struct Job {
        std::string key;
        Build build;
        bool replaceable = false;
        uint64_t ticket = 0;
    };

    Build enqueue(Job job);
    bool hasWriteOf(std::string_view key) const;
    void leaveTheParentsWrites();
    void run();

    Commit commit_;
    std::mutex mutex_;
    std::condition_variable work_;      // a job was queued, or the writer is to stop
    std::condition_variable finished_;  // a job ended
    std::deque<Job> queue_;
    bool busy_ = false;
    std::string busyKey_;
    uint64_t nextTicket_ = 1;
    std::map<uint64_t, WriteResult> waitedResults_;  // results of writeAndWait until their caller takes them
    std::vector<WriteOutcome> outcomes_;
    static constexpr size_t kMaxDiscarded = 8;
    std::vector<Build> discarded_;  // replaced builds, dropped by the writer thread
    bool stopping_ = false;
    std::unique_ptr<std::thread> thread_;
    pid_t threadOwner_ = 0;  // the process the thread runs in: a forked child has none
};

}  // namespace platform
