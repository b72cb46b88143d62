/*
 * Feeds script texts to parseAutomationScript and checks the commands it returns, or the line
 * number in the ScriptError it throws.
 */
#include "app/AutomationScript.h"

#include <gtest/gtest.h>

TEST(AutomationScript, ParsesCommandsKeepingTextBlanks)
{
    auto commands = parseAutomationScript(
        "# start the game\n"
        "click UIStart/ContentRoot/StartBtn\n"
        "\n"
        "type UILogin/ContentRoot/Account  张 三 \r\n"
        "wait 2.5\n"
        "expect UILobby/ContentRoot/TopPanel/PlayerCoin 1,200\n"
        "expect UILobby/Empty\n"
        "screenshot out/lobby.png");
    // Eight script lines give six commands, because the comment and the empty line yield none.
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Click);
    EXPECT_EQ(commands[0].path, "UIStart/ContentRoot/StartBtn");
    // Line numbers start at one and count the comment line too.
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].kind, ScriptCommand::Kind::Type);
    // The blank inside the text stays, while those around it and the carriage return are dropped.
    EXPECT_EQ(commands[1].text, "张 三");
    EXPECT_EQ(commands[2].seconds, 2.5);
    EXPECT_EQ(commands[3].text, "1,200");
    EXPECT_EQ(commands[4].text, "");
    EXPECT_EQ(commands[5].kind, ScriptCommand::Kind::Screenshot);
    EXPECT_EQ(commands[5].path, "out/lobby.png");
}

TEST(AutomationScript, NamesTheLineOfABadCommand)
{
    const char* bad[] = {"jump A", "click", "wait", "wait soon", "wait -1", "expect", "screenshot  "};
    for (const char* text : bad) {
        try {
            parseAutomationScript(std::string("wait 1\n") + text);
            // Reached only when nothing was thrown, which is the failure here.
            ADD_FAILURE() << text;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        }
    }
}
