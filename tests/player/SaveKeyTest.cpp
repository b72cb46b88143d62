// A save is never judged by a cipher key or vector that cannot work: reading with one is an error of the
// settings, not a verdict on the save.
#include "Fixture.h"

#include <stdexcept>

#include "player/Crypto.h"

namespace {

class PlayerSaveKey : public PlayerFixture {};

TEST_F(PlayerSaveKey, AKeyOrVectorOfTheWrongLengthNeverMarksAGoodSaveUnreadable) {
    DataManager::Instance().Init();
    ASSERT_TRUE(DataManager::Instance().save());
    const std::string stored = platform::Store::instance().load(saveKey()).value;

    const std::pair<const char*, std::string> settings[] = {
        {"GameUrlKey1", cipherKey().substr(0, 31)},
        {"GameUrlKey1", cipherKey() + "x"},
        {"GameUrlIv", cipherIv().substr(0, 15)},
    };
    for (const auto& [key, value] : settings) {
        platform::Settings::instance().load(kSourceDir / "resources" / "settings.json", dir_ / "no-user.json",
                                            {std::string(key) + "=" + value});
        EXPECT_THROW(Crypto::aesDecode(stored, platform::Settings::instance().getString("GameUrlKey1")),
                     std::invalid_argument)
            << key;
        DataManager::Release();
        EXPECT_THROW(DataManager::Instance().Init(), std::invalid_argument) << key;
        EXPECT_TRUE(DataManager::Instance().unreadableSaveBackupKey().empty()) << key;
        EXPECT_EQ(platform::Store::instance().load(saveKey()).value, stored) << key;
    }
}

}  // namespace
