/*
 * Checks how resource paths map to files under a temporary root, and what a caller gets when that
 * fails. Paths carry no extension. A malformed path is refused with null and a logged error,
 * whereas a well-formed path with no usable sprite or clip yields a placeholder object, so callers
 * must tell the two apart.
 */
#include "EngineTestSupport.h"

#include <gmock/gmock.h>

using engine::Resources;

TEST(EngineResources, TextByExtensionlessPathAndMissingIsNull) {
    enginetest::ResourceRoot res;
    res.dir.write("Config/GameUIConfig.json", R"([{"name": "UIStart"}])");
    EXPECT_EQ(Resources::loadText("Config/GameUIConfig"), std::optional<std::string>(R"([{"name": "UIStart"}])"));
    EXPECT_EQ(Resources::loadText("Config/Nothing"), std::nullopt);
    EXPECT_EQ(Resources::loadText("Config"), std::nullopt);  // a folder is not a text
}

TEST(EngineResources, PathsLeavingTheRootAreRefused) {
    enginetest::ResourceRoot res;
    enginetest::LogRecorder log;
    // This file exists, so a null result for the ".." case below comes from the path check and not
    // from a missing file.
    res.dir.write("inside/secret.json", "{}");
    res.dir.write("Config/a.json", "{}");
    // A file next to the root that a traversal would reach.
    const auto outside = res.dir.path().parent_path() / (res.dir.path().filename().string() + "-out.json");
    { std::ofstream(outside) << "{}"; }
    // Written without ".json", as the loader expects, so the path would name the file just
    // created.
    const std::string outsideRel = "../" + res.dir.path().filename().string() + "-out";
    // The explicit length 10 keeps the zero byte and the "b" after it; without a length the string
    // would end at "Config/a", a valid path.
    const std::string cases[] = {outsideRel, "Config/../inside/secret", "/etc/passwd", "", "Config\\a",
                                 std::string("Config/a\0b", 10), "Config//a", "Config/a/"};
    for (const auto& path : cases) {
        EXPECT_FALSE(Resources::isSafePath(path)) << path;
        EXPECT_EQ(Resources::loadText(path), std::nullopt) << path;
        EXPECT_EQ(Resources::loadTemplate(path), nullptr) << path;
        EXPECT_EQ(Resources::loadSprite(path), nullptr) << path;
        EXPECT_EQ(Resources::loadAudioClip(path), nullptr) << path;
    }
    // At least one error per path; the loaders are called several times for each, so the exact
    // number is left open.
    EXPECT_GE(log.count(engine::LogType::Error), std::size(cases));
    // The file lies beside the resource root, so it is removed by its own path.
    std::filesystem::remove(outside);
}

TEST(EngineResources, SpritesAndClipsFallBackToPlaceholders) {
    enginetest::ResourceRoot res;
    // The 24 bytes a PNG starts with: signature, IHDR length and type, width 48, height 20.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 0, 48, 0, 0, 0, 20, 8, 6, 0, 0, 0};
    // The length is passed because the data contains zero bytes, which would otherwise cut the
    // string short.
    res.dir.write("Images/coin.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
    res.dir.write("Images/fake.png", "not an image at all, really not");
    res.dir.write("Audio/click.wav", "RIFF");
    auto coin = Resources::loadSprite("Images/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(coin->placeholder());
    EXPECT_EQ(coin->width, 48);
    EXPECT_EQ(coin->height, 20);
    auto none = Resources::loadSprite("Images/none");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->placeholder());
    // A placeholder remembers the requested path, so the missing resource can still be identified.
    EXPECT_EQ(none->path, "Images/none");
    // The file exists but its content is not an image, which is treated like a missing sprite.
    EXPECT_TRUE(Resources::loadSprite("Images/fake")->placeholder());
    EXPECT_FALSE(Resources::loadAudioClip("Audio/click")->placeholder());
    EXPECT_TRUE(Resources::loadAudioClip("Audio/bgm")->placeholder());
}
