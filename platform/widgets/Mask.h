#pragma once
// Clips the widgets below its object to its rectangle, for drawing and for pointer hits.
// The viewport of a scroll view clips the same way without one.

#include "platform/widgets/ConfigurableComponent.h"

namespace engine {

class Mask : public ConfigurableComponent {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

protected:
    void readFields(FieldReader& r) override { r.read("showMaskGraphic", showMaskGraphic_); }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
