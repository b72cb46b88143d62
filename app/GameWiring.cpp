/*
 * Joins the lower layers to the game classes by filling in their hooks, lookups and registrations.
 * Little happens at the time of the call: the lambdas are stored and run later, when start-up, a
 * window, a notice, an advert or a skill change needs them. They capture nothing and look the
 * singletons up on each call, so they depend on the state at that moment and not on the state
 * during wiring.
 */
#include "app/GameWiring.h"

#include <stdexcept>
#include <string>

#include "battle/BattleComponents.h"
#include "battle/BattleHost.h"
#include "battle/BattleModule.h"
#include "battle/BattleTemplates.h"
#include "core/CoreComponents.h"
#include "core/GameLaunch.h"
#include "core/NoticeManager.h"
#include "core/SettingsCheck.h"
#include "core/StartupChecks.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RequiredRows.h"
#include "online/ChannelManager.h"
#include "online/OnlineStartup.h"
#include "player/PlayerStartup.h"
#include "player/gear/GearCommon.h"
#include "player/gear/GearRules.h"
#include "player/progression/AdvertRewards.h"
#include "player/progression/TaskRules.h"
#include "platform/settings/Settings.h"
#include "windows/WindowViews.h"
#include "player/modules/PlayerModule.h"

void wireGameSubsystems()
{
    registerCoreComponents();

    StartupHooks& startup = GameLaunch::hooks();
    // Only stored here; master data loads when start-up calls the hook. The level-name lookup is
    // installed after Init in the same hook, so it is not set before the rows it reads have been
    // initialised.
    startup.initMasterData = [] {
        MasterManager::Instance().Init();
        StringManager::SetLevelNameLookup([](int id) {
            const MstLevelName* row = MasterManager::Instance().getLevelName(id);
            // An id without a row gives an empty name and not a null dereference.
            return row ? row->name : std::string();
        });
    };

    // Fatal data stops start-up; further checks join these (see core/StartupChecks.h).
    StartupChecks::add("settings", [] { checkSettings(platform::Settings::instance()); });
    // Reads MasterManager, so the initMasterData hook has to run before this check does.
    StartupChecks::add("required rows", [] { checkRequiredRows(MasterManager::Instance()); });
    StartupChecks::add("battle templates", [] {
        // A check reports failure by throwing. Only one name is carried, so if several templates
        // are broken, the next shows up once the first is mended.
        if (const std::string missing = BattleTemplates::firstMissing(); !missing.empty())
            throw std::runtime_error("the battle template \"" + missing + "\" does not load");
    });

    registerWindowViews();
    registerPlayerHooks();
    registerPlayerModuleHooks();
    registerOnlineHooks();
    registerProgressionHooks();
    registerGearHooks();

    // Adverts: the player rules ask for one, the channel plays it and reports back.
    AdvertLink::playAd = [](int32_t adType) { ChannelManager::Instance().PlayAd(adType); };
    AdvertLink::playTapAd = [](int32_t adType) { ChannelManager::Instance().PlayTapAD(adType); };
    // The accessor returns the stored callback itself, so this assignment replaces the one set
    // before. It closes the advert's round trip: the channel calls it, and the reward goes to
    // PlayerModule.
    ChannelManager::watchAdSuccess() = [](bool isFree, const std::string& extra, int32_t adType) {
        WatchAdSuccess(PlayerModule::Instance(), isFree, extra, adType);
    };
    BattleModule::Instance();  // the duel reads the battle director's clock through it
    registerBattleComponents();
    // Skill and spirit-talent changes reach the hero, and the host's weapons and skills, when they exist.
    GearBattleLink::syncSkill = [] {
        // Hero and host are tested separately, so when one is absent the other is still updated.
        if (PlayerObject* hero = BattleModule::Instance().battlePlayer.get()) hero->syncSkill();
        if (BattleHost* host = BattleHost::InstanceOrNull()) host->markDirty();
    };

    // Asks MasterManager at each call, so it can be installed before master data is loaded.
    UIManager::configLookup() = [](const std::string& uiName) { return MasterManager::Instance().GetUIConfig(uiName); };
    NoticeManager::itemNameLookup() = [](int itemId) -> std::optional<std::string> {
        // Tested first, so a notice can tell an unknown item from one that has a name.
        if (!MasterManager::Instance().getItem(itemId))
            return std::nullopt;
        return MasterManager::Instance().getItemNameWithColor(itemId);
    };
}
