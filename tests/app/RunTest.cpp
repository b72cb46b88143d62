// Runs the real executable the way CI and a player would.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/bigint/BigInteger.h"
#include "platform/crypto/Aes.h"
#include "platform/json/Json.h"
#include "platform/store/Store.h"

namespace {

// exitCode is -1 when the child could not be started or did not exit by itself.
struct RunResult {
    int exitCode;
    std::string output;
};

// Gives each test an empty folder of its own, which serves as the data folder and also holds its
// script.
class RunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep parallel test processes from sharing a save.
        dir_ = std::filesystem::temp_directory_path() /
               ("vornakel-run-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    RunResult run(const std::string& flags) { return runIn(dir_, flags); }

    // Takes the data folder as a parameter so that one test can compare two separate saves. No run
    // length is built in: a test passes --seconds or a script, since a game without either is not
    // told when to end.
    RunResult runIn(const std::filesystem::path& dataDir, const std::string& flags)
    {
        std::string command = std::string(VORNAKEL_EXE) + " --headless --data-dir " + dataDir.string() + " " + flags +
                              " 2>&1";
        RunResult result{-1, {}};
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return result;
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            result.output.append(buffer, n);
        // The loop above has read up to the end of the output, so the child is not held up by a
        // full pipe when its status is awaited.
        int status = ::pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    // The file name is fixed, so a second call in the same test replaces the first script. The
    // returned path is meant to be pasted after --script.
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
    // Only the start of the number is matched, so the log may print the seconds with decimals.
    EXPECT_NE(result.output.find("stopped after 3"), std::string::npos) << result.output;
    EXPECT_TRUE(std::filesystem::exists(dir_ / "logs" / "vornakel.log"));
}

TEST_F(RunTest, ScriptThatWaitsEndsCleanly)
{
    // No --seconds is given: the end of the script has to end the run, with status 0.
    RunResult result = run("--fast --script " + writeScript("# nothing to press\nwait 1.5\n"));
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST_F(RunTest, ScriptWithAMissingPathFails)
{
    // The wait succeeds first, so the failure comes from the click, and the output has to name the
    // path that was not found.
    RunResult result = run("--fast --script " + writeScript("wait 0.5\nclick UINowhere/ContentRoot/Btn\n"));
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("UINowhere/ContentRoot/Btn"), std::string::npos) << result.output;
}

TEST_F(RunTest, BadFlagsAndBadSettingsStopStartUp)
{
    // Arguments that cannot be parsed give status 2. An unknown setting or a bad script is well
    // formed as an argument and gives status 1.
    EXPECT_EQ(run("--seconds soon").exitCode, 2);
    RunResult unknownSetting = run("--fast --seconds 1 --set NoSuchSetting=1");
    EXPECT_EQ(unknownSetting.exitCode, 1);
    EXPECT_NE(unknownSetting.output.find("NoSuchSetting"), std::string::npos) << unknownSetting.output;
    RunResult badScript = run("--fast --script " + writeScript("dance\n"));
    EXPECT_EQ(badScript.exitCode, 1);
    EXPECT_NE(badScript.output.find("line 1"), std::string::npos) << badScript.output;
}

namespace {

// The player record of a data folder's save, deciphered the way the game stores it.
platform::JsonValue savedPlayer(const std::filesystem::path& dataDir)
{
    // The store is opened after the child has ended. The helper throws instead of asserting
    // because it returns a value; the test framework reports the exception as a failure.
    platform::Store store(dataDir / "vornakel.db");
    auto saved = store.load("r4zi896i");
    if (saved.status != platform::LoadStatus::Value)
        throw std::runtime_error("no save: " + saved.error);
    auto text = platform::aesDecryptFromBase64(saved.value, "9f0e3a7c21b84d56e0a9c3f17b2d4e68", "wxyzmnoprstuefgh");
    if (!text)
        throw std::runtime_error("the save does not decipher");
    return platform::parseJsonLenient(*text);
}

// Every stored key that starts with the prefix, with its value.
std::vector<std::pair<std::string, std::string>> storedWithPrefix(const std::filesystem::path& dataDir,
                                                                  const std::string& prefix)
{
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dataDir / "vornakel.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // substr compares the prefix literally, where LIKE would treat "_" and "%" as wildcards.
        // It counts characters while prefix.size() counts bytes, so the prefix has to be ASCII.
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM store WHERE substr(key, 1, ?1) = ?2 ORDER BY key", -1,
                               &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_int(stmt, 1, static_cast<int>(prefix.size()));
            sqlite3_bind_text(stmt, 2, prefix.c_str(), -1, SQLITE_TRANSIENT);
            // The column pointers are valid only until the next step, so each row is copied into
            // strings at once. The value is taken with its byte count, so a zero byte would not
            // cut it short.
            while (sqlite3_step(stmt) == SQLITE_ROW)
                rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                  std::string(static_cast<const char*>(sqlite3_column_blob(stmt, 1)),
                                              static_cast<size_t>(sqlite3_column_bytes(stmt, 1))));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

// Does for text already in hand what savedPlayer does for the live save. Both use the same key and
// vector and have to change together.
platform::JsonValue decipheredPlayer(const std::string& text)
{
    auto plain = platform::aesDecryptFromBase64(text, "9f0e3a7c21b84d56e0a9c3f17b2d4e68", "wxyzmnoprstuefgh");
    if (!plain)
        throw std::runtime_error("the text does not decipher");
    return platform::parseJsonLenient(*plain);
}

// Position of each text in the output, in the order given; npos marks the first one missing or out of order.
size_t firstOutOfOrder(const std::string& output, const std::vector<std::string>& steps)
{
    // The search resumes where the last match began. For the output "A B" and the steps B, A, B is
    // found at 2, A is not found from there on, and the result is 1.
    size_t at = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        at = output.find(steps[i], at);
        if (at == std::string::npos)
            return i;
    }
    return std::string::npos;
}

}  // namespace

TEST_F(RunTest, NewPlayerLeftAloneForTenMinutesProgressesAndIsSaved)
{
    RunResult result = run("--fast --seconds 600 --seed 11");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // The list follows the start-up from launch to lobby, then the end of the run, so a step
    // logged too early fails like a missing one.
    const std::vector<std::string> steps = {
        "GameLaunch init",         "MasterManager init",  "DataManager init",      "onCheckGameVersionSuccess",
        "StartGame",               "GameManager init",    "onGetGameInfoSuccess",  "onGetAdInfoSuccess",
        "onGetServerTimeSuccess",  "idle player pressed the start button",        "LobbyScene onComplete",
        "PlayerModule init",       "stopped after 600",
    };
    size_t missing = firstOutOfOrder(result.output, steps);
    // missing is npos when all is well, so the message checks it against the size before using it
    // as an index.
    EXPECT_EQ(missing, std::string::npos) << "step \"" << (missing < steps.size() ? steps[missing] : "")
                                          << "\" missing or out of order\n" << result.output;

    // The log shows only that the steps ran; the save shows that an untouched game also made
    // progress and stored it.
    platform::JsonValue player = savedPlayer(dir_);
    EXPECT_GT(player.getInt("level"), 1);
    EXPECT_GT(player.getInt("history_kill_monster"), 0);
    // coin is kept as decimal text and may outgrow a 64-bit number, so it is compared as a
    // BigInteger.
    EXPECT_GT(BigInteger::parse(player.getString("coin")), BigInteger(0));
}

TEST_F(RunTest, GmNewSaveKeepsTheReplacedPlayersSaveAside)
{
    // The companion server turns the GM window on.
    std::filesystem::create_directories(dir_ / "server");
    // Written before the first run, so the server finds this file instead of creating the default
    // one. Switches not named here keep their defaults.
    std::ofstream(dir_ / "server" / "switches.json") << R"({"game_info": {"is_gm": 1}})";
    // The forty seconds give the first player an online time that tells the two saves apart. The
    // last wait leaves the new player a moment to be saved but keeps its time short.
    const std::string script = writeScript("click UIStart/ContentRoot/StartGameBtn\n"
                                           "wait 0.5\n"
                                           "click UIOffline/ContentRoot/ConfirmBtn\n"
                                           "wait 40\n"
                                           "click UILobby/ContentRoot/TopPanel/OpenGmBtn\n"
                                           "wait 0.5\n"
                                           "click UIGm/ContentRoot/TestBtn4\n"
                                           "wait 2\n");
    RunResult result = run("--fast --seed 5 --script " + script);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    // The dot at the end of the prefix leaves out the live save, whose key is the part before it.
    const auto kept = storedWithPrefix(dir_, "r4zi896i.replaced.");
    ASSERT_EQ(kept.size(), 1u) << result.output;
    // The log has to name the exact key, so that the replaced save can be found again.
    EXPECT_NE(result.output.find("kept under \"" + kept[0].first + "\""), std::string::npos) << result.output;
    // The kept text is the player of the forty seconds before the press; the save is the new player.
    const platform::JsonValue old = decipheredPlayer(kept[0].second);
    EXPECT_GE(old.getInt("history_online_time"), 40);
    EXPECT_GT(BigInteger::parse(old.getString("coin")), BigInteger(0));
    const platform::JsonValue now = savedPlayer(dir_);
    // The new player has lived about two seconds, so 10 leaves room, while the old one with 40 or
    // more could not pass.
    EXPECT_LT(now.getInt("history_online_time"), 10);
}

// Error lines of a run's output other than the first run's "load json error json is null".
std::vector<std::string> unexpectedErrors(const std::string& output)
{
    std::vector<std::string> errors;
    size_t at = 0;
    while (at < output.size()) {
        // A last line without a newline runs to the end of the text; at then moves past the size
        // and the loop ends.
        size_t end = output.find('\n', at);
        if (end == std::string::npos)
            end = output.size();
        std::string line = output.substr(at, end - at);
        // The excepted message is logged when there is no save to load yet, as in the fresh
        // folders these tests use.
        if (line.find(" ERROR ") != std::string::npos && line.find("load json error json is null") == std::string::npos)
            errors.push_back(line);
        at = end + 1;
    }
    return errors;
}

TEST_F(RunTest, TheHostedSceneBattleFightsBehindTheLobbyAndPaysOnTopOfTheDuel)
{
    // Two data folders keep the saves apart. Seed and length are the same in both runs, so the
    // BattleScene setting is the only difference.
    std::filesystem::create_directories(dir_ / "off");
    std::filesystem::create_directories(dir_ / "on");
    RunResult off = runIn(dir_ / "off", "--fast --seconds 600 --seed 5");
    RunResult on = runIn(dir_ / "on", "--fast --seconds 600 --seed 5 --set BattleScene=true");
    ASSERT_EQ(off.exitCode, 0) << off.output;
    ASSERT_EQ(on.exitCode, 0) << on.output;
    // The run without the setting must not start the battle module, or the comparison of the two
    // saves would mean nothing.
    EXPECT_EQ(off.output.find("BattleModule init"), std::string::npos);
    EXPECT_EQ(firstOutOfOrder(on.output, {"LobbyScene onComplete", "BattleModule init", "stopped after 600"}),
              std::string::npos) << on.output;
    EXPECT_EQ(unexpectedErrors(on.output), std::vector<std::string>{});

    platform::JsonValue alone = savedPlayer(dir_ / "off");
    platform::JsonValue hosted = savedPlayer(dir_ / "on");
    // The hosted battle has to add to the duel's kills and coins, so both must be strictly
    // greater, not merely equal.
    EXPECT_GT(hosted.getInt("history_kill_monster"), alone.getInt("history_kill_monster"));
    EXPECT_GT(BigInteger::parse(hosted.getString("coin")), BigInteger::parse(alone.getString("coin")));
    // These figures are printed for the reader of the test output and decide nothing.
    std::cout << "600 s: kills " << alone.getInt("history_kill_monster") << " alone, "
              << hosted.getInt("history_kill_monster") << " hosted; coins " << alone.getString("coin") << " alone, "
              << hosted.getString("coin") << " hosted\n";
}

TEST_F(RunTest, ABattleTemplateThatDoesNotLoadStopsStartUp)
{
    const std::filesystem::path resources = dir_ / "resources";
    // A real copy is needed because a file is deleted next; through links to folders the deletion
    // would reach the source tree.
    std::filesystem::copy(VORNAKEL_SOURCE_DIR "/resources", resources, std::filesystem::copy_options::recursive);
    // Only this one template goes, so the message has to name it and not some other missing
    // resource.
    std::filesystem::remove(resources / "Prefabs/Game/TextMO.json");
    RunResult result = run("--fast --seconds 5 --resources " + resources.string());
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("the battle template \"Prefabs/Game/TextMO\" does not load"), std::string::npos)
        << result.output;
    // The game has to stop before the lobby, not fail later when the template is first used.
    EXPECT_EQ(result.output.find("LobbyScene onComplete"), std::string::npos);
}

TEST_F(RunTest, MainRoadScriptStartsTheGameAndMovesTheMap)
{
    RunResult result = run("--fast --seed 3 --script " VORNAKEL_SOURCE_DIR "/tests/app/scripts/main_road.script");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("script line 10 done"), std::string::npos) << result.output;
}
