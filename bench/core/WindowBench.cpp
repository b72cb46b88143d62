// Opening and closing a window of 200 widgets, and filling a list of 1,000 cells.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/CoreComponents.h"
#include "core/UIManager.h"
#include "core/UIWrapGroup.h"
#include "core/UIConfig.h"
#include "platform/widgets/Widgets.h"

namespace {

// Each benchmark builds a Setup, which writes small JSON templates into a temporary folder named
// after the process, points the resources there and creates an engine with the UI layers. One
// benchmark opens and closes a window through UIManager, the other sorts cells and hands them to a
// UIWrapGroup. Both end each iteration with a zero-length engine frame inside the measured time,
// so work left to the frame is counted as well.
struct Setup {
    std::filesystem::path root;
    std::unique_ptr<engine::Engine> eng;
    UIConfig row;

    Setup() {
        root = std::filesystem::temp_directory_path() / ("vk-core-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Prefabs/UI/WrapGroup");
        std::string widgets;
        for (int i = 0; i < 200; ++i) {
            if (i) widgets += ",";
            // Even numbers become texts and odd ones images with a button, 100 of each.
            widgets += R"({"name": "W)" + std::to_string(i) + R"(", "rect": {"size": [40, 40]}, "components": [)" +
                       (i % 2 ? R"({"type": "Image"}, {"type": "UIScaleButton"})" : R"({"type": "Text", "text": "文字"})") + "]}";
        }
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // a template is loaded from it.
        std::ofstream(root / "Prefabs/UI/UIBig.json")
            << R"({"name": "UIBig", "rect": {}, "children": [{"name": "ContentRoot", "rect": {}, "children": [)" << widgets << "]}]}";
        std::ofstream(root / "Prefabs/UI/WrapGroup/BenchCell.json")
            << R"({"name": "BenchCell", "rect": {"size": [200, 100]}, "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]})";
        engine::Resources::setRoot(root);
        engine::registerWidgets();
        registerCoreComponents();
        UIManager::registerView<UIBaseView>("UIBigView");
        row.name = "UIBig";
        row.layer = "NormalLayer";
        row.view = "UIBigView";
        row.prefab_path = "Prefabs/UI/UIBig";
        // Names other than the one window yield null. The lambda holds this Setup's address, so
        // lookups are valid only during its lifetime; the next Setup replaces it.
        UIManager::configLookup() = [this](const std::string& name) { return name == row.name ? &row : nullptr; };
        eng = std::make_unique<engine::Engine>();
        auto uiRoot = eng->createObject("UIRoot", nullptr, true);
        for (const char* layer : {"SceneLayer", "BackgroudLayer", "NormalLayer", "BattleLayer", "InfoLayer", "TipLayer", "TopLayer"})
            eng->createObject(layer, uiRoot, true);
        engine::Debug::addLogListener([](const std::string&, const std::string&, engine::LogType) {});
    }
    ~Setup() {
        // The engine is destroyed before the folder its templates came from is deleted.
        eng.reset();
        std::filesystem::remove_all(root);
    }
};

void BM_OpenCloseWindowOf200Widgets(benchmark::State& state) {
    Setup s;
    UIManager& ui = UIManager::Instance();
    engine::Resources::loadTemplate("Prefabs/UI/UIBig");  // the cache is warm in a running game
    for (auto _ : state) {
        ui.OpenUI("UIBig");
        ui.CloseUI("UIBig");
        s.eng->runFrame(0.0);
    }
}
BENCHMARK(BM_OpenCloseWindowOf200Widgets)->Unit(benchmark::kMicrosecond);

class BenchCell : public WrapGroupCell {
public:
    int id;
    explicit BenchCell(int i) : id(i) { path = "Prefabs/UI/WrapGroup/BenchCell"; }
    // Never reports equality, so ids within a list must be distinct, and the cast requires that
    // all cells compared are BenchCells.
    int RealCompareTo(const WrapGroupCell& o) const override { return id < static_cast<const BenchCell&>(o).id ? -1 : 1; }
};

void BM_FillListOf1000Cells(benchmark::State& state) {
    Setup s;
    auto parent = s.eng->createObject("List", nullptr, true);
    auto content = s.eng->createObject("Content", parent, true);
    content->addComponent<engine::GridLayoutGroup>();
    // Loaded ahead, so that reading and parsing the template does not fall into the first
    // iteration.
    engine::Resources::loadTemplate("Prefabs/UI/WrapGroup/BenchCell");
    UIWrapGroup group(&parent->transform(), "Content", "");
    for (auto _ : state) {
        std::vector<std::unique_ptr<BenchCell>> cells;
        // Ids run from 1000 down to 1, so the sort has to reverse the whole list. Creating the
        // cells is part of the measured time.
        for (int i = 1000; i > 0; --i) cells.push_back(std::make_unique<BenchCell>(i));
        UIWrapGroup::sortCells(cells);
        group.reset(cells);
        s.eng->runFrame(0.0);
    }
}
BENCHMARK(BM_FillListOf1000Cells)->Unit(benchmark::kMillisecond);

}  // namespace
