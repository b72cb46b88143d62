// Every sprite path a table, a template or the code names has its picture under resources/, so a normal
// run never shows a placeholder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "masterdata/MasterManager.h"
#include "platform/engine/Resources.h"

namespace fs = std::filesystem;

namespace {

// For the quality getters `by` holds the function's name instead of a file. It serves only the
// failure message.
struct Named {
    std::string path;
    std::string by;  // the file that names it
};

// A file that can't be opened gives an empty string. As JSON that throws a parse error, while as
// source text it yields no literals.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Walks arrays and objects to any depth. Iterating an object visits its values, so a key that
// looks like a path is not collected. The prefix must stand at the very start of the text, and
// repeated paths are kept.
void collectStrings(const nlohmann::json& value, const std::string& by, std::vector<Named>& out) {
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        if (s.rfind("Images/", 0) == 0) out.push_back({s, by});
    } else if (value.is_structured()) {
        for (const auto& child : value) collectStrings(child, by, out);
    }
}

// Every "Images/..." text in the JSON files below `folder` (tables, templates, scenes).
std::vector<Named> namedByJson(const fs::path& folder) {
    std::vector<Named> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string by = fs::relative(entry.path(), VORNAKEL_RESOURCE_DIR).string();
        // Malformed JSON throws out of here and fails the test, so a broken table can't pass as
        // one without pictures.
        collectStrings(nlohmann::json::parse(readFile(entry.path())), by, out);
    }
    return out;
}

// Whole "Images/..." literals of one source text. A literal followed by "+" is the start of a path
// built at run time (the quality frames), and comments name no sprite.
std::vector<std::string> imageLiterals(const std::string& source) {
    // Group 1 is the path without its quotes, group 2 the "+" after it, if there is one. A literal
    // containing a backslash does not match.
    static const std::regex literal(R"re("(Images/[^"\\]+)"(\s*\+)?)re");
    std::vector<std::string> out;
    std::istringstream lines(source);
    // Each line is matched alone, so a literal whose "+" stands on the next line counts as whole.
    for (std::string line; std::getline(lines, line);) {
        // Without a "//" find returns npos, and substr then keeps the whole line.
        const std::string code = line.substr(0, line.find("//"));
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it)
            if (!(*it)[2].matched) out.push_back((*it)[1].str());
    }
    return out;
}

std::vector<Named> namedByCode() {
    std::vector<Named> out;
    // Ten values, negative one included, through three getters make 30 entries. Whatever path a
    // getter returns for them must have a picture.
    for (int q = -1; q <= 8; ++q) {
        out.push_back({MasterManager::getItemQualityPath(q), "MasterManager::getItemQualityPath"});
        out.push_back({MasterManager::getArtifactQualityPath(q), "MasterManager::getArtifactQualityPath"});
        out.push_back({MasterManager::getTalentQualityPath(q), "MasterManager::getTalentQualityPath"});
    }
    const fs::path source = VORNAKEL_SOURCE_DIR;
    // A new source folder has to be added here to be covered. The tests stay out: sample paths
    // such as "Images/a" below would be reported as missing.
    for (const char* folder : {"app", "battle", "core", "masterdata", "online", "platform", "player", "windows"}) {
        if (!fs::exists(source / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
            for (std::string& path : imageLiterals(readFile(p)))
                out.push_back({std::move(path), fs::relative(p, source).string()});
        }
    }
    return out;
}

TEST(SpritePaths, LiteralsOfTheCodeAreWholePathsOutsideComments) {
    const std::string source = R"src(
        const char* const kOn = "Images/ui/btn_tab_1";
        return "Images/ui/quality_" + std::to_string(frame);
        // loadSprite("Images/Icon/coin") -> <root>/Images/Icon/coin.png
        f("Images/a", "Images/b");  // "Images/c"
    )src";
    // The literal before "+", the commented line and "Images/c" behind its "//" drop out, and the
    // two literals sharing a line both count.
    EXPECT_EQ(imageLiterals(source), (std::vector<std::string>{"Images/ui/btn_tab_1", "Images/a", "Images/b"}));
}

TEST(SpritePaths, EveryPathNamedByATableATemplateOrTheCodeHasItsPicture) {
    engine::Resources::setRoot(VORNAKEL_RESOURCE_DIR);
    const fs::path resources = VORNAKEL_RESOURCE_DIR;
    std::vector<Named> named = namedByJson(resources / "Config");
    // Sizes are taken between the appends to tell the sources apart: with 240 entries here and 252
    // after the templates, `templates` is 12.
    const std::size_t tables = named.size();
    for (const char* folder : {"Prefabs", "Scenes"})
        for (Named& n : namedByJson(resources / folder)) named.push_back(std::move(n));
    const std::size_t templates = named.size() - tables;
    for (Named& n : namedByCode()) named.push_back(std::move(n));
    // The tables name a picture for every item, artifact, model, challenge, talent, form and offer.
    EXPECT_GE(tables, 231u);
    EXPECT_GT(templates, 0u);

    // Holds pointers into `named`, which must not grow from here on, since a reallocation would
    // leave them dangling.
    std::vector<const Named*> missing;
    for (const Named& n : named) {
        const engine::SpritePtr sprite = engine::Resources::loadSprite(n.path);
        if (!sprite || sprite->placeholder()) missing.push_back(&n);
    }
    // gtest evaluates the streamed message only on failure, so front() is never called on an empty
    // list.
    ASSERT_TRUE(missing.empty()) << missing.size() << " sprite paths have no PNG; the first is \""
                                 << missing.front()->path << "\", named by " << missing.front()->by
                                 << " (tools/gen_art.py draws the pictures)";
}

}  // namespace
