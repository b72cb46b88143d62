// Runs the real executable the way CI and a player would.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

class RunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("vornakel-run-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    RunResult run(const std::string& flags)
    {
        std::string command = std::string(VORNAKEL_EXE) + " --headless --data-dir " + dir_.string() + " " + flags +
                              " 2>&1";
        RunResult result{-1, {}};
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return result;
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            result.output.append(buffer, n);
        int status = ::pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    std::string writeScript(const std::string& text)
    {
        auto path = dir_ / "script.txt";
        std::ofstream(path) << text;
        return path.string();
    }

    std::filesystem::path dir_;
};

}  // namespace

TEST_F(RunTest, RunsGameSecondsAndLogsToTheDataFolder)
{
    RunResult result = run("--fast --seconds 3 --seed 7");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("stopped after 3"), std::string::npos) << result.output;
    EXPECT_TRUE(std::filesystem::exists(dir_ / "logs" / "vornakel.log"));
}

TEST_F(RunTest, ScriptThatWaitsEndsCleanly)
{
    RunResult result = run("--fast --script " + writeScript("# nothing to press\nwait 1.5\n"));
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST_F(RunTest, ScriptWithAMissingPathFails)
{
    RunResult result = run("--fast --script " + writeScript("wait 0.5\nclick UINowhere/ContentRoot/Btn\n"));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("UINowhere/ContentRoot/Btn"), std::string::npos) << result.output;
}

TEST_F(RunTest, BadFlagsAndBadSettingsStopStartUp)
{
    EXPECT_EQ(run("--seconds soon").exitCode, 2);
    RunResult unknownSetting = run("--fast --seconds 1 --set NoSuchSetting=1");
    EXPECT_EQ(unknownSetting.exitCode, 1);
    EXPECT_NE(unknownSetting.output.find("NoSuchSetting"), std::string::npos) << unknownSetting.output;
    RunResult badScript = run("--fast --script " + writeScript("dance\n"));
    EXPECT_EQ(badScript.exitCode, 1);
    EXPECT_NE(badScript.output.find("line 1"), std::string::npos) << badScript.output;
}
