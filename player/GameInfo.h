/*
 * Plain public values with no logic of their own: the integers start at zero and the texts empty,
 * which is what a reader sees until they are filled in.
 */
#pragma once
// Game switches sent by the server at start-up.

#include <cstdint>
#include <string>

class GameInfo {
public:
    int32_t open_ad = 0;
    int32_t open_ad_ios = 0;
    std::string topon_app_id;
    std::string topon_app_key;
    std::string topon_app_placement;
    std::string tap_game_id;
    std::string tap_game_url;
    int32_t qq_state = 0;
    int32_t qq_state_ios = 0;
    std::string qq_url;
    int32_t is_gm = 0;
    // 2500 stands for 25 percent.
    int32_t tapad_percent = 0;  // ten-thousandths
    int32_t tap_score_state = 0;
    int32_t tap_score_map_id = 0;
    int32_t ios_active_code = 0;
};
