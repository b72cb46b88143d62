/*
 * Passes argument lists to parseCommandLine and checks the values it returns, the defaults for an
 * empty list, and the CommandLineError for bad input.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, ReadsEveryFlag)
{
    CommandLine line = parseCommandLine({"--headless", "--fast", "--seconds", "600", "--frame-step", "0.5",
                                         "--script", "a.txt", "--seed", "42", "--data-dir", "/tmp/x",
                                         "--resources", "/opt/res", "--server", "http://127.0.0.1:8020",
                                         "--set", "a=b=c", "--set", "k="});
    EXPECT_TRUE(line.headless);
    EXPECT_TRUE(line.fast);
    EXPECT_EQ(line.seconds, 600.0);
    EXPECT_EQ(line.frameStep, 0.5);
    EXPECT_EQ(line.scriptPath, "a.txt");
    EXPECT_EQ(line.seed, 42u);
    EXPECT_EQ(line.dataDir, "/tmp/x");
    EXPECT_EQ(line.resourcesDir, "/opt/res");
    EXPECT_EQ(line.server, "http://127.0.0.1:8020");
    ASSERT_EQ(line.overrides.size(), 2u);
    // The split is at the first "=", so "a=b=c" gives the name "a" and the value "b=c".
    EXPECT_EQ(line.overrides[0], (std::pair<std::string, std::string>{"a", "b=c"}));
    // An empty value is allowed, unlike the empty name in "=v", which is refused below.
    EXPECT_EQ(line.overrides[1], (std::pair<std::string, std::string>{"k", ""}));
}

TEST(CommandLine, DefaultsRunForeverAtSixtyFrames)
{
    CommandLine line = parseCommandLine({});
    // Without the flag, seconds holds no value at all, which differs from zero; an explicit 0 is
    // refused.
    EXPECT_FALSE(line.seconds);
    EXPECT_DOUBLE_EQ(line.frameStep, 1.0 / 60.0);
    EXPECT_FALSE(line.headless);
}

TEST(CommandLine, RefusesBadInput)
{
    // A flag with its value missing, a value of the wrong form or out of range, and an unknown
    // flag all have to throw.
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds"}, {"--seconds", "abc"}, {"--seconds", "0"}, {"--seconds", "-3"}, {"--seconds", "inf"},
        {"--frame-step", "1x"}, {"--seed", "-1"}, {"--set", "novalue"}, {"--set", "=v"}, {"--bogus"},
        {"--resources"},
    };
    for (const auto& args : bad)
        EXPECT_THROW(parseCommandLine(args), CommandLineError) << args[0] << (args.size() > 1 ? " " + args[1] : "");
}
