// Fatal data stops the game at start: the process ends with status 1 and one error line names the file and
// the row, key or node, or the setting. Nothing is saved.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/Store.h"

namespace {

namespace fs = std::filesystem;

// The build passes the source folder in, so the tests find the real resources from whatever folder
// they are run in.
const fs::path kResources = fs::path(VORNAKEL_SOURCE_DIR) / "resources";

// Runs the built executable as a child process on a scratch folder, then judges it from outside by
// its exit status, output, log file and save database.
class FatalStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side apart. Clearing the
        // folder first removes what an earlier process with the same id may have left.
        dir_ = fs::temp_directory_path() / ("vornakel-fatal-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A resource folder that is the real one but for one table.
    fs::path resourcesWith(const std::string& table, const std::string& text) {
        // The folder is named after the table, so a test can call this once per table; a second
        // call would fail on links that already exist.
        const fs::path root = dir_ / ("res-" + table);
        fs::create_directories(root / "Config");
        // Config is made as a real folder and filled link by link. Linking it whole would send the
        // altered table into the source tree.
        for (const auto& entry : fs::directory_iterator(kResources))
            if (entry.path().filename() != "Config") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(kResources / "Config"))
            if (entry.path().filename() != table + ".json")
                fs::create_symlink(entry.path(), root / "Config" / entry.path().filename());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // child process reads it.
        std::ofstream(root / "Config" / (table + ".json")) << text;
        return root;
    }

    struct Run {
        int exitCode;
        std::string output;
    };

    // flags is pasted in unquoted, so one string can carry several arguments. The redirection
    // folds the error stream into the captured output.
    Run runExecutable(const fs::path& dataDir, const std::string& flags) {
        const std::string command = std::string(VORNAKEL_EXE) + " --headless --fast --seconds 20 --data-dir " +
                                    dataDir.string() + " " + flags + " 2>&1";
        // -1 stays when the child could not be started, and is also set when it did not exit by
        // itself. A crash is therefore not mistaken for the expected status 1.
        Run run{-1, {}};
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
        // The pipe is read to its end first, so the child can write everything before its status
        // is collected.
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    // The blanks around ERROR pick out the level column of a log line, not the word within a
    // message.
    static std::vector<std::string> errorLines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.find(" ERROR ") != std::string::npos) out.push_back(line);
        return out;
    }

    static std::string fileText(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Every key of the save store.
    static std::vector<std::string> storeKeys(const fs::path& dataDir) {
        std::vector<std::string> keys;
        sqlite3* db = nullptr;
        // Opening read-only does not create the file. A missing database, or one without the
        // table, gives an empty list, so "nothing saved" can be checked either way.
        if (sqlite3_open_v2((dataDir / "vornakel.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT key FROM store ORDER BY key", -1, &stmt, nullptr) == SQLITE_OK)
                while (sqlite3_step(stmt) == SQLITE_ROW)
                    keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            sqlite3_finalize(stmt);
        }
        // The handle is closed even when opening failed, because SQLite may have allocated it all
        // the same.
        sqlite3_close(db);
        return keys;
    }

    fs::path dir_;
};

}  // namespace

TEST_F(FatalStartTest, ABrokenOrEmptiedTableEndsTheRunWithStatusOneAndOneMessage) {
    struct Case {
        std::string table;
        std::string text;
        std::string message;
    };
    // "[]" and "{}" are valid JSON and fail for want of a required row or key. The item row lacks
    // a name, and the sign table is cut off in mid-text.
    const Case cases[] = {
        {"MstMapConfig", "[]", "Config/MstMapConfig: row id 1: missing"},
        {"MstLevelConfig", "{}", "Config/MstLevelConfig: row id 1: missing"},
        {"MstParamConfig", "{}", "Config/MstParamConfig: row id 1: missing"},
        {"GameUIConfig", "[]", "Config/GameUIConfig: key \"UINotice\": missing"},
        {"MstItemConfig", R"([{"id": 1}])", "Config/MstItemConfig: row 0: key \"name\""},
        {"MstSignConfig", "[{", "Config/MstSignConfig: not valid JSON"},
    };
    for (const Case& c : cases) {
        // Each case has its own data folder, so the log and the store hold the traces of that run
        // alone.
        const fs::path data = dir_ / ("data-" + c.table);
        const Run run = runExecutable(data, "--resources " + resourcesWith(c.table, c.text).string());
        EXPECT_EQ(run.exitCode, 1) << c.table << "\n" << run.output;
        const std::vector<std::string> errors = errorLines(fileText(data / "logs" / "vornakel.log"));
        // Exactly one line is required, and the assertion also protects errors[0] below. It ends
        // the whole test, so later cases do not run after it fails.
        ASSERT_EQ(errors.size(), 1u) << c.table << "\n" << run.output;
        EXPECT_NE(errors[0].find(" ERROR start-up stopped: " + c.message), std::string::npos) << errors[0];
        EXPECT_EQ(storeKeys(data), std::vector<std::string>{}) << c.table;
    }
}

TEST_F(FatalStartTest, AnEmptyTableThePartsAllowStillStartsTheGame) {
    const fs::path data = dir_ / "data";
    // The table is the one whose broken text stops the run in the test above; as an empty list it
    // has to pass.
    const Run run = runExecutable(data, "--resources " + resourcesWith("MstSignConfig", "[]").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string log = fileText(data / "logs" / "vornakel.log");
    EXPECT_EQ(log.find("start-up stopped"), std::string::npos) << log;
    // Status 0 alone would not show how far the game came, so the log also has to mention the
    // lobby.
    EXPECT_NE(log.find("LobbyScene onComplete"), std::string::npos) << log;
}

TEST_F(FatalStartTest, AMissingSavePathOrAKeyOfTheWrongLengthStopsTheGameAndTheSaveIsNotJudged) {
    // A first run leaves a good save.
    const Run first = runExecutable(dir_, "--seconds 3");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<std::string> keysBefore = storeKeys(dir_);
    // The baseline has to be exactly this one key, so that an added backup or second save would
    // show up in the comparison below.
    ASSERT_EQ(keysBefore, std::vector<std::string>{"r4zi896i"});
    // The stored text is compared undeciphered, so even a rewrite of the same player in another
    // form would count as a change.
    const std::string saveBefore = platform::Store(dir_ / "vornakel.db").load("r4zi896i").value;

    struct Case {
        std::string flags;
        std::string message;
    };
    // Each key or vector is a wrong length on purpose: 31 characters where 32 are needed, 17 where
    // 16 are, and 16 where 32 are.
    const Case cases[] = {
        {"--set SavePath=", "settings: \"SavePath\": must not be empty"},
        {"--set GameUrlKey1=0123456789abcdef0123456789abcde", "settings: \"GameUrlKey1\": must be 32 bytes, not 31"},
        {"--set GameUrlIv=0123456789abcdef0", "settings: \"GameUrlIv\": must be 16 bytes, not 17"},
        {"--set GameEncryptoKey=0123456789abcdef", "settings: \"GameEncryptoKey\": must be 32 bytes, not 16"},
    };
    // The cases share the first run's folder, because the point is that none of them touches its
    // save.
    for (const Case& c : cases) {
        const Run run = runExecutable(dir_, c.flags);
        EXPECT_EQ(run.exitCode, 1) << c.flags << "\n" << run.output;
        // The captured output belongs to this run alone, while the log file's path is shared with
        // the first run.
        const std::vector<std::string> errors = errorLines(run.output);
        ASSERT_EQ(errors.size(), 1u) << c.flags << "\n" << run.output;
        EXPECT_NE(errors[0].find("start-up stopped: " + c.message), std::string::npos) << errors[0];
        // The stop has to come before this step is logged, not merely before the run ends.
        EXPECT_EQ(run.output.find("DataManager init"), std::string::npos) << c.flags;
        // No backup of a "broken" save, no new save: the store is as the first run left it.
        EXPECT_EQ(storeKeys(dir_), keysBefore) << c.flags;
        EXPECT_EQ(platform::Store(dir_ / "vornakel.db").load("r4zi896i").value, saveBefore) << c.flags;
    }
}
