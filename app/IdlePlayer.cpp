/*
 * Tries the start button after each frame until a click lands; a missing or refused button leaves
 * the flag unset, so the next frame tries again.
 */
#include "app/IdlePlayer.h"

#include "app/ScriptRunner.h"
#include "platform/log/Log.h"
#include "platform/widgets/Input.h"

void IdlePlayer::afterFrame(engine::Engine& engine)
{
    if (pressedStart_)
        return;
    engine::GameObject* button = ScriptRunner::resolve(engine, kStartButtonPath);
    if (button && engine::Input::clickObject(*button) == engine::ClickResult::Clicked) {
        pressedStart_ = true;
        platform::logInfo("idle player pressed the start button");
    }
}
