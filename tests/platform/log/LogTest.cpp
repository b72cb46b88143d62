/*
 * Sends messages through the platform logger and compares what arrives in a file on disk and in a
 * LogCapture hook. The fixture picks a separate folder path per test, switches stderr output off
 * and afterwards undoes process-wide state: the open file, the registered secrets and the stderr
 * switch. Where a test checks the file, it reads it back while the log is still open, so a line
 * has to be readable as soon as the log call returns. Masking, escaping and cutting are compared
 * with exact expected text.
 */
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
        // The process id and the test name keep parallel processes and neighbouring tests apart.
        // The folder is only named here, not created, so openLogFile has to create missing parents
        // itself, two levels of them in the first test.
        dir_ = fs::temp_directory_path() / ("vk-log-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        platform::setLogToStderr(false);
    }
    void TearDown() override {
        // File, secrets and stderr switch belong to the process, so a setting left behind would
        // carry over into the next test.
        platform::closeLogFile();
        platform::clearLogSecrets();
        platform::setLogToStderr(true);
        fs::remove_all(dir_);
    }
    static std::vector<std::string> fileLines(const fs::path& file) {
        // A file that cannot be opened gives an empty list, so a missing log shows up as a failed
        // size check.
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
    // The first secret is the opening half of the second. Masking the shorter one first would
    // leave *** followed by the rest of the long key.
    platform::addLogSecret("9f0471ab7bb2148c");
    platform::addLogSecret("9f77cac24bb96de4cdd0c962b4b636ba");  // contains the first: masked whole
    platform::addLogSecret("");
    platform::LogCapture capture;
    platform::logError("key=9f77cac24bb96de4cdd0c962b4b636ba twice 9f0471ab7bb2148c!");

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
                // The message ends in 200 copies of a letter chosen by the thread number, a for
                // thread 0 up to f for thread 5. A line mixed from two threads would hold two
                // letters or have a wrong length.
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
    // The back-reference asks for 199 more copies of the captured letter, 200 with the first. The
    // pattern takes one-digit thread numbers and letters up to f, so raising kThreads above 6
    // means changing it too.
    const std::regex whole(R"(.* INFO thread (\d) line \d+ ([a-f])\2{199})");
    std::smatch m;
    for (const std::string& line : lines) {
        ASSERT_TRUE(std::regex_match(line, m, whole)) << line;
        EXPECT_EQ(m[2].str()[0], static_cast<char>('a' + std::stoi(m[1].str())));
    }
}

TEST_F(LogTest, OutsideTextCannotForgeALineOrReachTheTerminalAsControls) {
    const fs::path file = dir_ / "f.log";
    platform::openLogFile(file);
    platform::LogCapture capture;
    // Holds a line break followed by a believable stamped line, two terminal escape sequences and
    // a C1 control in UTF-8 (c2 9b). The literal is split before 31m because a hex escape takes in
    // all hex digits after it and would swallow the 31.
    const std::string answer =
        "{\"code\":0}\r\n2026-01-01T00:00:00.000Z ERROR forged: save deleted by server\x1b[2J\x1b[H\xc2\x9b" "31m";
    platform::logInfo("onCheckGameVersionSuccess " + answer);

    const auto lines = fileLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with(
        " INFO onCheckGameVersionSuccess {\"code\":0}\\r\\n2026-01-01T00:00:00.000Z ERROR forged: save deleted by "
        "server\\x1B[2J\\x1B[H\\u009B31m"))
        << lines[0];
    EXPECT_EQ(capture.lines().at(0).text.find('\x1b'), std::string::npos);
}

TEST_F(LogTest, LogSafeEscapesControlsAndBadBytesAndKeepsOtherText) {
    // Pairs of input and expected output. The bad bytes are an impossible byte, an overlong form,
    // an encoded surrogate and a character without its last byte, and they are escaped byte by
    // byte. The no-break space U+00A0 is kept, while the C1 controls just below it are not. The
    // explicit length 13 carries the text past its embedded zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"plain ASCII {\"a\": [1, 2]}", "plain ASCII {\"a\": [1, 2]}"},
        {"勇者 获得 金币", "勇者 获得 金币"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {std::string("nul\0bel\a del\x7f", 13), "nul\\x00bel\\x07 del\\x7F"},
        {"c1 \xc2\x85 \xc2\x9f kept \xc2\xa0", "c1 \\u0085 \\u009F kept \xc2\xa0"},
        {"sep \xe2\x80\xa8 \xe2\x80\xa9", "sep \\u2028 \\u2029"},
        {"bad \xff \xc0\xaf \xed\xa0\x80 \xe4\xb8", "bad \\xFF \\xC0\\xAF \\xED\\xA0\\x80 \\xE4\\xB8"},
        {"emoji \xf0\x9f\x98\x80", "emoji \xf0\x9f\x98\x80"},
    };
    for (const auto& [text, safe] : cases) EXPECT_EQ(platform::logSafe(text), safe) << text;

    // The cut falls between whole characters and escapes, and says how much of the original went.
    EXPECT_EQ(platform::logSafe("abcdef", 4), "abcd... [2 more bytes]");
    // Both characters take 3 bytes, so the first would end at byte 5, past the limit of 4. The cut
    // falls back to byte 2, and 8 - 2 = 6 bytes are reported.
    EXPECT_EQ(platform::logSafe("ab勇者", 4), "ab... [6 more bytes]");
    // The escaped newline needs two characters, which would make 5, so it goes whole. The count is
    // of input bytes, hence 1.
    EXPECT_EQ(platform::logSafe("abc\n", 4), "abc... [1 more bytes]");
    EXPECT_EQ(platform::logSafe("abcd", 4), "abcd");
}

TEST_F(LogTest, AHugeLineIsCutToItsStart) {
    const fs::path file = dir_ / "h.log";
    platform::openLogFile(file);
    platform::logInfo("onGetServerTimeSuccess " + std::string(8 * 1024 * 1024, 'x'));
    const auto lines = fileLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" INFO onGetServerTimeSuccess xxx"), std::string::npos);
    // The 23 is the length of the name and space before the run of x. The limit applies to the
    // message without its stamp and level.
    EXPECT_TRUE(lines[0].ends_with("... [" + std::to_string(8 * 1024 * 1024 + 23 - platform::kMaxLogLineBytes) +
                                   " more bytes]"))
        << lines[0].substr(lines[0].size() - 40);
    // Stamp, level and spaces take 30 bytes and the cut note at most 24, so 64 leaves room.
    EXPECT_LT(lines[0].size(), platform::kMaxLogLineBytes + 64);
}

TEST_F(LogTest, CaptureRestoresTheEarlierHook) {
    std::vector<std::string> outer;
    platform::setLogHook([&outer](platform::LogLevel, std::string_view text) { outer.emplace_back(text); });
    {
        // While inner lives it takes the place of the outer hook, which therefore misses this
        // line; its destructor puts the outer hook back.
        platform::LogCapture inner;
        platform::logInfo("inside");
        EXPECT_TRUE(inner.contains("inside"));
    }
    platform::logInfo("after");
    // The hook refers to the local vector outer and TearDown does not reset hooks, so it has to be
    // removed before the test returns.
    platform::setLogHook(nullptr);
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
}

TEST_F(LogTest, UnopenableFileIsNamedInTheError) {
    // A regular file stands where a folder is needed, so the path below it cannot be created, even
    // by root.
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
