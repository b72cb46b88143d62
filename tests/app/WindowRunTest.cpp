// The executable in a real window on a private X server.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/frontend/XvfbDisplay.h"

namespace {

// Width and height from a PNG's header chunk; 0 x 0 when the file is not a PNG.
std::pair<unsigned, unsigned> pngSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N')
        return {0, 0};
    auto word = [&](int at) {
        return unsigned(header[at]) << 24 | unsigned(header[at + 1]) << 16 | unsigned(header[at + 2]) << 8 |
               unsigned(header[at + 3]);
    };
    return {word(16), word(20)};
}

}  // namespace

TEST(WindowRun, ScriptTakesAScreenshotOfTheCanvas)
{
    testing_support::XvfbDisplay display;
    if (!display.ok())
        GTEST_SKIP() << display.reason();
    auto dir = std::filesystem::temp_directory_path() / ("vornakel-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "script.txt") << "wait 1\nscreenshot " << (dir / "shot.png").string() << "\n";

    std::string command = std::string(VORNAKEL_EXE) + " --fast --data-dir " + dir.string() + " --script " +
                          (dir / "script.txt").string() + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find("running headless"), std::string::npos) << output;
    EXPECT_EQ(pngSize(dir / "shot.png"), (std::pair<unsigned, unsigned>{720, 1280})) << output;
    std::filesystem::remove_all(dir);
}
