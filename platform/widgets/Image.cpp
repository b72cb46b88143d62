/*
 * Reads an image's template fields on top of those of Graphic, keeps the fill amount in 0..1 and
 * can size the rectangle to its sprite.
 */
#include "platform/widgets/Image.h"

#include "platform/engine/GameObject.h"

namespace engine {

float clamp01(float v) {
    // Written as a negated test so that NaN, for which comparisons are false, also becomes 0.
    if (!(v > 0.0f)) return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

void Image::setFillAmount(float amount) {
    fillAmount_ = clamp01(amount);
}

void Image::setNativeSize() {
    if (!sprite_ || sprite_->width <= 0 || sprite_->height <= 0) return;
    Transform& t = gameObject().transform();
    if (!t.isRect) return;
    t.sizeDelta = {static_cast<float>(sprite_->width), static_cast<float>(sprite_->height)};
}

void Image::readFields(FieldReader& r) {
    Graphic::readFields(r);
    std::string path;
    // An empty path counts as no sprite given and leaves the current one; a path that does not
    // load is an error.
    if (r.read("sprite", path) && !path.empty()) {
        sprite_ = Resources::loadSprite(path);
        if (!sprite_) r.fail("sprite", "is not a usable resource path");
    }
    int type = static_cast<int>(type_);
    r.readEnum("imageType", {"Simple", "Sliced", "Tiled", "Filled"}, type);
    type_ = static_cast<ImageType>(type);
    float amount = fillAmount_;
    // Goes through the setter, so a template value of 1.5 is stored as 1.
    if (r.read("fillAmount", amount)) setFillAmount(amount);
    int method = static_cast<int>(fillMethod_);
    r.readEnum("fillMethod", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}, method);
    fillMethod_ = static_cast<FillMethod>(method);
    r.read("fillOrigin", fillOrigin_);
    r.read("fillClockwise", fillClockwise_);
    r.read("preserveAspect", preserveAspect_);
}

}  // namespace engine
