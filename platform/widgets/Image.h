#pragma once
// An image widget: a sprite (or a plain rectangle when it has none) tinted by its colour, optionally
// drawn only in part (filled).

#include "platform/engine/Resources.h"
#include "platform/widgets/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    // 0..1; values outside are clamped, NaN counts as 0.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    // Sizes the rectangle to the sprite's pixels (nothing for a placeholder or no sprite).
    void setNativeSize();

protected:
    void readFields(FieldReader& r) override;

private:
    SpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

// Clamps to 0..1, NaN to 0.
float clamp01(float v);

}  // namespace engine
