/*
 * Sends HTTP GET requests over one socket that is opened on first use and kept for later requests.
 * A request passes through connecting if needed, sending, then reading until one full answer is
 * buffered. The descriptor and the receive buffer are shared by all these steps and are reset
 * together, so a new connection never starts with old bytes. Nothing locks them, so each client
 * belongs to one thread.
 */
#pragma once
// The benchmarks' own HTTP client: one blocking keep-alive connection on loopback, one request at a time, as
// the game's transport sends them. Small on purpose, so the time measured is the server's.

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace serverbench {

struct LoadAnswer {
    int status = 0;
    std::string body;
};

// Owns the socket and closes it on destruction; copying is deleted because two copies would close
// the same descriptor.
class LoadClient {
public:
    LoadClient(int port, std::chrono::milliseconds timeout) : port_(port), timeout_(timeout) {}
    ~LoadClient() { disconnect(); }
    LoadClient(const LoadClient&) = delete;
    LoadClient& operator=(const LoadClient&) = delete;

    // GET of the target ("/path?query"); nullopt on a time-out or a broken connection, which is then dropped so
    // the next request connects again.
    std::optional<LoadAnswer> get(std::string_view target) {
        if (fd_ < 0 && !connect()) return std::nullopt;
        std::string request = "GET ";
        request += target;
        request += " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n";
        if (!sendAll(request)) return fail();
        return readAnswer();
    }

    void disconnect() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        buffer_.clear();
    }

private:
    bool connect() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) return false;
        int on = 1;
        // Without this, a small request could be held back waiting for an acknowledgement, and
        // that wait would be counted in the measured time.
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        timeval tv{};
        // Splits the time-out because tv_usec must stay below one million: 1500 ms gives 1 s and
        // 500000 us. The limit applies to each socket call, not to the whole answer.
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(timeout_).count();
        tv.tv_sec = static_cast<time_t>(us / 1000000);
        tv.tv_usec = static_cast<suseconds_t>(us % 1000000);
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            // Puts fd_ back to -1; otherwise the next get() would skip connecting.
            disconnect();
            return false;
        }
        return true;
    }

    std::nullopt_t fail() {
        disconnect();
        return std::nullopt;
    }

    bool sendAll(std::string_view bytes) {
        while (!bytes.empty()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to
            // a closed peer into an error instead of a SIGPIPE that would end the process.
            ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    bool receiveMore() {
        char chunk[65536];
        ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        // Zero means the peer closed the connection; a negative value covers time-outs and errors.
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    std::optional<LoadAnswer> readAnswer() {
        std::size_t headEnd;
        while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos) {
            if (!receiveMore()) return fail();
        }
        LoadAnswer answer;
        if (buffer_.compare(0, 9, "HTTP/1.1 ") != 0 && buffer_.compare(0, 9, "HTTP/1.0 ") != 0) return fail();
        answer.status = std::atoi(buffer_.c_str() + 9);
        std::size_t length = 0;
        bool closes = false;
        std::string head = buffer_.substr(0, headEnd);
        // Header names are case-insensitive, so a lowered copy is searched and the body stays
        // untouched.
        for (char& c : head) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (std::size_t at = head.find("\r\ncontent-length:"); at != std::string::npos) {
            // 17 is the length of "\r\ncontent-length:"; strtoull skips the blank after it.
            // Without the header, length stays 0 and the body is empty.
            length = static_cast<std::size_t>(std::strtoull(head.c_str() + at + 17, nullptr, 10));
        }
        closes = head.find("\r\nconnection: close") != std::string::npos;
        std::size_t total = headEnd + 4 + length;
        while (buffer_.size() < total) {
            if (!receiveMore()) return fail();
        }
        answer.body = buffer_.substr(headEnd + 4, length);
        // Removes just this answer; with a 80-byte head and a 20-byte body that is 80 + 4 + 20 =
        // 104 bytes.
        buffer_.erase(0, total);
        if (closes) disconnect();
        return answer;
    }

    int port_;
    std::chrono::milliseconds timeout_;
    int fd_ = -1;
    std::string buffer_;
};

}  // namespace serverbench
