#pragma once
// The front end drawing the harness's windows: screenshots, and the backdrop the contrast rule reads
// (the same frame drawn with every text hidden).

#include <memory>
#include <string>

#include "LayoutRules.h"
#include "WindowStates.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/TextRenderer.h"

namespace layoutcheck {

class Renderer {
public:
    Renderer();
    ~Renderer();

    // Opens the front end's window on the current display; false with the reason in *error.
    bool open(std::string* error);
    bool screenshot(const std::string& pngFile, std::string* error = nullptr);
    bool backdrop(WindowHarness& harness, Backdrop& out, std::string* error = nullptr);
    // Measures texts as the front end draws them (no window needed).
    engine::TextRenderer& measurer() { return *measurer_; }

private:
    engine::Frontend frontend_;
    std::unique_ptr<engine::TextRenderer> measurer_;
    std::string scratch_;  // a PNG file for backdrops
};

}  // namespace layoutcheck
