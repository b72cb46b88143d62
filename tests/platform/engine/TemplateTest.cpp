/*
 * Checks the two stages that turn JSON text into a GameObject tree. Template::parse rejects bad
 * JSON, misspelt fields and unregistered component names; Engine::instantiate then builds the
 * objects, hands each component its JSON node and runs the Awake and OnEnable hooks. Both stages
 * report trouble as a TemplateError whose text starts with the resource path and the node path.
 * The component registry, the hook journal and SeesChild::sawChild outlive a single test, so a
 * test registers its components first and resets the journal or flag just before the instantiate
 * it watches.
 */
#include "EngineTestSupport.h"

#include <gmock/gmock.h>

using engine::Engine;
using engine::GameObject;
using engine::TemplateError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Reads the sibling's probe in Awake: proves the whole tree exists before the first Awake.
class SeesChild : public engine::Component {
public:
    // Static because the engine creates the component itself; the test resets the flag before
    // instantiate and reads it afterwards.
    static inline bool sawChild = false;
    // The path starts below the component's own object, so the root's name "UITest" is not part of
    // it.
    void Awake() override { sawChild = gameObject().find("Body/Label") != nullptr && gameObject().find("Body/Label")->getComponent<enginetest::Probe>() != nullptr; }
};

// Stands for a component that wants a number: a "size" that is not an integer makes configure
// fail, which happens at instantiate and not at parse.
class Picky : public engine::Component {
public:
    void configure(const platform::JsonValue& node) override { (void)node["size"].asInt(); }
};

// Needed before any parse that names these components, since an unregistered name is an error
// there. Several tests call it in one process, so registering a name again has to be harmless.
void registerAll() {
    enginetest::registerTestComponents();
    engine::ComponentRegistry::add<SeesChild>("SeesChild");
    engine::ComponentRegistry::add<Picky>("Picky");
}

// Gives the error text of a failed parse. A parse that succeeds yields "(no error)", so a case
// that wrongly passes shows up as a readable mismatch; exceptions of other types go through to the
// test.
std::string errorOf(std::string_view text, std::string source = "Prefabs/UI/UITest") {
    try {
        engine::Template::parse(text, std::move(source));
    } catch (const TemplateError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(EngineTemplates, InstantiateBuildsTheTreeThenAwakes) {
    registerAll();
    enginetest::templateJournal().clear();
    auto t = engine::Template::parse(R"({
        "name": "UITest", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "components": [{"type": "SeesChild"}, {"type": "Probe", "tag": "root"}],
        "children": [
          {"name": "Body", "layer": "UI", "children": [
            {"name": "Label", "rect": {"pos": [10, -20], "size": [200, 40], "pivot": [0, 1], "scale": [1, 1, 0]},
             "components": [{"type": "Probe", "tag": "label"}]},
            {"name": "Hidden", "active": false, "components": [{"type": "Probe", "tag": "hidden"}]}
          ]}
        ]})",
                                     "Prefabs/UI/UITest");
    Engine e;
    GameObject* parent = e.createObject("NormalLayer");
    SeesChild::sawChild = false;
    GameObject* root = e.instantiate(*t, parent);
    EXPECT_EQ(root->parent(), parent);
    EXPECT_TRUE(SeesChild::sawChild);
    // The root runs both its hooks before the label runs any. "hidden" is absent because an
    // inactive object gets neither Awake nor OnEnable.
    EXPECT_THAT(enginetest::templateJournal(),
                ElementsAre("root.Awake", "root.OnEnable", "label.Awake", "label.OnEnable"));
    GameObject* label = root->find("Body/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<enginetest::Probe>()->tag, "label");
    const auto& lt = label->transform();
    EXPECT_TRUE(lt.isRect);
    // The template gives two numbers for "pos", so z stays 0; the explicit third number of "scale"
    // is kept even though it is 0.
    EXPECT_EQ(lt.anchoredPosition, (engine::Vec3{10.0f, -20.0f, 0.0f}));
    EXPECT_EQ(lt.sizeDelta, (engine::Vec2{200.0f, 40.0f}));
    EXPECT_EQ(lt.localScale, (engine::Vec3{1.0f, 1.0f, 0.0f}));
    // Body has no "rect" field, and that alone decides that its transform is a plain one.
    EXPECT_FALSE(root->find("Body")->transform().isRect);
    EXPECT_EQ(root->find("Body")->layer(), "UI");
    GameObject* hidden = root->find("Body/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    // Two instances are independent.
    GameObject* second = e.instantiate(*t, parent);
    EXPECT_NE(second, root);
    EXPECT_EQ(parent->childCount(), 2u);
}

TEST(EngineTemplates, MalformedTemplatesNameFileAndNode) {
    registerAll();
    struct Case {
        const char* text;
        const char* expected;
    };
    // The middle part of a message is the path of names from the root. A nameless node appears as
    // "?", as in UITest/A/?, and "(document)" stands in when there is no node to name, as with
    // text cut off early or an array at the top.
    const Case cases[] = {
        {R"({"name": "UITest", "children": [)", "Prefabs/UI/UITest: (document): "},
        {R"({"name": "UITest", "children": [{"name": "A", "children": [{"active": true}]}]})",
         "Prefabs/UI/UITest: UITest/A/?: a node needs a \"name\""},
        {R"({"name": "UITest", "children": [{"name": "Btn", "components": [{"type": "Nope"}]}]})",
         "Prefabs/UI/UITest: UITest/Btn: unknown component \"Nope\""},
        {R"({"name": "UITest", "childern": []})", "Prefabs/UI/UITest: UITest: unknown field \"childern\""},
        {R"({"name": "UITest", "rect": {"pos": [1]}})", "Prefabs/UI/UITest: UITest: \"pos\" must be an array"},
        {R"({"name": "UITest", "active": 1})", "Prefabs/UI/UITest: UITest: \"active\" must be true or false"},
        {R"([1, 2])", "Prefabs/UI/UITest: (document): a node must be an object"},
    };
    for (const auto& c : cases) EXPECT_THAT(errorOf(c.text), HasSubstr(c.expected)) << c.text;
}

TEST(EngineTemplates, BadComponentFieldsFailInstantiateWithoutLeftovers) {
    registerAll();
    // Parsing succeeds here because both component names are known; the wrong type of "size" comes
    // to light when Picky reads it.
    auto t = engine::Template::parse(
        R"({"name": "Cell", "children": [{"name": "Icon", "components": [{"type": "Probe"}, {"type": "Picky", "size": "big"}]}]})",
        "Prefabs/UI/WrapGroup/Cell");
    Engine e;
    enginetest::templateJournal().clear();
    try {
        e.instantiate(*t, nullptr);
        FAIL() << "instantiate accepted a bad field";
    } catch (const TemplateError& err) {
        EXPECT_THAT(err.what(), HasSubstr("Prefabs/UI/WrapGroup/Cell: Cell/Icon: component \"Picky\""));
    }
    // Cell and Icon existed by the time Picky failed, so a count of zero means that instantiate
    // removed what it had built.
    EXPECT_EQ(e.objectCount(), 0u);
    EXPECT_TRUE(enginetest::templateJournal().empty());  // no hook ran for the half-built tree
}

TEST(EngineTemplates, LoadedFromResourcesByPath) {
    registerAll();
    enginetest::ResourceRoot res;
    res.dir.write("Prefabs/UI/UIRank.json", R"({"name": "UIRank", "children": [{"name": "ContentRoot"}]})");
    res.dir.write("Prefabs/UI/Broken.json", R"({"name": "Broken", "children": [{"name": "X", "components": [{"type": "Ghost"}]}]})");
    Engine e;
    GameObject* w = e.instantiate("Prefabs/UI/UIRank");
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->find("ContentRoot"), nullptr);
    // A missing file gives null, while a file that exists but is wrong throws, so callers can tell
    // the two apart.
    EXPECT_EQ(e.instantiate("Prefabs/UI/Missing"), nullptr);
    EXPECT_EQ(engine::Resources::loadTemplate("Prefabs/UI/UIRank"), engine::Resources::loadTemplate("Prefabs/UI/UIRank"));
    EXPECT_THROW(engine::Resources::loadTemplate("Prefabs/UI/Broken"), TemplateError);
    try {
        // Loading the broken file a second time must fail again in full. The message carries the
        // resource path as the caller wrote it, without ".json".
        engine::Resources::loadTemplate("Prefabs/UI/Broken");
    } catch (const TemplateError& err) {
        EXPECT_THAT(err.what(), HasSubstr("Prefabs/UI/Broken: Broken/X: unknown component \"Ghost\""));
    }
}
