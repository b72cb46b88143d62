/*
 * Turns a sprite path into a repeatable colour by hashing it, and computes the alpha mask of a
 * rounded square. The two are independent and keep no state, so equal inputs give equal results.
 */
#include "platform/frontend/Placeholder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t h = 2166136261u;
    // unsigned char keeps bytes above 0x7F from sign-extending where plain char is signed, which
    // would change the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Color fromHsv(float hueDegrees, float s, float v) {
    const float c = v * s;
    const float hp = hueDegrees / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0.0f, g = 0.0f, b = 0.0f;
    switch (static_cast<int>(hp) % 6) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    const float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

Color placeholderColor(std::string_view spritePath) {
    const std::uint32_t h = fnv1a(spritePath);
    const float hue = static_cast<float>(h % 360u);
    const float saturation = 0.40f + static_cast<float>((h >> 9) % 31u) / 100.0f;  // 0.40..0.70
    const float value = 0.50f + static_cast<float>((h >> 17) % 31u) / 100.0f;      // 0.50..0.80
    return fromHsv(hue, saturation, value);
}

std::vector<std::uint8_t> roundedCornerMask(int size, float radius) {
    // A negative size yields an empty mask. Pixels start fully covered, so only the corner zones
    // are written below.
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(std::max(size, 0)) * std::max(size, 0), 255);
    const float r = std::clamp(radius, 0.0f, size * 0.5f);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Distance of the pixel centre from the nearest corner circle's centre, inside the corner zone.
            const float cx = px + 0.5f;
            const float cy = py + 0.5f;
            const float qx = std::max({r - cx, cx - (size - r), 0.0f});
            const float qy = std::max({r - cy, cy - (size - r), 0.0f});
            if (qx == 0.0f || qy == 0.0f) continue;
            const float d = std::sqrt(qx * qx + qy * qy) - r;  // > 0 outside
            // Half coverage falls on the arc itself. With size 8 and radius 4, pixel (1, 0) has q
            // = (2.5, 3.5), d = 0.30 and coverage 0.20, stored as 51.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            mask[static_cast<std::size_t>(py) * size + px] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return mask;
}

}  // namespace engine
