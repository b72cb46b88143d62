/*
 * Supplies a do-nothing battle link, so callers can use the result of get() without checking
 * whether one is installed.
 */
#include "player/BattleLink.h"

namespace {

class NoBattle final : public BattleLink {
public:
    float battleTime() override { return 0.0f; }
    bool isRunning() override { return false; }
    void changeMap(int32_t, int32_t, int32_t) override {}
    void mapChosen() override {}
    void syncSkill() override {}
};

}  // namespace

// The fallback has no state, so one shared object serves all callers.
BattleLink& BattleLink::get() {
    static NoBattle none;
    return installed() ? *installed() : none;
}
