// The executable in a real window on a private X server.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "core/CoreComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Widgets.h"
#include "tests/platform/frontend/XvfbDisplay.h"

namespace {

// Width and height from a PNG's header chunk; 0 x 0 when the file is not a PNG.
std::pair<unsigned, unsigned> pngSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    // A file shorter than 24 bytes, or one that can't be opened, fails the read and ends here, so
    // the bytes used below are real file content.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[2] != 'N')
        return {0, 0};
    // PNG stores numbers with the highest byte first. Height 1280 is the bytes 0, 0, 5, 0, which
    // gives 5 * 256. Each byte becomes unsigned before its shift, since 128 or more shifted by 24
    // would not fit an int.
    auto word = [&](int at) {
        return unsigned(header[at]) << 24 | unsigned(header[at + 1]) << 16 | unsigned(header[at + 2]) << 8 |
               unsigned(header[at + 3]);
    };
    return {word(16), word(20)};
}

// Returns all the program's output, with stderr merged in. A failed run is not reported as an
// error: it only adds a line to the text, so callers must judge the run by its screenshots and
// print this text as the explanation. The directory must exist already, because opening the script
// file creates none.
std::string runWindowed(const std::filesystem::path& dir, const std::string& script, const std::string& flags = "")
{
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the program starts.
    std::ofstream(dir / "script.txt") << script;
    std::string command = std::string(VORNAKEL_EXE) + " --fast --data-dir " + dir.string() + " --script " +
                          (dir / "script.txt").string() + " " + flags + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "popen failed";
    char buffer[4096];
    // Reading until fread returns 0 empties the pipe while the program runs. It can't stall on a
    // full pipe, and pclose has only its end to wait for.
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    int status = ::pclose(pipe);
    // A program ended by a signal counts as failed too. The number is the raw wait status: on
    // Linux exit code 1 appears as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        output += "\n(exit status " + std::to_string(status) + ")";
    return output;
}

// A screenshot's pixels, addressed in canvas coordinates (y up).
class Screenshot {
public:
    explicit Screenshot(const std::filesystem::path& file)
    {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            // One fixed 32-bit format lets at() read any loaded picture the same way. The
            // conversion makes a new surface, so the loaded one is freed. If loading or converting
            // fails, surface_ stays null and ok() is false.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Screenshot() { SDL_FreeSurface(surface_); }
    bool ok() const { return surface_ != nullptr; }
    // Neither the surface nor the coordinates are checked, so ok() must hold and the point must
    // lie in the picture. Rows are stored top first: in a picture 1280 high, y 0 reads row 1279.
    // The pitch counts bytes, hence the byte pointer, and the mask drops alpha.
    uint32_t at(int x, int y) const
    {
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    }
    // Pixels of the rectangle that differ from the same pixels of another screenshot.
    int pixelsUnlike(const Screenshot& other, const engine::Rect& r) const
    {
        int count = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                if (distance(at(x, y), other.at(x, y)) > 30)
                    ++count;
        return count;
    }
    // Pixels of the rectangle that stand out from its lower-left corner (its backdrop).
    int pixelsUnlikeCorner(const engine::Rect& r) const
    {
        uint32_t backdrop = at(int(r.x), int(r.y));
        int count = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x)
                if (distance(at(x, y), backdrop) > 60)
                    ++count;
        return count;
    }

private:
    // Takes the largest difference of the three channels, not their sum. 0x102030 against 0x18204E
    // differs by 8, 0 and 30, so the result is 30, which pixelsUnlike still takes as equal.
    static int distance(uint32_t a, uint32_t b)
    {
        int d = 0;
        for (int shift : {0, 8, 16})
            d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        return d;
    }
    SDL_Surface* surface_ = nullptr;
};

// Where the lobby template puts a widget on the canvas.
engine::Rect lobbyWidgetRect(const std::string& path)
{
    engine::Resources::setRoot(VORNAKEL_RESOURCE_DIR);
    // This engine lives in the test process, apart from the executable. It goes away on return
    // together with the lobby, so the rectangle is handed back by value.
    engine::Engine engine;
    engine::registerWidgets();
    registerCoreComponents();
    engine::GameObject* lobby = engine.instantiate("Prefabs/UI/UILobby");
    engine::GameObject* widget = lobby ? lobby->find(path) : nullptr;
    return widget ? widget->transform().worldRect() : engine::Rect{};
}

}  // namespace

TEST(WindowRun, LobbyIsDrawnAfterTheStartButton)
{
    testing_support::XvfbDisplay display;
    if (!display.ok())
        GTEST_SKIP() << display.reason();
    // The process id keeps test processes running at the same time apart. Clearing the directory
    // first stops a screenshot left by an earlier process with the same id from passing as this
    // run's.
    auto dir = std::filesystem::temp_directory_path() / ("vornakel-lobby-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string output = runWindowed(dir, "click UIStart/ContentRoot/StartGameBtn\nwait 1\n"
                                          "click UIOffline/ContentRoot/ConfirmBtn\nwait 1\n"
                                          "screenshot " + (dir / "lobby.png").string() + "\n");
    Screenshot shot(dir / "lobby.png");
    // Must stop the test here, since at() would read through a null surface.
    ASSERT_TRUE(shot.ok()) << output;

    for (const char* path : {"ContentRoot/TopPanel/PlayerCoin", "ContentRoot/TopPanel/PlayerLevel",
                             "ContentRoot/CenterPanel/MapInfo/MapLevel"}) {
        engine::Rect rect = lobbyWidgetRect(path);
        // An empty rectangle has no pixels to count, so a wrong widget path would otherwise look
        // like missing text.
        ASSERT_GT(rect.width * rect.height, 0) << path;
        EXPECT_GT(shot.pixelsUnlikeCorner(rect), 15) << path << " shows no text\n" << output;
    }
    // The empty band under the top panel holds nothing but the backdrop.
    EXPECT_EQ(shot.pixelsUnlikeCorner(engine::Rect{0, 1040, 720, 40}), 0) << output;
    // A failed ASSERT returns before this line and leaves the script and any screenshot on disk
    // for inspection. A failed EXPECT does not.
    std::filesystem::remove_all(dir);
}

// Two screenshots of the lobby a second apart, with or without the scene battle behind it.
std::pair<int, int> battleAreaChanges(const std::filesystem::path& dir, bool hosted)
{
    std::filesystem::create_directories(dir);
    std::string script = "click UIStart/ContentRoot/StartGameBtn\nwait 1\nclick UIOffline/ContentRoot/ConfirmBtn\nwait 3\n"
                         "screenshot " + (dir / "a.png").string() + "\nwait 1\nscreenshot " + (dir / "b.png").string() + "\n";
    std::string output = runWindowed(dir, script, hosted ? "--set BattleScene=true" : "");
    Screenshot a(dir / "a.png"), b(dir / "b.png");
    // gtest's ASSERT macros need a void function, so the failure is added by hand. The pair sums
    // to -2, which fails both the "equals 0" and the "over 200" check of the caller.
    if (!a.ok() || !b.ok()) {
        ADD_FAILURE() << output;
        return {-1, -1};
    }
    // The bands beside the duel's panel and under the top panel, where no window draws.
    int band = a.pixelsUnlike(b, engine::Rect{0, 1030, 720, 70});
    // The strips cover x 0 to 27 and 692 to 719, and end at y 1029, just below the band. No pixel
    // is counted twice.
    int sides = a.pixelsUnlike(b, engine::Rect{0, 130, 28, 900}) + a.pixelsUnlike(b, engine::Rect{692, 130, 28, 900});
    return {band, sides};
}

TEST(WindowRun, TheSceneBattleMovesBehindTheLobbyOnlyWhenHosted)
{
    testing_support::XvfbDisplay display;
    if (!display.ok())
        GTEST_SKIP() << display.reason();
    auto dir = std::filesystem::temp_directory_path() / ("vornakel-battle-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto [offBand, offSides] = battleAreaChanges(dir / "off", false);
    auto [onBand, onSides] = battleAreaChanges(dir / "on", true);
    std::cout << "changed pixels: off " << offBand << " + " << offSides << ", on " << onBand << " + " << onSides << "\n";
    // The run without the battle is the control: with nothing else moving in these areas, the
    // changes in the other run come from the battle.
    EXPECT_EQ(offBand + offSides, 0);
    EXPECT_GT(onBand + onSides, 200);
    std::filesystem::remove_all(dir);
}

TEST(WindowRun, ScriptTakesAScreenshotOfTheCanvas)
{
    testing_support::XvfbDisplay display;
    if (!display.ok())
        GTEST_SKIP() << display.reason();
    auto dir = std::filesystem::temp_directory_path() / ("vornakel-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "script.txt") << "wait 1\nscreenshot " << (dir / "shot.png").string() << "\n";

    // Runs the program itself instead of calling runWindowed, because the exit status is checked
    // here as a value.
    std::string command = std::string(VORNAKEL_EXE) + " --fast --data-dir " + dir.string() + " --script " +
                          (dir / "script.txt").string() + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find("running headless"), std::string::npos) << output;
    EXPECT_EQ(pngSize(dir / "shot.png"), (std::pair<unsigned, unsigned>{720, 1280})) << output;
    std::filesystem::remove_all(dir);
}
