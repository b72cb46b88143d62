/*
 * Starts a child X server, waits until it reports its display number, and points this process at
 * it through the environment. The constructor does the whole start and leaves either ok_ set or a
 * text in reason_, so callers ask ok() before they open a window. The destructor ends the child
 * first and then puts the old DISPLAY back.
 */
#pragma once
// A private X server for tests and benchmarks that open windows: Xvfb picks a free display number
// itself (-displayfd) and DISPLAY points at it while this object lives.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

class XvfbDisplay {
public:
    XvfbDisplay() {
        // Copied, because a later setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("DISPLAY")) previous_ = old;
        const std::string program = findProgram("Xvfb");
        if (program.empty()) {
            reason_ = "Xvfb is not installed";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            reason_ = "no pipe";
            return;
        }
        // The child inherits the write end under this same number, since pipe() sets no
        // close-on-exec flag.
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args{program, "-displayfd", fd, "-screen", "0", "800x1400x24", "-nolisten", "tcp",
                                      "-noreset"};
        // These pointers refer into args, which must stay unchanged until the spawn.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's write end closed, read() reports end of file if the server dies early.
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            // A failed spawn leaves pid_ unspecified, and stop() must not signal it.
            pid_ = -1;
            reason_ = "Xvfb did not start";
            return;
        }
        // The server writes its display number once it accepts clients.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        // Each byte may take up to 20 seconds; "99\n" gives DISPLAY ":99".
        while (poll(&p, 1, 20000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            reason_ = "Xvfb gave no display";
            stop();
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        ok_ = true;
    }
    ~XvfbDisplay() {
        stop();
        if (previous_) setenv("DISPLAY", previous_->c_str(), 1);
        else unsetenv("DISPLAY");
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ok() const { return ok_; }
    const std::string& reason() const { return reason_; }

private:
    static std::string findProgram(const std::string& name) {
        const char* path = std::getenv("PATH");
        std::string all = path ? path : "/usr/bin:/bin";
        std::size_t start = 0;
        // "<=" also visits an empty last entry; an empty entry means the current directory.
        while (start <= all.size()) {
            const std::size_t end = std::min(all.find(':', start), all.size());
            const std::filesystem::path candidate = std::filesystem::path(all.substr(start, end - start)) / name;
            if (!candidate.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
            start = end + 1;
        }
        return {};
    }
    void stop() {
        // kill() with -1 would signal every process it may reach.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        // Reaps the child, so that no zombie remains.
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    bool ok_ = false;
    std::string reason_;
    std::optional<std::string> previous_;
};

}  // namespace testing_support
