/*
 * Turns ids into display texts through fixed tables, all read by pick, which maps ids counted from
 * 1 to array positions. Property bonuses are formatted by the class their id falls in, and stage
 * titles are put together from the digits of the level. Nothing is stored between calls; only the
 * name piece of a title comes from GameServices.
 */
#include "core/StringManager.h"

#include <array>

#include "core/CommonUtil.h"
#include "core/GameServices.h"
#include "core/GameString.h"

namespace {

using G = GameString;

// Entry i names id i + 1.
template <size_t N>
std::string pick(const std::array<const std::string*, N>& names, int id) {
    // The range test comes before the subtraction because id 0 would wrap to a huge index once
    // cast. In a table of seven, id 7 reads entry 6 and id 8 gives "".
    if (id < 1 || id > static_cast<int>(N)) return std::string();
    return *names[static_cast<size_t>(id - 1)];
}

template <size_t N>
std::string pick(const std::array<const char*, N>& names, int id) {
    if (id < 1 || id > static_cast<int>(N)) return std::string();
    return names[static_cast<size_t>(id - 1)];
}

// The tables hold addresses, and the text is copied only when pick is called, so they do not
// depend on GameString's strings being initialised first.
const std::array<const std::string*, 7> kEquipQuality = {
    &G::STRING_EQUIP_QUALITY_1, &G::STRING_EQUIP_QUALITY_2, &G::STRING_EQUIP_QUALITY_3, &G::STRING_EQUIP_QUALITY_4,
    &G::STRING_EQUIP_QUALITY_5, &G::STRING_EQUIP_QUALITY_6, &G::STRING_EQUIP_QUALITY_7};

// The top super quality is "超神"; "神话" is skipped.
const std::array<const char*, 6> kSuperEquipQuality = {"普通", "高级", "稀有", "史诗", "传说", "超神"};

const std::array<const char*, 7> kHalo = {"气血光环", "攻击光环", "防御光环", "经验光环",
                                          "金币光环", "暴伤光环", "终伤光环"};

const std::array<const std::string*, 6> kChallengeLevel = {
    &G::STRING_CHALLENGE_QUALITY_1, &G::STRING_CHALLENGE_QUALITY_2, &G::STRING_CHALLENGE_QUALITY_3,
    &G::STRING_CHALLENGE_QUALITY_4, &G::STRING_CHALLENGE_QUALITY_5, &G::STRING_CHALLENGE_QUALITY_6};

const std::array<const std::string*, 3> kJob = {&G::STRING_JOB_1, &G::STRING_JOB_2, &G::STRING_JOB_3};

const std::array<const std::string*, 3> kHeroName = {&G::STRING_HERO_NAME_1, &G::STRING_HERO_NAME_2,
                                                     &G::STRING_HERO_NAME_3};

const std::array<const std::string*, 4> kNation = {&G::STRING_NATION_1, &G::STRING_NATION_2, &G::STRING_NATION_3,
                                                   &G::STRING_NATION_4};

const std::array<const std::string*, 4> kNationSub = {&G::STRING_NATION_SUB_1, &G::STRING_NATION_SUB_2,
                                                      &G::STRING_NATION_SUB_3, &G::STRING_NATION_SUB_4};

// The position is the property id, so new names go at the end. A new id must also be added to one
// of the two switches below if it is a count or a cool-down, or its value is shown as a
// percentage.
const std::array<const std::string*, 38> kProperty = {
    &G::STRING_PROPERTY_1,  &G::STRING_PROPERTY_2,  &G::STRING_PROPERTY_3,  &G::STRING_PROPERTY_4,
    &G::STRING_PROPERTY_5,  &G::STRING_PROPERTY_6,  &G::STRING_PROPERTY_7,  &G::STRING_PROPERTY_8,
    &G::STRING_PROPERTY_9,  &G::STRING_PROPERTY_10, &G::STRING_PROPERTY_11, &G::STRING_PROPERTY_12,
    &G::STRING_PROPERTY_13, &G::STRING_PROPERTY_14, &G::STRING_PROPERTY_15, &G::STRING_PROPERTY_16,
    &G::STRING_PROPERTY_17, &G::STRING_PROPERTY_18, &G::STRING_PROPERTY_19, &G::STRING_PROPERTY_20,
    &G::STRING_PROPERTY_21, &G::STRING_PROPERTY_22, &G::STRING_PROPERTY_23, &G::STRING_PROPERTY_24,
    &G::STRING_PROPERTY_25, &G::STRING_PROPERTY_26, &G::STRING_PROPERTY_27, &G::STRING_PROPERTY_28,
    &G::STRING_PROPERTY_29, &G::STRING_PROPERTY_30, &G::STRING_PROPERTY_31, &G::STRING_PROPERTY_32,
    &G::STRING_PROPERTY_33, &G::STRING_PROPERTY_34, &G::STRING_PROPERTY_35, &G::STRING_PROPERTY_36,
    &G::STRING_PROPERTY_37, &G::STRING_PROPERTY_38};

// Ids whose value is shown as a plain whole number, with no unit or shortening.
bool isCountProperty(int id) {
    switch (id) {
    case 20: case 21: case 24: case 27: case 30: case 33: case 34: case 37: return true;
    default: return false;
    }
}

// Ids whose value is a time in milliseconds, shown as a reduction. No id may be in both switches,
// since the count test runs first and would win.
bool isCoolDownProperty(int id) {
    switch (id) {
    case 19: case 23: case 26: case 29: case 32: case 36: return true;
    default: return false;
    }
}

// Band prefix by thousands of the level; 5000-6999 has none.
const char* levelBandPrefix(int level) {
    if (level < 1000) return "";
    // Integer division picks the band: 2345 / 1000 is 2, giving "月·". Levels from 13000 up reach
    // the default and have no prefix either.
    switch (level / 1000) {
    case 1: return "星·";
    case 2: return "月·";
    case 3: return "日·";
    case 4: return "魔·";
    case 7: return "神·";
    case 8: return "灭·";
    case 9: return "雷·";
    case 10: return "虚·";
    case 11: return "禁·";
    case 12: return "道·";
    default: return "";
    }
}

}  // namespace

std::string StringManager::GetEquipQualityString(int value) { return pick(kEquipQuality, value); }
std::string StringManager::GetSuperEquipQualityString(int quality) { return pick(kSuperEquipQuality, quality); }

std::string StringManager::GetSuperEquipQualityColorString(int quality) {
    // All six qualities share one colour. The range repeats the size of kSuperEquipQuality, so a
    // seventh quality needs both changed.
    return (quality >= 1 && quality <= 6) ? std::string("#FF4000") : std::string();
}

std::string StringManager::GetHaloString(int value) { return pick(kHalo, value); }
std::string StringManager::GetChallengeLevelString(int value) { return pick(kChallengeLevel, value); }
std::string StringManager::GetJobString(int value) { return pick(kJob, value); }
std::string StringManager::GetHeroNameString(int value) { return pick(kHeroName, value); }
std::string StringManager::GetNationString(int value) { return pick(kNation, value); }
std::string StringManager::GetNationSubString(int value) { return pick(kNationSub, value); }
std::string StringManager::GetPropertyString(int value) { return pick(kProperty, value); }

// The sign comes from the id and not from the value, so callers pass a magnitude. The type matters
// only for ids 1 to 3.
std::string StringManager::GetPropertyValueStr(int type, int id, const BigInteger& value) {
    if (isCountProperty(id)) return "+" + value.toString();
    if (isCoolDownProperty(id)) {
        // For id 36 and a value of 250 this is 0.25, shown as "-0.250秒".
        const float seconds = value.toFloat() / 1000.0f;  // the value is in milliseconds
        return "-" + CommonUtil::FormatFixed(seconds, 3) + "秒";
    }
    // With type 2 the same three ids fall through to the percentage, where 1250 stands for 12.5%.
    if ((id == 1 || id == 2 || id == 3) && type != 2) return "+" + CommonUtil::FormatNumber(value);
    return "+" + CommonUtil::FormatNumberPercent(value, 2);
}

// Splits the level into band, name row and step. Level 2345 gives "月·", row 345 / 10 + 1 = 35 and
// step 5 + 1 = 6, so the title ends in "6层"; level 0 gives row 1 and step 1. The level must not be
// negative, as the remainders would be negative too.
std::string StringManager::getLevelName(int level) {
    const int rowId = (level % 1000) / 10 + 1;
    std::string out = levelBandPrefix(level);
    out += GameServices::get().levelName(rowId);
    out += std::to_string(level % 10 + 1);
    out += "层";
    return out;
}
