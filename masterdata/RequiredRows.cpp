/*
 * Confirms that the windows and table rows listed below are present in the loaded master data. The
 * windows are checked first, then the rows, in table order, and the first gap ends the check with
 * a StartupCheckError, so later gaps show up only after that one is filled.
 */
#include "masterdata/RequiredRows.h"

#include <string>

#include "core/StartupChecks.h"
#include "masterdata/MasterManager.h"

namespace {

struct RequiredWindow {
    const char* name;
    const char* role;
};

// The windows start-up opens by itself.
constexpr RequiredWindow kWindows[] = {
    {"UINotice", "the toast window, opened at start"},
    {"UIStart", "the start window, which leads into the game"},
    {"UIVersion", "the forced-update window"},
    {"UILobby", "the lobby, opened when the game scene loads"},
};

struct RequiredRow {
    const char* file;
    int id;
    const char* role;
    // Each table is a different member of MasterManager, so the row brings its own lookup. The
    // lambdas capture nothing and therefore convert to plain function pointers, which lets the
    // list stay constexpr.
    bool (*present)(const MasterManager&, int);
};

constexpr RequiredRow kRows[] = {
    {"Config/MstLevelConfig", 1, "the level band of a new player: hero health, attack, armour and experience",
     [](const MasterManager& m, int id) { return m.MstLevelDict.contains(id); }},
    {"Config/MstMapConfig", 1, "the first map, where a new player fights and the map rules fall back",
     [](const MasterManager& m, int id) { return m.MstMapDict.contains(id); }},
    {"Config/MstParamConfig", 1, "the global parameter row",
     [](const MasterManager& m, int id) { return m.MstParamDict.contains(id); }},
};

}  // namespace

void checkRequiredRows(const MasterManager& master) {
    for (const RequiredWindow& window : kWindows)
        if (!master.GetUIConfig(window.name))
            throw StartupCheckError("Config/GameUIConfig", std::string("key \"") + window.name + "\"",
                                    std::string("missing (") + window.role + ")");
    // Without map row 1, for example, the error names "Config/MstMapConfig", "row id 1" and
    // "missing (" followed by the role text.
    for (const RequiredRow& row : kRows)
        if (!row.present(master, row.id))
            throw StartupCheckError(row.file, "row id " + std::to_string(row.id),
                                    std::string("missing (") + row.role + ")");
}
