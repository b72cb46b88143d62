// Opening a bag's worth of packs through the real toast queue and window.

#include <memory>
#include <string>
#include <vector>

#include "Fixture.h"
#include "app/AppServices.h"
#include "core/CoreComponents.h"
#include "core/NoticeManager.h"
#include "core/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

namespace {

constexpr int32_t kSupplyBox = 2002;  // a pack of 100 upgrade stones (1003) and 5 lottery tickets (1004)

class OpenAllToastsTest : public RulesFixture {
protected:
    AppServices services;  // the window rows and item names from the real tables
    std::unique_ptr<engine::Engine> eng;

    void SetUp() override {
        RulesFixture::SetUp();
        outlets.gainsToGame = true;  // gains go to the game's own queue
        GameServices::install(&services);
        engine::registerWidgets();
        registerCoreComponents();
        eng = std::make_unique<engine::Engine>();
        engine::GameObject* root = eng->createObject("UIRoot", nullptr, true);
        eng->createObject("TopLayer", root, true);
        UIManager::Instance().Startup();
        NoticeManager::Instance();  // opens the toast window, which registers at its first frame
        eng->runFrame(0.01);
        ASSERT_TRUE(NoticeManager::Instance().noticeView);
    }

    void TearDown() override {
        eng.reset();
        GameServices::install(nullptr);
        RulesFixture::TearDown();
    }

    static std::string gainText(int32_t id, const BigInteger& count) {
        return "获得 " + MasterManager::Instance().getItemNameWithColor(id) + "x" + count.toString();
    }
};

TEST_F(OpenAllToastsTest, WaitingGainToastsOfAnItemAddUp) {
    const MstItem* box = MasterManager::Instance().getItem(kSupplyBox);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->rewardArray.size(), 2u);
    NoticeManager& notices = NoticeManager::Instance();
    PlyPlayer& p = player();
    platform::SeededRandom seeded(11);
    platform::ScopedRandom scope(seeded);

    notices.addMessage("前");
    addItem(p, kSupplyBox, 1);
    ASSERT_TRUE(usePacketItem(p, kSupplyBox, 1));
    notices.addMessage("后");
    addItem(p, kSupplyBox, 20000);
    ASSERT_TRUE(usePacketItem(p, kSupplyBox, 20000));  // what the bag's "open all" asks for

    std::vector<std::string> queued;
    for (const NoticeManager::Notice& n : notices.noticeArray) queued.push_back(n.text);
    EXPECT_EQ(queued, (std::vector<std::string>{"前", gainText(1003, 20001 * 100), gainText(1004, 20001 * 5), "后"}));
    EXPECT_EQ(getItemCount(p, 1003), BigInteger(20001 * 100));

    // Once released, a toast takes no more: the next gain of its item queues anew.
    for (int i = 0; i < 2; ++i) eng->runFrame(0.6);
    ASSERT_EQ(notices.noticeArray.size(), 2u);
    addItem(p, kSupplyBox, 1);
    ASSERT_TRUE(usePacketItem(p, kSupplyBox, 1));
    queued.clear();
    for (const NoticeManager::Notice& n : notices.noticeArray) queued.push_back(n.text);
    EXPECT_EQ(queued, (std::vector<std::string>{gainText(1004, 20002 * 5), "后", gainText(1003, 100)}));
}

}  // namespace
