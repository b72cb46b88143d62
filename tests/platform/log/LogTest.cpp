#include "platform/log/Log.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vk-log-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        platform::setLogToStderr(false);
    }
    void TearDown() override {
        platform::closeLogFile();
        platform::clearLogSecrets();
        platform::setLogToStderr(true);
        fs::remove_all(dir_);
    }
    static std::vector<std::string> fileLines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    fs::path dir_;
};

TEST_F(LogTest, LinesReachTheFileWithTheirLevelAndTheHookWithTheirText) {
    const fs::path file = dir_ / "logs" / "vornakel.log";
    platform::openLogFile(file);
    platform::LogCapture capture;
    platform::logInfo("GameLaunch init");
    platform::logError("load json error json is null");

    const auto lines = fileLines(file);
    ASSERT_EQ(lines.size(), 2u);
    const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z INFO GameLaunch init)");
    EXPECT_TRUE(std::regex_match(lines[0], stamped)) << lines[0];
    EXPECT_TRUE(lines[1].ends_with(" ERROR load json error json is null")) << lines[1];

    const auto captured = capture.lines();
    ASSERT_EQ(captured.size(), 2u);
    EXPECT_EQ(captured[0].level, platform::LogLevel::Info);
    EXPECT_EQ(captured[0].text, "GameLaunch init");
    EXPECT_EQ(captured[1].level, platform::LogLevel::Error);
}

TEST_F(LogTest, ReopeningAppendsInsteadOfTruncating) {
    const fs::path file = dir_ / "a.log";
    platform::openLogFile(file);
    platform::logInfo("first run");
    platform::closeLogFile();
    platform::openLogFile(file);
    platform::logInfo("second run");
    EXPECT_EQ(fileLines(file).size(), 2u);
}

TEST_F(LogTest, RegisteredSecretsNeverReachAnyOutput) {
    const fs::path file = dir_ / "s.log";
    platform::openLogFile(file);
    platform::addLogSecret("9f0e3a7c21b84d56");
    platform::addLogSecret("9f0e3a7c21b84d56e0a9c3f17b2d4e68");  // contains the first: masked whole
    platform::addLogSecret("");
    platform::LogCapture capture;
    platform::logError("key=9f0e3a7c21b84d56e0a9c3f17b2d4e68 twice 9f0e3a7c21b84d56!");

    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "key=*** twice ***!");
    const auto lines = fileLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("9f0e"), std::string::npos);
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
    const fs::path file = dir_ / "t.log";
    platform::openLogFile(file);
    constexpr int kThreads = 6;
    constexpr int kLines = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                platform::logInfo("thread " + std::to_string(t) + " line " + std::to_string(i) + " " +
                                  std::string(200, static_cast<char>('a' + t)));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const auto lines = fileLines(file);
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    const std::regex whole(R"(.* INFO thread (\d) line \d+ ([a-f])\2{199})");
    std::smatch m;
    for (const std::string& line : lines) {
        ASSERT_TRUE(std::regex_match(line, m, whole)) << line;
        EXPECT_EQ(m[2].str()[0], static_cast<char>('a' + std::stoi(m[1].str())));
    }
}

TEST_F(LogTest, CaptureRestoresTheEarlierHook) {
    std::vector<std::string> outer;
    platform::setLogHook([&outer](platform::LogLevel, std::string_view text) { outer.emplace_back(text); });
    {
        platform::LogCapture inner;
        platform::logInfo("inside");
        EXPECT_TRUE(inner.contains("inside"));
    }
    platform::logInfo("after");
    platform::setLogHook(nullptr);
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
}

TEST_F(LogTest, UnopenableFileIsNamedInTheError) {
    const fs::path blocker = dir_ / "blocker";
    fs::create_directories(dir_);
    std::ofstream(blocker) << "x";
    try {
        platform::openLogFile(blocker / "vornakel.log");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find((blocker / "vornakel.log").string()), std::string::npos);
    }
}

}  // namespace
