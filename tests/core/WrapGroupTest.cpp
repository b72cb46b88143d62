/*
 * Checks how UIWrapGroup fills a scrolling grid: it makes an object for each cell from the cell's
 * template, puts it under Content and sizes Content to fit. The list is built from JSON text so
 * that direction and constraint count can vary. The cells stay in the test's own vector while
 * reset fills in their objects, so the tests look at both the cells and Content's children.
 */
#include "CoreFixture.h"

#include "core/UIWrapGroup.h"

namespace {

class NumberCell : public WrapGroupCell {
public:
    int id;
    int created = 0;
    explicit NumberCell(int id_, std::string cell = "NumberCell") : id(id_) { path = "Prefabs/UI/WrapGroup/" + cell; }
    void OnCreateComplete() override {
        WrapGroupCell::OnCreateComplete();
        ++created;
    }
    // The cast is unchecked, so a list being sorted may hold only NumberCell objects. The tests
    // give each cell of a list its own id, so ties do not arise.
    int RealCompareTo(const WrapGroupCell& obj) const override {
        return id < static_cast<const NumberCell&>(obj).id ? -1 : 1;
    }
};

class WrapGroupTest : public CoreFixture {
protected:
    engine::GameObject* window = nullptr;
    void SetUp() override {
        CoreFixture::SetUp();
        // Cells find their template by path: NumberCell has a file here, while NoSuchCell has
        // none.
        writeTemplate("Prefabs/UI/WrapGroup/NumberCell", R"({"name": "NumberCell", "rect": {"size": [200, 100]}})");
    }
    // The count means columns in a vertical list and rows in a horizontal one. Cells of 200 by 100
    // with gaps of 10 lie 210 and 110 apart, and the expected sizes rest on these numbers. This
    // sets window, so it must run before content() is called.
    void makeList(bool horizontal, int columns) {
        const std::string json = R"({"name": "UIList", "rect": {}, "children": [{"name": "ContentRoot", "rect": {}, "children": [
            {"name": "List", "rect": {}, "components": [{"type": "ScrollRect", "content": "View/Content", "horizontal": )" +
                                 std::string(horizontal ? "true" : "false") + R"(, "vertical": )" +
                                 std::string(horizontal ? "false" : "true") + R"(}], "children": [
              {"name": "View", "rect": {}, "children": [{"name": "Content", "rect": {}, "components": [
                {"type": "GridLayoutGroup", "cellSize": [200, 100], "spacing": [10, 10], "constraint": ")" +
                                 std::string(horizontal ? "FixedRowCount" : "FixedColumnCount") + R"(", "constraintCount": )" +
                                 std::to_string(columns) + R"(}]}]}]}]}]})";
        window = eng->instantiate(*engine::Template::parse(json, "test list"));
    }
    // Looked up through window on each call, so after another makeList it gives the new list's
    // Content.
    engine::GameObject* content() { return window->find("ContentRoot/List/View/Content"); }
};

TEST_F(WrapGroupTest, GridIsSizedByTheHalfCellRuleOfItsDirection) {
    struct Case {
        bool horizontal;
        int constraint;
        int cells;
        float width, height;
    };
    // The last slot sets the size. Ten cells in two columns end at slot 9, in column 1 and row 4:
    // 200 + 210 - 5 + 100 = 505 wide and 100 + 440 - 5 + 50 = 585 high. With no cells, slot -1
    // falls in column -1 and row 0, as -1 % 2 is -1 and -1 / 2 is 0, so an empty list still gets a
    // size.
    const Case cases[] = {
        {false, 2, 10, 505.0f, 585.0f},  // full cells in GetLocalPosition, plus half a cell
        {true, 2, 10, 1035.0f, 205.0f},  // half cells: 100 + 840 - 5 + 100 and 50 + 110 - 5 + 50
        {false, 2, 0, 115.0f, 145.0f},   // slot -1: |200 - 210 - 5| + 100 and 100 - 5 + 50
    };
    for (const Case& c : cases) {
        makeList(c.horizontal, c.constraint);
        UIWrapGroup group(&window->transform(), "ContentRoot/List/View/Content", "Prefabs/UI/WrapGroup/NumberCell");
        std::vector<std::unique_ptr<NumberCell>> cells;
        for (int i = 0; i < c.cells; ++i) cells.push_back(std::make_unique<NumberCell>(i));
        group.reset(cells);
        EXPECT_FLOAT_EQ(content()->transform().sizeDelta.x, c.width) << c.horizontal << " " << c.cells;
        EXPECT_FLOAT_EQ(content()->transform().sizeDelta.y, c.height) << c.horizontal << " " << c.cells;
        EXPECT_EQ(content()->liveChildren().size(), static_cast<std::size_t>(c.cells));
    }
}

TEST_F(WrapGroupTest, CellsAreSortedRefilledWithoutOrphansAndSkipMissingTemplates) {
    makeList(false, 3);
    UIWrapGroup group(&window->transform(), "ContentRoot/List/View/Content", "");
    std::vector<std::unique_ptr<NumberCell>> cells;
    for (int id : {5, 1, 4, 2, 3}) cells.push_back(std::make_unique<NumberCell>(id));
    // Id 0 sorts to the front, so the skip happens at the head of the list: the five cells after
    // it must still be made, and the first child belongs to cells[1].
    cells.push_back(std::make_unique<NumberCell>(0, "NoSuchCell"));
    UIWrapGroup::sortCells(cells);
    group.reset(cells);
    std::vector<int> order;
    for (const auto& c : cells) order.push_back(c->id);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(cells[0]->gameObject);
    EXPECT_FALSE(cells[0]->isInit);
    EXPECT_EQ(content()->liveChildren().size(), 5u);
    EXPECT_EQ(content()->liveChildren()[0], cells[1]->gameObject.get());
    for (const auto& c : cells) c->Clear();
    std::vector<std::unique_ptr<NumberCell>> again;
    for (int id : {7, 8}) again.push_back(std::make_unique<NumberCell>(id));
    group.reset(again);
    // The children are counted after a frame, when none of the first five objects may be left:
    // both the live and the full count must be 2.
    eng->runFrame(0.02);
    EXPECT_EQ(content()->liveChildren().size(), 2u);
    EXPECT_EQ(content()->childCount(), 2u);
    EXPECT_FALSE(cells[1]->gameObject);
}

}  // namespace
