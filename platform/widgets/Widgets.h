#pragma once
// The UI widgets and their input dispatch. registerWidgets() makes every widget known to templates by
// class name; call it once at start-up (tests: in their set-up), before loading templates.

#include "platform/widgets/Animator.h"
#include "platform/widgets/AudioSource.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/HandlerRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Input.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectMath.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SpriteRenderer.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace engine {

// Registers "Text", "Image", "SpriteRenderer", "Camera", "AudioSource", "Animator", "Button", "InputField",
// "Slider", "Toggle", "ScrollRect", "GridLayoutGroup" and "Mask". Repeated calls are harmless.
void registerWidgets();

}  // namespace engine
