/*
 * Checks how toast messages travel from the notice manager's queue to the window that shows them.
 * Ordinary messages wait in the manager and are released one at a time as frames run, while
 * special ones go straight to the window and stand still. The window's own methods are also called
 * directly, to test movement without the queue. Both objects have a noticeArray: the manager's
 * holds waiting texts, the view's holds rising toasts.
 */
#include "CoreFixture.h"

#include "core/UINoticeView.h"

namespace {

// SetUp has to create the UI manager and run one frame before the view can be fetched, since the
// window is not registered earlier.
class NoticeTest : public CoreFixture {
protected:
    NoticeManager* notices = nullptr;
    UINoticeView* view = nullptr;
    void SetUp() override {
        CoreFixture::SetUp();
        makeUIRoot();
        UIManager::Instance();
        notices = &NoticeManager::Instance();
        eng->runFrame(0.01);  // the window registers itself at its first frame
        view = notices->noticeView.get();
    }
    // Height of a rising toast; i must be the index of one that has not left yet.
    float y(int i) { return view->noticeArray[static_cast<std::size_t>(i)]->transform().localPosition.y; }
};

TEST_F(NoticeTest, BurstIsPacedAndNeverMoreThanThreeRise) {
    ASSERT_NE(view, nullptr);
    notices->timer = 0.0f;
    view->moveSpeed = 50.0f;  // slow toasts, so the window fills up: 210 units take 4.2 s
    for (int i = 0; i < 6; ++i) notices->addMessage("toast " + std::to_string(i));
    // A power of two, so frame times add up without rounding and 0.5 s is exactly 32 frames.
    const double dt = 1.0 / 64.0;
    int maxRising = 0;
    std::vector<int> releases;  // frame of each release
    std::size_t queued = notices->noticeArray.size();
    for (int frame = 1; frame <= 1200; ++frame) {
        eng->runFrame(dt);
        // A shorter queue than after the previous frame means that a toast was released in this
        // frame.
        if (notices->noticeArray.size() < queued) releases.push_back(frame);
        queued = notices->noticeArray.size();
        maxRising = std::max(maxRising, view->getNoticeCount());
    }
    ASSERT_EQ(releases.size(), 6u);
    EXPECT_EQ(maxRising, 3);
    for (std::size_t i = 1; i < releases.size(); ++i) EXPECT_GE(releases[i] - releases[i - 1], 32) << i;  // 0.5 s
    // The fourth waits for the first to leave (4.2 s = 268.8 frames), then follows without another 0.5 s.
    EXPECT_GE(releases[3] - releases[0], 268);
    // The slack of a few frames is far below 32, so a pause of another 0.5 s after the free place
    // appears would fail here.
    EXPECT_LE(releases[3] - releases[0], 272);
}

TEST_F(NoticeTest, ToastsRiseLeaveAt780AndSpecialsStandOneSecond) {
    view->AddNotice("a");
    view->AddSpecialNotice("s");
    EXPECT_FLOAT_EQ(y(0), 570.0f);
    EXPECT_EQ(view->getNoticeCount(), 1);  // the special one does not count
    auto* special = view->specialNoticeArray.at(0).first.get();
    EXPECT_FLOAT_EQ(special->transform().localPosition.y, 670.0f);
    eng->runFrame(1.0);
    // One second at the default speed lifts the toast by 150 units, from 570 to 720.
    EXPECT_FLOAT_EQ(y(0), 720.0f);
    EXPECT_FLOAT_EQ(special->transform().localPosition.y, 670.0f);
    // Placed on the limit itself to show that reaching 780 is enough. The same short frame takes
    // the special toast past its one second, so both are gone after it.
    view->noticeArray[0]->transform().localPosition.y = 780.0f;
    eng->runFrame(0.01);
    EXPECT_EQ(view->getNoticeCount(), 0);  // exactly 780 leaves in that frame
    EXPECT_EQ(view->specialNoticeArray.size(), 0u);
    EXPECT_EQ(view->NoticePanel->liveChildren().size(), 0u);
}

TEST_F(NoticeTest, ClearAllLeavesQueueAndSpecialToasts) {
    view->AddNotice("a");
    view->AddNotice("b");
    view->AddSpecialNotice("s");
    notices->addMessage("queued");
    // Only the rising toasts are removed. No frame runs after addMessage, so the queued text
    // cannot have left by itself.
    notices->clearAll();
    EXPECT_EQ(view->getNoticeCount(), 0);
    EXPECT_EQ(view->specialNoticeArray.size(), 1u);
    EXPECT_EQ(notices->noticeArray.size(), 1u);
}

TEST_F(NoticeTest, GainMessages) {
    // All three ids get a name, so the silence for 6001 and 6003 comes from their ids and not from
    // a missing name.
    for (int32_t id : {6000, 6001, 6003}) services.itemNames[id] = "<color=#FFFFFFFF>钻石</color>";
    notices->addGainItemMessage(6001, BigInteger(100));
    notices->addGainItemMessage(6003, BigInteger(100));
    // This id has no name, and such a gain adds no toast.
    notices->addGainItemMessage(999999, BigInteger(1));
    notices->addGainItemMessage(6000, BigInteger(5));
    ASSERT_EQ(notices->noticeArray.size(), 1u);
    EXPECT_EQ(notices->noticeArray.front().text, "获得 <color=#FFFFFFFF>钻石</color>x5");
}

TEST_F(NoticeTest, GainsOfAWaitingItemJoinItsToastInPlace) {
    for (int32_t id : {1003, 1004}) services.itemNames[id] = "item" + std::to_string(id);
    notices->timer = 0.0f;
    notices->addGainItemMessage(1003, BigInteger(5));
    notices->addMessage("refused");
    notices->addGainItemMessage(1004, BigInteger(2));
    for (int i = 0; i < 1000; ++i) {
        notices->addGainItemMessage(1003, BigInteger(5));
        notices->addGainItemMessage(1004, BigInteger(2));
    }
    auto texts = [&] {
        std::vector<std::string> out;
        for (const NoticeManager::Notice& n : notices->noticeArray) out.push_back(n.text);
        return out;
    };
    // The amounts are summed into the waiting toast: 5 + 1000 x 5 = 5005 and 2 + 1000 x 2 = 2002.
    // The toasts keep their places around the plain message.
    EXPECT_EQ(texts(), (std::vector<std::string>{"获得 item1003x5005", "refused", "获得 item1004x2002"}));
    eng->runFrame(0.6);  // the stone toast leaves the queue; the next stones start a toast of their own
    notices->addGainItemMessage(1003, BigInteger(1));
    notices->addGainItemMessage(1004, BigInteger(1));
    // Item 1003 has no waiting toast any more and goes to the end with its own amount, while 1004
    // still joins its old one, 2002 + 1 = 2003.
    EXPECT_EQ(texts(), (std::vector<std::string>{"refused", "获得 item1004x2003", "获得 item1003x1"}));
    EXPECT_EQ(view->getNoticeCount(), 1);
}

TEST_F(NoticeTest, MessagesBeforeTheWindowRegistersAreDropped) {
    notices->noticeView.reset();
    notices->addMessage("lost");
    notices->addSpecialMessage("lost too");
    EXPECT_TRUE(notices->noticeArray.empty());
}

}  // namespace
