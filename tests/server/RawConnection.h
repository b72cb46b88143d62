/*
 * Sends bytes to the loopback address exactly as given and reads answers against a time limit.
 * Both reading methods go through readSome, which waits for data until a common end time. Bytes
 * beyond one answer stay in buffer_, and the next read of either kind begins with them, so
 * pipelined answers can be taken one by one. Check connected() before use, since the constructor
 * does not throw on failure.
 */
#pragma once
// A bare TCP connection to the server, for requests no ordinary client would send: slow, oversized, pipelined.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace servertest {

class RawConnection {
public:
    explicit RawConnection(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int on = 1;
        // Small pieces leave at once instead of being held back and merged, which matters when a
        // request is sent bit by bit.
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }

    // False once the server has closed the connection.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE would end the test program. One call may take only part of the bytes, hence
            // the loop.
            ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // Everything that arrives until the server closes the connection or `wait` passes.
    std::string readUntilClosed(std::chrono::milliseconds wait) {
        std::string out;
        out.swap(buffer_);  // what came with an earlier answer
        auto end = std::chrono::steady_clock::now() + wait;
        closedByServer_ = false;
        while (readSome(out, end)) {
        }
        return out;
    }

    // One whole answer (head and Content-Length body), or what arrived before `wait` passed.
    std::string readAnswer(std::chrono::milliseconds wait) {
        auto end = std::chrono::steady_clock::now() + wait;
        for (;;) {
            std::size_t headEnd = buffer_.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                std::size_t at = buffer_.find("Content-Length: ");
                // 16 is the length of "Content-Length: ". A missing header gives npos, which is
                // never below headEnd, so the length is 0. The same holds for a match inside the
                // body.
                std::size_t length = at < headEnd ? std::stoul(buffer_.substr(at + 16)) : 0;
                // With headEnd at 100 and a length of 13, the answer is whole at 117 bytes, the 4
                // being the blank line's characters.
                if (buffer_.size() >= headEnd + 4 + length) {
                    std::string answer = buffer_.substr(0, headEnd + 4 + length);
                    buffer_.erase(0, answer.size());
                    return answer;
                }
            }
            if (!readSome(buffer_, end)) {
                std::string partial;
                partial.swap(buffer_);
                return partial;
            }
        }
    }

    bool closedByServer() const { return closedByServer_; }

private:
    bool readSome(std::string& into, std::chrono::steady_clock::time_point end) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char chunk[65536];
        ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        // Zero is an orderly close and a negative value an error such as a reset; both count as
        // closed. A passed time limit returns earlier and leaves the flag alone.
        if (n <= 0) {
            closedByServer_ = true;
            return false;
        }
        into.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    int fd_ = -1;
    bool connected_ = false;
    bool closedByServer_ = false;
    std::string buffer_;
};

}  // namespace servertest
