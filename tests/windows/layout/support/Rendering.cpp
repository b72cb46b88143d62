/*
 * Draws the harness's windows through the front end and turns a frame without texts into pixels
 * for the contrast rule. A backdrop goes by way of a scratch PNG: texts are hidden, the frame is
 * saved, texts are shown again, and the file is decoded into 0xRRGGBB values.
 */
#include "Rendering.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

namespace layoutcheck {

Renderer::Renderer() : measurer_(std::make_unique<engine::TextRenderer>(nullptr)) {
    // The process id keeps test processes running side by side from overwriting each other's file.
    scratch_ = (std::filesystem::temp_directory_path() / ("vk-layout-backdrop-" + std::to_string(getpid()) + ".png"))
                   .string();
}

Renderer::~Renderer() {
    // With an error code, remove() does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove(scratch_, ec);
}

bool Renderer::open(std::string* error) {
    return frontend_.open(static_cast<int>(engine::kCanvasWidth) / 2, static_cast<int>(engine::kCanvasHeight) / 2,
                          error, false);
}

bool Renderer::screenshot(const std::string& pngFile, std::string* error) {
    return frontend_.screenshot(pngFile, error);
}

bool Renderer::backdrop(WindowHarness& harness, Backdrop& out, std::string* error) {
    harness.setTextsShown(false);
    const bool shot = frontend_.screenshot(scratch_, error);
    // Comes before the check of shot, so a failed screenshot does not leave the texts hidden.
    harness.setTextsShown(true);
    if (!shot) return false;
    SDL_Surface* loaded = IMG_Load(scratch_.c_str());
    SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!s) {
        if (error) *error = std::string("cannot read the backdrop: ") + IMG_GetError();
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        // pitch is in bytes and may exceed 4 * w, so rows are found by it.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) + static_cast<std::size_t>(x)] =
                row[x] & 0xFFFFFFu;
    }
    SDL_FreeSurface(s);
    return true;
}

}  // namespace layoutcheck
