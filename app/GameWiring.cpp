#include "app/GameWiring.h"

#include "core/CoreComponents.h"
#include "core/GameLaunch.h"
#include "core/NoticeManager.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"

void wireGameSubsystems()
{
    registerCoreComponents();

    StartupHooks& startup = GameLaunch::hooks();
    startup.initMasterData = [] {
        MasterManager::Instance().Init();
        StringManager::SetLevelNameLookup([](int id) {
            const MstLevelName* row = MasterManager::Instance().getLevelName(id);
            return row ? row->name : std::string();
        });
    };

    UIManager::configLookup() = [](const std::string& uiName) { return MasterManager::Instance().GetUIConfig(uiName); };
    NoticeManager::itemNameLookup() = [](int itemId) -> std::optional<std::string> {
        if (!MasterManager::Instance().getItem(itemId))
            return std::nullopt;
        return MasterManager::Instance().getItemNameWithColor(itemId);
    };
}
