#pragma once
// Display names by id and the value text of a property bonus. Ids outside a lookup's range give "".

#include <string>

#include "platform/bigint/BigInteger.h"

class StringManager {
public:
    static std::string GetEquipQualityString(int value);           // 1..7
    static std::string GetSuperEquipQualityString(int quality);    // 1..6
    static std::string GetSuperEquipQualityColorString(int quality);  // 1..6
    static std::string GetHaloString(int value);                   // 1..7
    static std::string GetChallengeLevelString(int value);         // 1..6
    static std::string GetJobString(int value);                    // 1..3
    static std::string GetHeroNameString(int value);               // 1..3
    static std::string GetNationString(int value);                 // 1..4
    static std::string GetNationSubString(int value);              // 1..4
    static std::string GetPropertyString(int value);               // 1..38

    // A bonus as shown beside its name: "+3" for counts, "-1.500秒" for cool-downs in milliseconds,
    // "+123.46K" for flat attack, armour and health, a percentage of ten-thousandths for the rest.
    static std::string GetPropertyValueStr(int type, int id, const BigInteger& value);
    // Any record with `type`, `id` and a big-integer `value`.
    template <class P>
    static std::string GetPropertyValueStr(const P& obj) {
        return GetPropertyValueStr(obj.type, obj.id, obj.value);
    }

    // The stage title "<band prefix><name piece><1..10>层"; the name piece by level-name row comes from
    // master data through GameServices::levelName.
    static std::string getLevelName(int level);
};
