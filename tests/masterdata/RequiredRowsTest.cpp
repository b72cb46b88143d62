// Start-up stops on a table that lacks a row the game reads by a fixed key; every other table may be empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/StartupChecks.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RequiredRows.h"

namespace {

const std::filesystem::path kConfig = std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources";

// Reads the whole file as bytes, and answers nullopt when it cannot be opened, so that a missing
// table is distinct from an empty one. Its signature lets it be passed straight to InitFrom.
std::optional<std::string> realTable(std::string_view path) {
    std::ifstream in(kConfig / (std::string(path) + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real tables, with one of them replaced.
MasterManager::TextSource realTablesWith(const std::string& replaced, const std::string& text) {
    // Captures both strings by value, since the returned function is called after the arguments of
    // this one may be gone. The replacement is wrapped in an optional to give both branches the
    // same type.
    return [replaced, text](std::string_view path) { return path == replaced ? std::optional(text) : realTable(path); };
}

// The message of the required-rows check, empty when it passes.
std::string failureOf(const MasterManager& master) {
    // Only StartupCheckError becomes text; any other exception leaves the helper and fails the
    // test. The empty string therefore stands for a passed check in the comparisons below.
    try {
        checkRequiredRows(master);
    } catch (const StartupCheckError& e) {
        return e.what();
    }
    return {};
}

}  // namespace

TEST(RequiredRows, TheRealTablesHoldThem) {
    MasterManager master;
    master.InitFrom(realTable);
    EXPECT_EQ(failureOf(master), "");
}

TEST(RequiredRows, EachTableEmptiedStopsStartUpOnlyWhenTheGameReadsAFixedRowOfIt) {
    // Maps a table path to the exact message expected when that table is empty. A path not listed
    // here must pass the check even with no rows. An empty GameUIConfig lacks all four required
    // windows, and the message names UINotice, so that one is reported first.
    const std::map<std::string, std::string> fatal = {
        {"Config/GameUIConfig", "Config/GameUIConfig: key \"UINotice\": missing (the toast window, opened at start)"},
        {"Config/MstLevelConfig", "Config/MstLevelConfig: row id 1: missing (the level band of a new player: hero "
                                  "health, attack, armour and experience)"},
        {"Config/MstMapConfig", "Config/MstMapConfig: row id 1: missing (the first map, where a new player fights "
                                "and the map rules fall back)"},
        {"Config/MstParamConfig", "Config/MstParamConfig: row id 1: missing (the global parameter row)"},
    };
    for (const std::string& path : MasterManager::tablePaths()) {
        // A table may be an array or an object at its top level, so both empty forms are tried.
        for (const std::string empty : {"[]", "{}"}) {
            // A new manager for each replacement, so that no rows of the previous round can
            // satisfy the check.
            MasterManager master;
            // Loading an empty table has to succeed: the missing row is reported by
            // checkRequiredRows afterwards, not by the load.
            ASSERT_NO_THROW(master.InitFrom(realTablesWith(path, empty))) << path << " as " << empty;
            auto it = fatal.find(path);
            EXPECT_EQ(failureOf(master), it == fatal.end() ? "" : it->second) << path << " as " << empty;
        }
    }
}

TEST(RequiredRows, EachRequiredRowOrWindowAloneIsNamed) {
    struct Case {
        std::string path;
        std::string text;
        std::string message;
    };
    // A window row without its name; the lambda below puts the name in front.
    const std::string window = R"({"layer": "TopLayer", "view": "UIStartView", "prefab_path": "Prefabs/UI/UIStart"})";
    // Builds a table of window rows that differ only in name. The text starts as "[", of length 1,
    // so the first row gets no comma and later ones do. substr(1) drops the opening brace of the
    // shared row, because the name part brings its own: UIStart gives {"name": "UIStart", "layer":
    // "TopLayer", and so on.
    auto windows = [&](std::initializer_list<const char*> names) {
        std::string text = "[";
        for (const char* name : names)
            text += std::string(text.size() > 1 ? "," : "") + R"({"name": ")" + name + "\", " + window.substr(1);
        return text + "]";
    };
    // The first three cases leave out one window each, and the fourth shows that the four together
    // are enough. The last two show that a row with id 2 does not stand in for id 1, and that id 1
    // is found even when it is not the first row.
    const Case cases[] = {
        {"Config/GameUIConfig", windows({"UINotice", "UIVersion", "UILobby"}),
         "Config/GameUIConfig: key \"UIStart\": missing (the start window, which leads into the game)"},
        {"Config/GameUIConfig", windows({"UINotice", "UIStart", "UILobby"}),
         "Config/GameUIConfig: key \"UIVersion\": missing (the forced-update window)"},
        {"Config/GameUIConfig", windows({"UINotice", "UIStart", "UIVersion"}),
         "Config/GameUIConfig: key \"UILobby\": missing (the lobby, opened when the game scene loads)"},
        {"Config/GameUIConfig", windows({"UINotice", "UIStart", "UIVersion", "UILobby"}), ""},
        // Rows, but not the one the game reads.
        {"Config/MstParamConfig", R"([{"id": 2, "first_reward": []}])",
         "Config/MstParamConfig: row id 1: missing (the global parameter row)"},
        {"Config/MstParamConfig", R"([{"id": 2, "first_reward": []}, {"id": 1, "first_reward": []}])", ""},
    };
    for (const Case& c : cases) {
        MasterManager master;
        ASSERT_NO_THROW(master.InitFrom(realTablesWith(c.path, c.text))) << c.text;
        EXPECT_EQ(failureOf(master), c.message) << c.text;
    }
}
