#include "app/GameWiring.h"

#include "app/AppOutlets.h"
#include "app/AppServices.h"
#include "battle/BattleComponents.h"
#include "battle/BattleModule.h"
#include "core/CoreComponents.h"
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

    registerWindowViews();
    BattleModule::Instance();  // the duel reads the battle director's clock through its link
    registerBattleComponents();
}
