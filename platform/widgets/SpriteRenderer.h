#pragma once
// A sprite drawn in the scene (battle objects): sprite, tint, flips, sorting order within the layer, and
// named shader values set per renderer. Its size in world units is the picture's pixels / pixelsPerUnit;
// "size" ([w, h] in world units) overrides it, and stands for a sprite that has no picture yet.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/ConfigurableComponent.h"

namespace engine {

struct Vec4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    friend bool operator==(const Vec4&, const Vec4&) = default;
};

// Named shader values of one renderer.
class PropertyBlock {
public:
    using Value = std::variant<int, float, Vec4, Color>;
    void clear() { values_.clear(); }
    bool isEmpty() const { return values_.empty(); }
    void setInt(std::string name, int v) { values_[std::move(name)] = v; }
    void setFloat(std::string name, float v) { values_[std::move(name)] = v; }
    void setVector(std::string name, Vec4 v) { values_[std::move(name)] = v; }
    void setColor(std::string name, Color v) { values_[std::move(name)] = v; }
    const Value* find(std::string_view name) const {
        auto it = values_.find(name);
        return it == values_.end() ? nullptr : &it->second;
    }
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, Value, std::less<>> values_;
};

class SpriteRenderer : public ConfigurableComponent {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // Unscaled size in world units.
    Vec2 worldSize() const;
    void setSize(Vec2 worldUnits) { size_ = worldUnits; }

    static constexpr float kPixelsPerUnit = 100.0f;
    static constexpr float kPlaceholderSize = 0.64f;  // world units of a sprite without picture or size

    void getPropertyBlock(PropertyBlock& out) const { out = block_; }
    void setPropertyBlock(const PropertyBlock& block) { block_ = block; }

protected:
    void readFields(FieldReader& r) override;

private:
    SpritePtr sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
    Vec2 size_{};
    PropertyBlock block_;
};

class Engine;
// Every active, enabled sprite renderer in drawing order: by sorting order, then depth first.
std::vector<SpriteRenderer*> spriteDrawList(Engine& engine);

}  // namespace engine
