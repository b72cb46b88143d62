#include "platform/store/StoreWriter.h"

#include <exception>
#include <utility>

#include <unistd.h>

namespace platform {

Store::Writer::Writer(Commit commit) : commit_(std::move(commit)) {}

Store::Writer::~Writer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    // The thread leaves only once the queue is empty, so nothing handed over is dropped.
    if (thread_ && threadOwner_ == getpid()) thread_->join();
    if (thread_ && threadOwner_ != getpid()) (void)thread_.release();  // it runs in the parent only
}

// Called with mutex_ held. A forked child inherits the queue but not the thread: what was under way is the
// parent's to finish, and the child starts a thread of its own when it writes.
void Store::Writer::leaveTheParentsWrites() {
    if (!thread_ || threadOwner_ == getpid()) return;
    (void)thread_.release();
    queue_.clear();
    discarded_.clear();
    busy_ = false;
    busyKey_.clear();
}

// Called with mutex_ held. Returns a replaced build that the writer will not drop, for the caller to drop
// once the lock is released.
Store::Writer::Build Store::Writer::enqueue(Job job) {
    Build replaced;
    job.ticket = nextTicket_++;
    if (job.replaceable && !queue_.empty() && queue_.back().replaceable && queue_.back().key == job.key) {
        replaced = std::exchange(queue_.back().build, nullptr);
        queue_.back() = std::move(job);  // not started yet: only the newest value is worth writing
        // What a build holds can be large; the writer lets go of it, unless it is stuck on a long write.
        if (discarded_.size() < kMaxDiscarded) discarded_.push_back(std::exchange(replaced, nullptr));
    } else {
        queue_.push_back(std::move(job));
    }
    leaveTheParentsWrites();
    if (!thread_) {
        thread_ = std::make_unique<std::thread>([this] { run(); });
        threadOwner_ = getpid();
    }
    work_.notify_one();
    return replaced;
}

WriteResult Store::Writer::writeAndWait(std::string key, std::string value) {
    std::unique_lock lock(mutex_);
    const uint64_t ticket = nextTicket_;
    enqueue(Job{std::move(key), [value = std::move(value)]() mutable { return std::move(value); }});
    finished_.wait(lock, [&] { return waitedResults_.count(ticket) != 0; });
    WriteResult result = std::move(waitedResults_[ticket]);
    waitedResults_.erase(ticket);
    return result;
}

void Store::Writer::writeLater(std::string key, Build build) {
    Build replaced;
    {
        std::lock_guard lock(mutex_);
        replaced = enqueue(Job{std::move(key), std::move(build), true});
    }
}

void Store::Writer::waitForAll() {
    std::unique_lock lock(mutex_);
    leaveTheParentsWrites();
    finished_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

bool Store::Writer::hasWriteOf(std::string_view key) const {
    if (busy_ && busyKey_ == key) return true;
    for (const Job& job : queue_)
        if (job.key == key) return true;
    return false;
}

void Store::Writer::waitForKey(std::string_view key) {
    std::unique_lock lock(mutex_);
    leaveTheParentsWrites();
    finished_.wait(lock, [&] { return !hasWriteOf(key); });
}

std::vector<WriteOutcome> Store::Writer::takeOutcomes() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void Store::Writer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing left to write
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        busyKey_ = job.key;
        std::vector<Build> discarded = std::exchange(discarded_, {});
        lock.unlock();
        discarded.clear();

        WriteResult result;
        try {
            result = commit_(job.key, job.build());
        } catch (const std::exception& e) {
            result = {false, "cannot make the value of \"" + job.key + "\": " + e.what()};
        } catch (...) {
            result = {false, "cannot make the value of \"" + job.key + "\""};
        }
        job.build = nullptr;  // whatever it holds goes here, off the caller's thread

        lock.lock();
        busy_ = false;
        busyKey_.clear();
        if (job.replaceable) {
            outcomes_.push_back({std::move(job.key), std::move(result)});
        } else {
            waitedResults_[job.ticket] = std::move(result);
        }
        finished_.notify_all();
    }
}

}  // namespace platform
