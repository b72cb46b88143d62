// vornakel-server run on its own: it answers, and a termination signal stops it cleanly.

#include "ServerFixture.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace servertest {
namespace {

TEST(ServerExecutable, AnswersAndStopsOnSignal) {
    std::filesystem::path dir = freshFolder();
    std::string program = std::string(VORNAKEL_BINARY_DIR) + "/server/vornakel-server";
    std::string dataDir = (dir / "data").string();
    std::vector<std::string> args = {program, "--port", "0", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0) << program;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);

    // The first line names the address it listens on.
    std::string line;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    const std::string marker = "listening on http://127.0.0.1:";
    std::size_t at = line.find(marker);
    ASSERT_NE(at, std::string::npos) << line;
    int port = std::stoi(line.substr(at + marker.size()));

    httplib::Client client("127.0.0.1", port);
    auto r = client.Get((std::string(kPrefix) + "api/statistic/gettime/?token=t&").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_TRUE(Json::parse(r->body)["time"].is_number_integer());

    // The request line is logged without its fields.
    std::string rest;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') rest.push_back(c);
    EXPECT_NE(rest.find("GET /gameapi/app2/vornakel/api/statistic/gettime/ 200"), std::string::npos) << rest;
    EXPECT_EQ(rest.find("token"), std::string::npos) << rest;

    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    close(pipeFds[0]);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "server.db"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace servertest
