// vornakel-server run on its own: it answers, a termination signal stops it cleanly, it will not start without
// its login key, and it tells its usage and version.

#include "ServerFixture.h"

#include <csignal>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts the built server as a child process and judges it from outside: by one of its output
// streams, its HTTP answers, the files it leaves and its exit status. Spawned ties these together
// by holding the process id and the read end of a pipe. A server that keeps running is read with
// line(), because rest() returns only at the end of the stream. A program that ends by itself is
// read with rest() first and collected with wait() afterwards. The environment declared here is
// handed on to the child.
extern char** environ;

namespace servertest {
namespace {

const std::string kProgram = std::string(VORNAKEL_BINARY_DIR) + "/server/vornakel-server";

// The program with these arguments, its standard output or error (`stream`) read through a pipe.
struct Spawned {
    pid_t pid = 0;
    int out = -1;

    // Only the chosen stream goes into the pipe; the child's other streams stay those of the test
    // program.
    Spawned(std::vector<std::string> args, int stream) {
        args.insert(args.begin(), kProgram);
        // The pointers refer to the strings in args, so args must not change from here until the
        // spawn has returned. The null pointer at the end marks where the list stops.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], stream);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        EXPECT_EQ(posix_spawn(&pid, kProgram.c_str(), &actions, nullptr, argv.data(), environ), 0) << kProgram;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its write end. While it stayed open, the pipe would never report
        // its end and rest() would wait forever.
        close(fds[1]);
        out = fds[0];
    }
    // Releases the pipe only. The process itself is collected by wait(), which the test has to
    // call.
    ~Spawned() { close(out); }

    // Reads byte by byte so that nothing after the newline is taken from the next call. At the end
    // of the stream it returns what it has, possibly an empty text.
    std::string line() {
        std::string text;
        char c = 0;
        while (read(out, &c, 1) == 1 && c != '\n') text.push_back(c);
        return text;
    }
    std::string rest() {
        std::string text;
        char buffer[4096];
        ssize_t n;
        while ((n = read(out, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }
    // The exit status, or -1 when it did not exit normally.
    int wait() {
        int status = 0;
        // Good for one call per process: once collected, the child is gone and a second waitpid
        // would return -1.
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

void writeKeySwitches(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the server is started.
    std::ofstream(dataDir / "switches.json") << R"({"login_key": ")" << kLoginKey << "\"}";
}

TEST(ServerExecutable, AnswersAndStopsOnSignal) {
    std::filesystem::path dir = freshFolder();
    writeKeySwitches(dir / "data");
    // Port 0 lets the system pick a free port, which the test then learns from the first line of
    // output. Waiting for that line also ensures that the server is listening before the request
    // is sent.
    Spawned server({"--port", "0", "--data-dir", (dir / "data").string()}, STDERR_FILENO);

    // The first line names the address it listens on.
    std::string line = server.line();
    const std::string marker = "listening on http://127.0.0.1:";
    std::size_t at = line.find(marker);
    ASSERT_NE(at, std::string::npos) << line;
    // stoi stops at the first character that is not a digit, so text after the port does no harm.
    int port = std::stoi(line.substr(at + marker.size()));

    httplib::Client client("127.0.0.1", port);
    auto r = client.Get((std::string(kPrefix) + "api/statistic/gettime/?token=t&").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_TRUE(Json::parse(r->body)["time"].is_number_integer());

    // The request line is logged without its fields.
    std::string rest = server.line();
    EXPECT_NE(rest.find("GET /gameapi/app2/vornakel/api/statistic/gettime/ 200"), std::string::npos) << rest;
    EXPECT_EQ(rest.find("token"), std::string::npos) << rest;

    ASSERT_EQ(kill(server.pid, SIGTERM), 0);
    // A process ended by the signal itself would give -1 here, so 0 shows that the server caught
    // it and exited normally.
    EXPECT_EQ(server.wait(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "server.db"));
    std::filesystem::remove_all(dir);
}

TEST(ServerExecutable, RefusesToStartWithoutTheLoginKey) {
    std::filesystem::path dir = freshFolder();
    Spawned server({"--port", "0", "--data-dir", (dir / "data").string()}, STDERR_FILENO);
    std::string said = server.rest();
    EXPECT_EQ(server.wait(), 1);
    EXPECT_NE(said.find("no login key"), std::string::npos) << said;
    EXPECT_EQ(said.find("listening"), std::string::npos) << said;
    // The refusal has to come before the database is created.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "server.db"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "switches.json"));  // written for the operator to fill in
    std::filesystem::remove_all(dir);
}

TEST(ServerExecutable, HelpVersionAndBadArguments) {
    struct Case {
        std::vector<std::string> args;
        // Only this stream is captured, so a message printed to the other one counts as missing.
        int stream;
        int status;
        std::string said;  // a part of what it prints
    };
    // Bad arguments exit with 2, unlike the 1 for a missing login key. --version wins even next to
    // a data folder that does not exist, and 70000 lies above the highest port, 65535.
    const std::vector<Case> cases = {
        {{"--help"}, STDOUT_FILENO, 0, "Usage: vornakel-server --data-dir DIR"},
        {{"-h"}, STDOUT_FILENO, 0, "--switches FILE"},
        {{"--version"}, STDOUT_FILENO, 0, "vornakel-server "},
        {{"--data-dir", "/nonexistent", "--version"}, STDOUT_FILENO, 0, "vornakel-server "},
        {{}, STDERR_FILENO, 2, "--data-dir is required"},
        {{"--port", "70000", "--data-dir", "d"}, STDERR_FILENO, 2, "--port needs a number"},
        {{"--port"}, STDERR_FILENO, 2, "--port needs a value"},
        {{"--frobnicate"}, STDERR_FILENO, 2, "unknown option \"--frobnicate\""},
    };
    for (const auto& c : cases) {
        Spawned program(c.args, c.stream);
        // Read before waiting: a child with more output than the pipe holds would block on writing
        // while the parent waited for its exit.
        std::string said = program.rest();
        EXPECT_EQ(program.wait(), c.status) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
    Spawned version({"--version"}, STDOUT_FILENO);
    std::string line = version.rest();
    version.wait();
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
}

}  // namespace
}  // namespace servertest
