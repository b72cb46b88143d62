#pragma once
// A small HTTP/1.1 server on one listening socket. One thread watches every connection (epoll) and reads
// requests as their bytes arrive, each within a deadline; a fixed pool of workers runs the handler on whole
// requests only, in the order they were completed. A slow or idle connection therefore holds a file descriptor,
// never a worker, and any number of connections take turns on the pool.

#include "server/HttpMessage.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

struct HttpServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;                                   // 0: any free port
    int workers = 0;                                // 0: one per core, at least 4
    std::size_t maxConnections = 512;               // more are closed as soon as they are accepted
    std::chrono::milliseconds headTimeout{10000};   // from the request's first byte to the end of its headers
    std::chrono::milliseconds bodyTimeout{30000};   // from the end of the headers to the end of the body
    std::chrono::milliseconds idleTimeout{5000};    // a kept-alive connection with no request begun
    std::chrono::milliseconds writeTimeout{30000};  // to send one answer
    HttpLimits limits;
};

// Runs on a worker; an exception answers 500.
using HttpHandler = std::function<HttpAnswer(const HttpRequest&)>;
// Lines about requests refused before a handler saw them; called from the connection thread.
using HttpLog = std::function<void(std::string_view)>;

class HttpServer {
public:
    HttpServer(HttpServerOptions options, HttpHandler handler, HttpLog log = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds, listens and starts the threads; false (with the reason) when that fails.
    bool start(std::string* error = nullptr);
    // Stops accepting, closes idle and half-received connections at once, lets the requests being handled finish
    // and sends their answers (for at most a second), then closes the rest. Safe to call twice.
    void stop();

    int port() const;
    int workerCount() const;
    std::size_t openConnections() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
