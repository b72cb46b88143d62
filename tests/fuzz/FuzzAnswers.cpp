// Every reader of a game-server answer: the first byte picks the reader, the rest is the answer text. A
// reader either takes the answer or refuses it with JsonError, and a refused answer changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "online/HttpAnswers.h"
#include "online/OnlineStartup.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "player/AdInfo.h"
#include "player/GameInfo.h"

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

void readAnswer(std::uint8_t reader, std::string_view text) {
    if (reader % 8 == 7) {
        // The device login's handler takes the text itself.
        std::string token = "device";
        if (!onDeviceLoginAnswer(std::string(text), token)) require(token == "device");
        platform::clearLogSecrets();  // a token taken is masked in the log from then on; one login a run, not millions
        return;
    }
    const platform::JsonValue answer = platform::parseJson(text);
    switch (reader % 8) {
        case 0: {
            const HttpAnswers::VersionAnswer v = HttpAnswers::readVersion(answer);
            if (v.code != 0) require(v.tap_game_id.empty() && v.app_version == 0);
            break;
        }
        case 1: {
            const HttpAnswers::LoginAnswer login = HttpAnswers::readLogin(answer);
            (void)HttpAnswers::loginStatusText(login.status);
            break;
        }
        case 2:
            (void)HttpAnswers::readServerTime(answer);
            break;
        case 3: {
            GameInfo info;
            info.tap_game_id = "kept";
            int32_t serverTime = -1;
            try {
                HttpAnswers::readGameInfo(answer, info, serverTime);
            } catch (const platform::JsonError&) {
                require(serverTime == -1 && info.open_ad == GameInfo().open_ad && info.qq_url.empty());
                throw;
            }
            require(info.tap_game_id == "kept");
            break;
        }
        case 4: {
            AdInfo info;
            info.name = "kept";
            try {
                HttpAnswers::readAdInfo(answer, info);
            } catch (const platform::JsonError&) {
                require(info.name == "kept" && info.uid == AdInfo().uid);
                throw;
            }
            break;
        }
        case 5: {
            const HttpAnswers::RankAnswer rank = HttpAnswers::readRankList(answer);
            require(rank.data_array.size() <= HttpAnswers::kMaxRankRows);
            break;
        }
        case 6: {
            const HttpAnswers::GiftAnswer gift = HttpAnswers::readGiftCode(answer);
            require(gift.reward.size() <= HttpAnswers::kMaxRewardEntries);
            for (const HttpAnswers::RewardEntry& r : gift.reward) require(r.count >= 0);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::setLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    try {
        readAnswer(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } catch (const platform::JsonError&) {
    }
    return 0;
}
