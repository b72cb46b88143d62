#pragma once
// Small value types shared by transforms, layout, drawing and the scene battle. Single precision, as the
// game's rules use; every operation is written out so that results do not depend on contraction.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// The x and y of a scene vector (directions in the view plane).
inline Vec2 xy(Vec3 v) { return {v.x, v.y}; }

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }

inline float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// Straight-line distance.
inline float distance(Vec3 a, Vec3 b) { return length(a - b); }

// Vectors shorter than this have no direction: normalising one gives zero instead of dividing by ~0.
inline constexpr float kNormaliseEpsilon = 1e-5f;

inline Vec2 normalized(Vec2 v) {
    const float n = length(v);
    return n > kNormaliseEpsilon ? Vec2{v.x / n, v.y / n} : Vec2{};
}
inline Vec3 normalized(Vec3 v) {
    const float n = length(v);
    return n > kNormaliseEpsilon ? Vec3{v.x / n, v.y / n, v.z / n} : Vec3{};
}

inline constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Turns v about the view axis by `degrees`, counter-clockwise seen from the camera (z keeps its value).
inline Vec3 rotatedAboutZ(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * kDegreesToRadians;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
inline Vec2 rotated(Vec2 v, float degrees) {
    const Vec3 r = rotatedAboutZ({v.x, v.y, 0.0f}, degrees);
    return {r.x, r.y};
}

// An axis-aligned rectangle: (x, y) is the lower-left corner, y up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The reference canvas every template is authored against (portrait, y up).
inline constexpr float kCanvasWidth = 720.0f;
inline constexpr float kCanvasHeight = 1280.0f;

}  // namespace engine
