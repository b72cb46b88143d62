/*
 * Adds three component types to the engine's registry, each under a string equal to its class
 * name.
 */
#include "battle/BattleComponents.h"

#include "battle/BattleUtils.h"
#include "battle/MyJoystickCtrl.h"
#include "battle/MySpriteEffect.h"
#include "platform/engine/ComponentRegistry.h"

void registerBattleComponents() {
    engine::ComponentRegistry::add<MySpriteEffect>("MySpriteEffect");
    engine::ComponentRegistry::add<MyJoystickCtrl>("MyJoystickCtrl");
    engine::ComponentRegistry::add<CameraFit>("CameraFit");
}
