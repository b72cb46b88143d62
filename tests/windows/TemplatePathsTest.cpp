// Every window and cell template under resources/Prefabs: it loads, it holds every widget its view's or
// cell's declared table names (of the right kind), and every press it binds names a handler its window or
// cell has.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "WindowWorld.h"
#include "battle/BattleComponents.h"
#include "core/CoreComponents.h"
#include "core/UIWidgetTable.h"
#include "core/UIManager.h"
#include "core/UIConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Template.h"
#include "platform/json/Json.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Widgets.h"
#include "windows/WindowViews.h"

namespace {

// Template paths in these tests are relative to this folder and carry no ".json"; both must be
// added back to reach the file.
const std::filesystem::path kResources = std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so the failure
// shows only when the caller uses the text.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "Prefabs/UI/UIStart" for resources/Prefabs/UI/UIStart.json.
std::vector<std::string> allTemplatePaths() {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kResources / "Prefabs")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::filesystem::path rel = std::filesystem::relative(entry.path(), kResources);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    // Directory iteration has no fixed order; sorting keeps the order of reported failures the
    // same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// Gives each test a fresh engine and window root, the window table read from its JSON file, and a
// record of logged problems. The helpers translate between the three names in use: window name,
// template path and declared widget table.
class TemplatePathsTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> eng;
    std::map<std::string, UIConfig> windows;  // by window name
    // Filled by the log listener and never emptied by it, so a test clears it before each build to
    // tie messages to one template.
    std::vector<std::string> errors;
    engine::LogListenerId listener = 0;

    // Registrations come before anything is built, and the config lookup and log listener are in
    // place before the window root starts up, so lookups made and problems logged there reach this
    // fixture.
    void SetUp() override {
        engine::Resources::setRoot(kResources);
        engine::registerWidgets();
        registerCoreComponents();
        registerBattleComponents();
        registerWindowViews();
        const platform::JsonValue rows = platform::parseJson(readFile(kResources / "Config/GameUIConfig.json"));
        for (const platform::JsonValue& r : rows.elements()) {
            UIConfig row;
            row.name = r["name"].asString();
            row.layer = r["layer"].asString();
            row.view = r["view"].asString();
            row.prefab_path = r["prefab_path"].asString();
            // If two rows share a name, the later one replaces the earlier.
            windows[row.name] = row;
        }
        // The lookup returns pointers into the map, which stay valid because the rows do not
        // change after this setup. It captures the fixture, so it must be cleared before the
        // fixture goes away.
        UIManager::configLookup() = [this](const std::string& name) -> const UIConfig* {
            auto it = windows.find(name);
            return it == windows.end() ? nullptr : &it->second;
        };
        listener = engine::Debug::addLogListener([this](const std::string& m, const std::string&, engine::LogType t) {
            // Plain log lines are ignored; every other type, warnings included, counts as a
            // problem.
            if (t != engine::LogType::Log) errors.push_back(m);
        });
        eng = std::make_unique<engine::Engine>();
        windowtest::createWindowRoot(*eng);
    }

    void TearDown() override {
        // The engine goes first, while the listener and lookup still work, so that whatever its
        // destruction logs or looks up finds them. Both hold a pointer to this fixture and are
        // then removed.
        eng.reset();
        engine::Debug::removeLogListener(listener);
        UIManager::configLookup() = {};
    }

    // If several windows share a template, the first in name order is returned. Null means that
    // the template is not a window's.
    const UIConfig* windowOf(const std::string& templatePath) const {
        for (const auto& [name, row] : windows)
            if (row.prefab_path == templatePath) return &row;
        return nullptr;
    }

    // The template a declared table belongs to.
    std::string templateOf(const DeclaredWidgetTable& table) const {
        // A cell table is named by its template path, while a window table is named by its window
        // and needs the window table to find the path. An unknown window gives an empty string.
        if (table.kind == DeclaredWidgetTable::Kind::Cell) return table.name;
        auto it = windows.find(table.name);
        return it == windows.end() ? std::string() : it->second.prefab_path;
    }

    const DeclaredWidgetTable* declaredFor(const std::string& templatePath) const {
        for (const DeclaredWidgetTable* table : declaredWidgetTables())
            if (templateOf(*table) == templatePath) return table;
        return nullptr;
    }

    // Builds the template as the game would: a window through the window manager with its view on it,
    // a cell on its own (its presses are bound in code, never by the template). Null (with a failure)
    // when that does not work.
    engine::GameObject* build(const std::string& templatePath) {
        // The window's view must be registered before opening, which is checked first so that the
        // failure names the missing view and not just a window that did not open.
        if (const UIConfig* window = windowOf(templatePath)) {
            if (!UIManager::hasView(window->view)) {
                ADD_FAILURE() << templatePath << ": view " << window->view << " is not registered";
                return nullptr;
            }
            UIManager::Instance().OpenUI(window->name);
            UIBaseView* view = UIManager::Instance().getUIView(window->name);
            if (!view) ADD_FAILURE() << templatePath << ": window " << window->name << " did not open";
            return view ? &view->gameObject() : nullptr;
        }
        engine::GameObject* cell = eng->instantiate(templatePath);
        if (!cell) ADD_FAILURE() << templatePath << ": no such template";
        return cell;
    }
};

TEST_F(TemplatePathsTest, EveryTemplateUnderPrefabsParses) {
    const std::vector<std::string> paths = allTemplatePaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Catching inside the loop lets one broken template be reported without hiding the ones
        // after it.
        try {
            engine::Template::parse(readFile(kResources / (path + ".json")), path);
        } catch (const engine::TemplateError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(TemplatePathsTest, EveryDeclaredWidgetAndBoundPressIsInItsTemplate) {
    ASSERT_FALSE(declaredWidgetTables().empty());
    for (const DeclaredWidgetTable* table : declaredWidgetTables()) {
        const std::string templatePath = templateOf(*table);
        SCOPED_TRACE(table->name);
        // An empty path means that a window table names no known window. This ends the whole test,
        // whereas the later problems are recorded and the loop goes on.
        ASSERT_FALSE(templatePath.empty()) << table->name << " is no window of the window table";
        errors.clear();
        engine::GameObject* root = build(templatePath);
        // build() has already recorded the failure, so this table is simply passed over.
        if (!root) continue;
        for (const DeclaredWidget& w : table->widgets) {
            engine::GameObject* found = root->find(w.path);
            if (!found) {
                ADD_FAILURE() << templatePath << " has no " << w.path;
                continue;
            }
            EXPECT_TRUE(w.fits(*found)) << templatePath << ": " << w.path
                                        << " is not the kind of widget its table says";
            // The label must be a child named "Text" of the widget itself: for a widget at
            // "LoginBtn" that is "LoginBtn/Text".
            if (w.labelled) {
                EXPECT_NE(found->find("Text"), nullptr) << templatePath << " has no " << w.path << "/Text";
            }
            auto* button = found->getComponent<engine::Button>();
            // A press that the table marks as bound in code must have no binding in the template
            // as well, or one click would have two handlers.
            if (w.pressed && button) {
                EXPECT_FALSE(button->clickBinding()) << templatePath << ": " << w.path << " is bound twice";
            }
        }
        // Covers the other direction: whatever presses the template does bind must name a handler
        // found on the built object.
        for (const std::string& problem : engine::checkHandlerBindings(*root))
            ADD_FAILURE() << templatePath << ": " << problem;
        // A view or cell logs an error for any widget it misses.
        for (const std::string& e : errors) ADD_FAILURE() << templatePath << ": " << e;
    }
}

TEST_F(TemplatePathsTest, EveryWindowWithATemplateHasItsViewAndTable) {
    for (const auto& [name, row] : windows) {
        if (!std::filesystem::exists(kResources / (row.prefab_path + ".json"))) continue;  // not built yet
        EXPECT_TRUE(UIManager::hasView(row.view)) << name << ": view " << row.view << " is not registered";
        // A window without widgets of its own (a placeholder) opens cleanly instead.
        if (declaredFor(row.prefab_path)) continue;
        // Only windows without a declared table get here, since the others are built and checked
        // by the test above. For these, opening without a logged problem is the whole check.
        errors.clear();
        if (!build(row.prefab_path)) continue;
        for (const std::string& e : errors) ADD_FAILURE() << row.prefab_path << ": " << e;
    }
}

TEST_F(TemplatePathsTest, EveryCellTemplateHasItsTable) {
    for (const std::string& path : allTemplatePaths()) {
        // rfind with start position 0 can match only at the beginning, so this keeps just the
        // paths that start with the folder name.
        if (path.rfind("Prefabs/UI/WrapGroup/", 0) != 0) continue;
        if (path == "Prefabs/UI/WrapGroup/SpecialTips") continue;  // a toast, made by the toast window
        EXPECT_NE(declaredFor(path), nullptr) << path << ": no cell declares its widgets";
    }
}

TEST_F(TemplatePathsTest, ABrokenPathOrBindingIsCaught) {
    // The checks themselves: a missing path and a press bound to a handler the view lacks.
    auto t = engine::Template::parse(
        R"({"name": "W", "children": [{"name": "Btn", "components": [{"type": "Button", "onClick": {"handler": "onNothing"}}]}]})",
        "test W");
    engine::GameObject* w = eng->instantiate(*t);
    // Btn sits directly under the root W, so a path through ContentRoot must find nothing.
    EXPECT_EQ(w->find("ContentRoot/Btn"), nullptr);
    // The object is built without any view, so nothing on it offers onNothing and the check has to
    // report at least one problem.
    EXPECT_FALSE(engine::checkHandlerBindings(*w).empty());
}

}  // namespace
