#include "server/HttpServer.h"

#include "server/RequestParser.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

// After an answer that ends the connection, what the client still sends is read and dropped for this long, so
// that it sees the answer rather than a reset.
constexpr std::chrono::milliseconds kLinger{2000};
// On stop, the answers being worked on get this long to go out.
constexpr std::chrono::milliseconds kStopGrace{1000};
// After running out of file descriptors, accepting waits this long before it tries again.
constexpr std::chrono::milliseconds kAcceptPause{100};
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr int kReadsPerEvent = 4;  // then the other connections get their turn

constexpr std::uint64_t kListenKey = 0;
constexpr std::uint64_t kWakeKey = 1;

const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

struct Job {
    std::uint64_t connection = 0;
    int fd = -1;
    HttpRequest request;
};

// An answer as it goes out: the head and the body sent from one offset across both.
struct Outgoing {
    std::string head;
    std::string body;
    std::size_t written = 0;

    std::size_t size() const { return head.size() + body.size(); }
    bool done() const { return written >= size(); }
};

struct Finished {
    std::uint64_t connection = 0;
    Outgoing answer;  // what is left of it to send
    bool close = false;
    bool broken = false;  // sending failed: the connection is gone
};

// Sends as much as the socket takes without waiting. False when the connection is broken.
bool sendSome(int fd, Outgoing& out) {
    while (!out.done()) {
        iovec parts[2];
        int count = 0;
        if (out.written < out.head.size()) {
            parts[count++] = {out.head.data() + out.written, out.head.size() - out.written};
        }
        std::size_t bodyFrom = out.written > out.head.size() ? out.written - out.head.size() : 0;
        if (bodyFrom < out.body.size()) parts[count++] = {out.body.data() + bodyFrom, out.body.size() - bodyFrom};
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = static_cast<std::size_t>(count);
        ssize_t n = ::sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        out.written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

struct HttpServer::Impl {
    enum class Phase { Reading, Handling, Writing, Lingering };
    enum class Waiting { Idle, Head, Body };

    struct Connection {
        int fd = -1;
        std::uint64_t id = 0;
        RequestParser parser;
        std::string pending;  // received, not yet given to the parser (the start of a pipelined request)
        Outgoing out;
        Phase phase = Phase::Reading;
        Waiting waiting = Waiting::Idle;
        bool closeAfter = false;
        bool continueSent = false;
        bool peerGone = false;  // the client hung up while its request was being handled
        std::uint32_t events = 0;
        Clock::time_point deadline;
    };

    HttpServerOptions options;
    HttpHandler handler;
    HttpLog log;

    int listenFd = -1;
    int epollFd = -1;
    int wakeFd = -1;
    int boundPort = 0;
    int workerTotal = 0;
    bool started = false;
    std::thread loopThread;
    std::vector<std::thread> workers;

    std::mutex jobsLock;
    std::condition_variable jobsReady;
    std::deque<Job> jobs;
    bool workersStop = false;

    std::mutex finishedLock;
    std::vector<Finished> finished;

    std::atomic<bool> stopRequested{false};
    std::atomic<std::size_t> connectionCount{0};

    // Owned by the connection thread.
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> connections;
    std::uint64_t nextId = 2;
    bool draining = false;
    bool listening = false;
    Clock::time_point acceptResumes;
    // Sockets a worker may still be writing to when the connection thread ends; closed once the workers have.
    std::vector<int> closeAfterWorkers;

    void note(const std::string& line) const {
        if (log) log(line);
    }

    void wake() const {
        std::uint64_t one = 1;
        [[maybe_unused]] auto ignored = ::write(wakeFd, &one, sizeof one);
    }

    // ---- workers ----

    void workerLoop() {
        for (;;) {
            Job job;
            {
                std::unique_lock guard(jobsLock);
                jobsReady.wait(guard, [this] { return workersStop || !jobs.empty(); });
                if (workersStop) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            HttpAnswer answer;
            try {
                answer = handler(job.request);
            } catch (const std::exception& e) {
                note(std::string("handler failed: ") + e.what());
                answer = {500, "text/plain; charset=utf-8", "server failure"};
            }
            // The worker sends what the socket takes at once, so large answers are copied out in parallel; the
            // connection thread, which leaves the socket alone meanwhile, sends the rest.
            Finished done;
            done.connection = job.connection;
            done.answer.head = formatHead(answer, job.request.keepAlive, job.request.minorVersion);
            done.answer.body = std::move(answer.body);
            done.close = !job.request.keepAlive;
            done.broken = !sendSome(job.fd, done.answer);
            {
                std::lock_guard guard(finishedLock);
                finished.push_back(std::move(done));
            }
            wake();
        }
    }

    // ---- connections ----

    void setInterest(Connection& c, std::uint32_t events) {
        if (c.events == events) return;
        epoll_event ev{};
        ev.events = events;
        ev.data.u64 = c.id;
        epoll_ctl(epollFd, EPOLL_CTL_MOD, c.fd, &ev);
        c.events = events;
    }

    void closeNow(std::uint64_t id) {
        auto it = connections.find(id);
        if (it == connections.end()) return;
        ::close(it->second->fd);
        connections.erase(it);
        connectionCount = connections.size();
    }

    void acceptAll(Clock::time_point now) {
        for (;;) {
            int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    note(systemError("accepting paused"));
                    pauseAccepting(now);
                }
                return;
            }
            if (draining || connections.size() >= options.maxConnections) {
                ::close(fd);
                continue;
            }
            int on = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);  // answers must not wait for delayed ACKs
            auto c = std::make_unique<Connection>();
            c->fd = fd;
            c->id = nextId++;
            c->parser = RequestParser(options.limits);
            c->deadline = now + options.idleTimeout;
            c->events = EPOLLIN;
            epoll_event ev{};
            ev.events = EPOLLIN;
            ev.data.u64 = c->id;
            if (epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &ev) != 0) {
                ::close(fd);
                continue;
            }
            connections.emplace(c->id, std::move(c));
            connectionCount = connections.size();
        }
    }

    void pauseAccepting(Clock::time_point now) {
        epoll_event ev{};
        ev.data.u64 = kListenKey;
        epoll_ctl(epollFd, EPOLL_CTL_MOD, listenFd, &ev);
        listening = false;
        acceptResumes = now + kAcceptPause;
    }

    void resumeAccepting(Clock::time_point now) {
        if (listening || listenFd < 0 || now < acceptResumes) return;
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = kListenKey;
        epoll_ctl(epollFd, EPOLL_CTL_MOD, listenFd, &ev);
        listening = true;
    }

    void onEvent(Connection& c, std::uint32_t events, Clock::time_point now) {
        if (c.phase == Phase::Handling) {
            // A worker owns the socket until it hands the answer back: only note that the client is gone.
            if (events & (EPOLLHUP | EPOLLERR)) {
                epoll_ctl(epollFd, EPOLL_CTL_DEL, c.fd, nullptr);
                c.peerGone = true;
            }
            return;
        }
        if (events & EPOLLERR) return closeNow(c.id);
        switch (c.phase) {
            case Phase::Reading:
            case Phase::Lingering:
                if (events & (EPOLLIN | EPOLLHUP)) readSome(c, now);
                break;
            case Phase::Writing:
                if (events & EPOLLOUT) {
                    writeSome(c, now);
                } else if (events & EPOLLHUP) {
                    closeNow(c.id);
                }
                break;
            case Phase::Handling:
                break;
        }
    }

    void readSome(Connection& c, Clock::time_point now) {
        char buffer[kReadChunk];
        for (int i = 0; i < kReadsPerEvent; ++i) {
            ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n == 0) return closeNow(c.id);  // the client is gone, or done after a closing answer
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) return;
                return closeNow(c.id);
            }
            if (c.phase == Phase::Lingering) continue;
            c.pending.append(buffer, static_cast<std::size_t>(n));
            std::uint64_t id = c.id;
            processInput(c, now);
            // The connection may have moved on (to handling, or closed): read no more for it now.
            auto it = connections.find(id);
            if (it == connections.end() || it->second->phase != Phase::Reading) return;
            if (static_cast<std::size_t>(n) < sizeof buffer) return;
        }
    }

    // Gives the received bytes to the parser and acts on what it makes of them.
    void processInput(Connection& c, Clock::time_point now) {
        while (c.phase == Phase::Reading && !c.pending.empty()) {
            std::size_t used = c.parser.feed(c.pending);
            c.pending.erase(0, used);
            switch (c.parser.state()) {
                case RequestParser::State::Head:
                    if (c.parser.started() && c.waiting == Waiting::Idle) {
                        c.waiting = Waiting::Head;
                        c.deadline = now + options.headTimeout;
                    }
                    break;
                case RequestParser::State::Body:
                    if (c.waiting != Waiting::Body) {
                        c.waiting = Waiting::Body;
                        c.deadline = now + options.bodyTimeout;
                    }
                    if (c.parser.expectsContinue() && !c.continueSent) {
                        c.continueSent = true;
                        // The previous answer has gone out, so the socket takes these few bytes at once.
                        if (::send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL) !=
                            static_cast<ssize_t>(sizeof kContinue - 1)) {
                            return closeNow(c.id);
                        }
                    }
                    break;
                case RequestParser::State::Done:
                    return dispatch(c, c.parser.take());
                case RequestParser::State::Failed:
                    return refuse(c, c.parser.failure(), c.parser.failureReason(), now);
            }
        }
    }

    void dispatch(Connection& c, HttpRequest request) {
        c.phase = Phase::Handling;
        c.waiting = Waiting::Idle;
        c.continueSent = false;
        setInterest(c, 0);
        {
            std::lock_guard guard(jobsLock);
            jobs.push_back({c.id, c.fd, std::move(request)});
        }
        jobsReady.notify_one();
    }

    void refuse(Connection& c, int status, const std::string& reason, Clock::time_point now) {
        note("refused a request: " + std::to_string(status) + " (" + reason + ")");
        HttpAnswer answer{status, "text/plain; charset=utf-8", std::string(reasonPhrase(status)) + "\n"};
        c.pending.clear();
        c.pending.shrink_to_fit();
        c.parser = RequestParser(options.limits);
        startWrite(c, Outgoing{formatHead(answer, false), std::move(answer.body)}, true, now);
    }

    void startWrite(Connection& c, Outgoing answer, bool close, Clock::time_point now) {
        c.out = std::move(answer);
        c.closeAfter = close || draining;
        c.phase = Phase::Writing;
        c.deadline = now + options.writeTimeout;
        writeSome(c, now);
    }

    void writeSome(Connection& c, Clock::time_point now) {
        if (!sendSome(c.fd, c.out)) return closeNow(c.id);
        if (!c.out.done()) return setInterest(c, EPOLLOUT);
        c.out = Outgoing{};
        if (draining) return closeNow(c.id);
        if (c.closeAfter) {
            ::shutdown(c.fd, SHUT_WR);
            c.phase = Phase::Lingering;
            c.deadline = now + kLinger;
            c.pending.clear();
            return setInterest(c, EPOLLIN);
        }
        c.phase = Phase::Reading;
        c.waiting = Waiting::Idle;
        c.deadline = now + options.idleTimeout;
        setInterest(c, EPOLLIN);
        processInput(c, now);  // a request sent before the answer arrived
    }

    void collectFinished(Clock::time_point now) {
        std::vector<Finished> batch;
        {
            std::lock_guard guard(finishedLock);
            batch.swap(finished);
        }
        for (Finished& done : batch) {
            auto it = connections.find(done.connection);
            if (it == connections.end() || it->second->phase != Phase::Handling) continue;
            if (done.broken || it->second->peerGone) {
                closeNow(done.connection);
                continue;
            }
            startWrite(*it->second, std::move(done.answer), done.close, now);
        }
    }

    void expire(Clock::time_point now) {
        std::vector<std::uint64_t> late;
        for (const auto& [id, c] : connections) {
            if (c->phase != Phase::Handling && c->deadline <= now) late.push_back(id);
        }
        for (std::uint64_t id : late) {
            Connection& c = *connections.at(id);
            if (c.phase == Phase::Reading && c.waiting != Waiting::Idle) {
                refuse(c, 408, c.waiting == Waiting::Head ? "headers not received in time" : "body not received in time",
                       now);
            } else {
                closeNow(id);
            }
        }
    }

    int waitMs(Clock::time_point now, Clock::time_point drainEnds) const {
        std::optional<Clock::time_point> next;
        auto consider = [&](Clock::time_point t) {
            if (!next || t < *next) next = t;
        };
        for (const auto& [id, c] : connections) {
            if (c->phase != Phase::Handling) consider(c->deadline);
        }
        if (!listening && listenFd >= 0) consider(acceptResumes);
        if (draining) consider(drainEnds);
        if (!next) return -1;
        auto ms = std::chrono::ceil<std::chrono::milliseconds>(*next - now).count();
        return static_cast<int>(std::clamp<long long>(ms, 0, 60000));
    }

    void beginDrain() {
        draining = true;
        if (listenFd >= 0) {
            epoll_ctl(epollFd, EPOLL_CTL_DEL, listenFd, nullptr);
            ::close(listenFd);
            listenFd = -1;
        }
        std::vector<std::uint64_t> idle;
        for (const auto& [id, c] : connections) {
            if (c->phase == Phase::Reading || c->phase == Phase::Lingering) idle.push_back(id);
        }
        for (std::uint64_t id : idle) closeNow(id);
    }

    void loop() {
        std::vector<epoll_event> events(256);
        Clock::time_point drainEnds;
        for (;;) {
            Clock::time_point now = Clock::now();
            int n = epoll_wait(epollFd, events.data(), static_cast<int>(events.size()), waitMs(now, drainEnds));
            if (n < 0 && errno != EINTR) {
                note(systemError("waiting for connections failed"));
                break;
            }
            now = Clock::now();
            for (int i = 0; i < n; ++i) {
                std::uint64_t key = events[i].data.u64;
                if (key == kListenKey) {
                    if (listenFd >= 0) acceptAll(now);
                } else if (key == kWakeKey) {
                    std::uint64_t count = 0;
                    [[maybe_unused]] auto ignored = ::read(wakeFd, &count, sizeof count);
                } else if (auto it = connections.find(key); it != connections.end()) {
                    onEvent(*it->second, events[i].events, now);
                }
            }
            collectFinished(now);
            if (stopRequested && !draining) {
                beginDrain();
                drainEnds = now + kStopGrace;
            }
            expire(now);
            resumeAccepting(now);
            if (draining && (connections.empty() || now >= drainEnds)) break;
        }
        for (auto& [id, c] : connections) {
            if (c->phase == Phase::Handling) {
                closeAfterWorkers.push_back(c->fd);
            } else {
                ::close(c->fd);
            }
        }
        connections.clear();
        connectionCount = 0;
    }

    bool bindAndListen(std::string* error) {
        auto fail = [&](const std::string& reason) {
            if (error) *error = reason;
            if (listenFd >= 0) ::close(listenFd);
            listenFd = -1;
            return false;
        };
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
        addrinfo* found = nullptr;
        std::string service = std::to_string(options.port);
        int rc = getaddrinfo(options.host.c_str(), service.c_str(), &hints, &found);
        if (rc != 0) return fail("cannot listen on " + options.host + ": " + gai_strerror(rc));
        std::string lastError;
        for (addrinfo* a = found; a != nullptr && listenFd < 0; a = a->ai_next) {
            int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
            if (fd < 0) continue;
            int on = 1;
            setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0) {
                listenFd = fd;
            } else {
                lastError = std::strerror(errno);
                ::close(fd);
            }
        }
        freeaddrinfo(found);
        if (listenFd < 0) {
            return fail("cannot listen on " + options.host + ":" + service + (lastError.empty() ? "" : ": " + lastError));
        }
        sockaddr_storage bound{};
        socklen_t size = sizeof bound;
        if (getsockname(listenFd, reinterpret_cast<sockaddr*>(&bound), &size) != 0) return fail(systemError("getsockname"));
        boundPort = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                      : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
        return true;
    }
};

HttpServer::HttpServer(HttpServerOptions options, HttpHandler handler, HttpLog log) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->handler = std::move(handler);
    impl_->log = std::move(log);
}

HttpServer::~HttpServer() { stop(); }

bool HttpServer::start(std::string* error) {
    Impl& s = *impl_;
    auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        return false;
    };
    if (s.started) return fail("the server was already started");
    if (!s.bindAndListen(error)) return false;
    s.epollFd = epoll_create1(EPOLL_CLOEXEC);
    s.wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (s.epollFd < 0 || s.wakeFd < 0) return fail(systemError("epoll"));
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kListenKey;
    epoll_ctl(s.epollFd, EPOLL_CTL_ADD, s.listenFd, &ev);
    ev.data.u64 = kWakeKey;
    epoll_ctl(s.epollFd, EPOLL_CTL_ADD, s.wakeFd, &ev);
    s.listening = true;

    unsigned cores = std::thread::hardware_concurrency();
    s.workerTotal = s.options.workers > 0 ? s.options.workers : static_cast<int>(std::max(4u, cores));
    for (int i = 0; i < s.workerTotal; ++i) s.workers.emplace_back([&s] { s.workerLoop(); });
    s.loopThread = std::thread([&s] { s.loop(); });
    s.started = true;
    return true;
}

void HttpServer::stop() {
    Impl& s = *impl_;
    if (s.loopThread.joinable()) {
        s.stopRequested = true;
        s.wake();
        s.loopThread.join();
    }
    {
        std::lock_guard guard(s.jobsLock);
        s.workersStop = true;
    }
    s.jobsReady.notify_all();
    for (auto& worker : s.workers) worker.join();
    s.workers.clear();
    for (int fd : s.closeAfterWorkers) ::close(fd);
    s.closeAfterWorkers.clear();
    for (int* fd : {&s.listenFd, &s.epollFd, &s.wakeFd}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

int HttpServer::port() const { return impl_->boundPort; }

int HttpServer::workerCount() const { return impl_->workerTotal; }

std::size_t HttpServer::openConnections() const { return impl_->connectionCount; }

}  // namespace server
