// The scenes the game ships load with every component they name, and hold the window root.
#include "CoreFixture.h"

TEST_F(CoreFixture, ShippedBootAndLobbyScenesLoad)
{
    EXPECT_GE(engine::Engine::sceneCount(), 2);
    eng->loadScene(0);
    EXPECT_NE(eng->find("Boot"), nullptr);
    EXPECT_NE(eng->find("EventSystem"), nullptr);
    EXPECT_NE(eng->find("UIRoot/UICamera"), nullptr);
    for (const char* layer : {"SceneLayer", "BackgroudLayer", "NormalLayer", "BattleLayer", "InfoLayer", "TipLayer",
                              "TopLayer"})
        EXPECT_NE(eng->find(std::string("UIRoot/") + layer), nullptr) << layer;
    UIManager::Instance();  // keeps the window root and the event system across scene loads
    eng->loadScene(1);
    EXPECT_EQ(eng->activeSceneIndex(), 1);
    EXPECT_NE(eng->find("UIRoot/NormalLayer"), nullptr);
    EXPECT_NE(eng->find("EventSystem"), nullptr);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}
