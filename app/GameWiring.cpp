#include "app/GameWiring.h"

#include <stdexcept>
#include <string>

#include "app/AppOutlets.h"
#include "app/AppServices.h"
#include "battle/BattleComponents.h"
#include "battle/BattleModule.h"
#include "battle/BattleTemplates.h"
#include "core/CoreComponents.h"
#include "core/SettingsCheck.h"
#include "core/StartupChecks.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RequiredRows.h"
#include "platform/settings/Settings.h"
#include "windows/WindowViews.h"

void wireGameSubsystems()
{
    static AppServices services;
    static AppOutlets outlets;
    static AppAdvertGrant advertGrant;
    GameServices::install(&services);
    PlayerOutlets::install(&outlets);
    AdvertGrant::install(&advertGrant);

    registerCoreComponents();

    // Fatal data stops start-up; further checks join these (see core/StartupChecks.h).
    StartupChecks::add("settings", [] { checkSettings(platform::Settings::instance()); });
    StartupChecks::add("required rows", [] { checkRequiredRows(MasterManager::Instance()); });
    StartupChecks::add("battle templates", [] {
        if (const std::string missing = BattleTemplates::firstMissing(); !missing.empty())
            throw std::runtime_error("the battle template \"" + missing + "\" does not load");
    });

    registerWindowViews();
    BattleModule::Instance();  // the duel reads the battle director's clock through its link
    registerBattleComponents();
}
