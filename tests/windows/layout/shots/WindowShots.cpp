// Opens every window state in turn on the current display and writes one PNG of each into a folder
// (tools/window-shots runs it under xvfb-run).

#include <cstdio>
#include <filesystem>
#include <string>

#include "Rendering.h"
#include "StateFiles.h"
#include "WindowStates.h"

// Exits 0 when every window opened and every picture was written. A window that does not open or a
// picture that cannot be saved is counted and reported on stderr, and the run goes on; a renderer
// that cannot open ends it at once.
int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "window-shots";
    std::filesystem::create_directories(out);
    layoutcheck::Renderer renderer;
    std::string error;
    if (!renderer.open(&error)) {
        std::fprintf(stderr, "window-shots: %s\n", error.c_str());
        return 1;
    }
    layoutcheck::WindowHarness harness;
    int written = 0, failed = 0;
    for (const layoutcheck::WindowState& state : layoutcheck::windowStates()) {
        engine::GameObject* window = harness.open(state);
        if (!window) {
            std::fprintf(stderr, "window-shots: %s did not open\n", state.window.c_str());
            ++failed;
            continue;
        }
        // Called back for a scroll position of the open window, so one state can give several
        // pictures, told apart by the position in their names. A failure here counts one picture,
        // not the whole window.
        harness.forEachScroll(*window, [&](const std::string& position) {
            const std::string name = layoutcheck::fileName(layoutcheck::stateName(state, position));
            const std::filesystem::path file = out / (name + ".png");
            if (renderer.screenshot(file.string(), &error)) {
                ++written;
            } else {
                std::fprintf(stderr, "window-shots: %s: %s\n", name.c_str(), error.c_str());
                ++failed;
            }
        });
    }
    std::printf("window-shots: %d pictures in %s\n", written, out.string().c_str());
    return failed == 0 ? 0 : 1;
}
