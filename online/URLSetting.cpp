/*
 * Looks the start-up address up in the settings; an absent key gives an empty string.
 */
#include "online/URLSetting.h"

#include "platform/settings/Settings.h"

std::string URLSetting::START_UP_URL() {
    const platform::Settings& s = platform::Settings::instance();
    return s.has("START_UP_URL") ? s.getString("START_UP_URL") : std::string();
}
