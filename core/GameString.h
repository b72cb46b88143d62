/*
 * Holds display texts and colour codes as named constants. The number at the end of a name is part
 * of the identifier only: nothing here turns an id into a text, so code that starts from an id
 * needs its own mapping, and a new entry has to be added there as well. The texts are Chinese, so
 * the file's encoding has to survive editing, and size() counts bytes, not characters.
 */
#pragma once
// The game's shared texts and colours, shown unchanged by every window.

#include <string>

// Inline static members give the whole program one copy of each string, although many source files
// may include this header. They are const, so a window that needs a longer text builds a new
// string.
struct GameString {
    // The trailing space belongs to the text: it separates this word for "obtained" from whatever
    // is appended, so trimming it would join the two.
    static inline const std::string STRING_COMMON_1 = "获得 ";

    // These are complete messages with no placeholder to fill in. Not each one reports an error:
    // 10009 reads "start the challenge".
    static inline const std::string STRING_COMMON_ERROR_10001 = "游戏出错";
    static inline const std::string STRING_COMMON_ERROR_10002 = "货币不足";
    static inline const std::string STRING_COMMON_ERROR_10003 = "材料不足";
    static inline const std::string STRING_COMMON_ERROR_10004 = "已达最大等级";
    static inline const std::string STRING_COMMON_ERROR_10005 = "次数不足";
    static inline const std::string STRING_COMMON_ERROR_10006 = "操作失败";
    static inline const std::string STRING_COMMON_ERROR_10007 = "条件不满足";
    static inline const std::string STRING_COMMON_ERROR_10008 = "境界不足";
    static inline const std::string STRING_COMMON_ERROR_10009 = "发起挑战";
    static inline const std::string STRING_COMMON_ERROR_10010 = "已加锁，无法操作";
    static inline const std::string STRING_COMMON_ERROR_10011 = "奖励未领取";

    static inline const std::string STRING_HERO_NAME_1 = "玛斯1号";
    static inline const std::string STRING_HERO_NAME_2 = "星际战士";
    static inline const std::string STRING_HERO_NAME_3 = "幻能战士";

    // Four full names, then four short forms under the same numbers. Each short form is the first
    // two characters of its full name, as 湛蓝 is of 湛蓝战队, so the two sets have to be changed
    // together.
    static inline const std::string STRING_NATION_1 = "湛蓝战队";
    static inline const std::string STRING_NATION_2 = "绯红之军";
    static inline const std::string STRING_NATION_3 = "起源之地";
    static inline const std::string STRING_NATION_4 = "橙衣军团";
    static inline const std::string STRING_NATION_SUB_1 = "湛蓝";
    static inline const std::string STRING_NATION_SUB_2 = "绯红";
    static inline const std::string STRING_NATION_SUB_3 = "起源";
    static inline const std::string STRING_NATION_SUB_4 = "橙衣";

    static inline const std::string STRING_JOB_1 = "剑士";
    static inline const std::string STRING_JOB_2 = "刀客";
    static inline const std::string STRING_JOB_3 = "石头人";

    // Chinese number units go up by ten thousands, not thousands: 万 is 10,000, 亿 is 100,000,000
    // and 万亿 is 1,000,000,000,000. So 1,230,000 is written 123万, and 250,000,000 is 2.5亿.
    static inline const std::string STRING_CHS_WAN = "万";
    static inline const std::string STRING_CHS_YI = "亿";
    static inline const std::string STRING_CHS_WAN_YI = "万亿";

    // Seven grades, from ordinary at 1 upwards.
    static inline const std::string STRING_EQUIP_QUALITY_1 = "普通";
    static inline const std::string STRING_EQUIP_QUALITY_2 = "高级";
    static inline const std::string STRING_EQUIP_QUALITY_3 = "稀有";
    static inline const std::string STRING_EQUIP_QUALITY_4 = "史诗";
    static inline const std::string STRING_EQUIP_QUALITY_5 = "传说";
    static inline const std::string STRING_EQUIP_QUALITY_6 = "神话";
    static inline const std::string STRING_EQUIP_QUALITY_7 = "超神";

    // A separate scale with six steps, so there is no 7 here. Step 1 has the same text as
    // equipment grade 1 but is its own constant, and changing one leaves the other as it was.
    static inline const std::string STRING_CHALLENGE_QUALITY_1 = "普通";
    static inline const std::string STRING_CHALLENGE_QUALITY_2 = "困难";
    static inline const std::string STRING_CHALLENGE_QUALITY_3 = "精英";
    static inline const std::string STRING_CHALLENGE_QUALITY_4 = "地狱";
    static inline const std::string STRING_CHALLENGE_QUALITY_5 = "噩梦";
    static inline const std::string STRING_CHALLENGE_QUALITY_6 = "创世";

    // Battle property names, by property id.
    static inline const std::string STRING_PROPERTY_1 = "攻击";
    static inline const std::string STRING_PROPERTY_2 = "防御";
    static inline const std::string STRING_PROPERTY_3 = "生命值";
    static inline const std::string STRING_PROPERTY_4 = "攻击速度";
    static inline const std::string STRING_PROPERTY_5 = "暴击概率";
    static inline const std::string STRING_PROPERTY_6 = "暴击伤害";
    static inline const std::string STRING_PROPERTY_7 = "经验加成";
    static inline const std::string STRING_PROPERTY_8 = "金币加成";
    static inline const std::string STRING_PROPERTY_9 = "最终伤害";
    static inline const std::string STRING_PROPERTY_10 = "闪避率";
    static inline const std::string STRING_PROPERTY_11 = "吸血概率";
    static inline const std::string STRING_PROPERTY_12 = "破防率";
    // Properties 13 to 16 set the element order that the spell names below follow: wind, fire,
    // ice, lightning.
    static inline const std::string STRING_PROPERTY_13 = "风属加成";
    static inline const std::string STRING_PROPERTY_14 = "火属加成";
    static inline const std::string STRING_PROPERTY_15 = "冰属加成";
    static inline const std::string STRING_PROPERTY_16 = "雷属加成";
    static inline const std::string STRING_PROPERTY_17 = "双重施法";
    static inline const std::string STRING_PROPERTY_18 = "三重施法";
    static inline const std::string STRING_PROPERTY_19 = "技能冷却时间";
    static inline const std::string STRING_PROPERTY_20 = "剑灵追击次数";
    static inline const std::string STRING_PROPERTY_21 = "剑灵数量";
    // From here each element has three names in a row: added damage, cooldown, targets. Counting
    // the elements from 0, the first of the three is 22 + 3 * element, so ice, element 2, has 28,
    // 29 and 30.
    static inline const std::string STRING_PROPERTY_22 = "风法附伤";
    static inline const std::string STRING_PROPERTY_23 = "风法冷却";
    static inline const std::string STRING_PROPERTY_24 = "风法目标";
    static inline const std::string STRING_PROPERTY_25 = "火法附伤";
    static inline const std::string STRING_PROPERTY_26 = "火法冷却";
    static inline const std::string STRING_PROPERTY_27 = "火法目标";
    static inline const std::string STRING_PROPERTY_28 = "冰法附伤";
    static inline const std::string STRING_PROPERTY_29 = "冰法冷却";
    static inline const std::string STRING_PROPERTY_30 = "冰法目标";
    static inline const std::string STRING_PROPERTY_31 = "雷法附伤";
    static inline const std::string STRING_PROPERTY_32 = "雷法冷却";
    static inline const std::string STRING_PROPERTY_33 = "雷法目标";
    // This entry breaks the run of threes. The names for all spells together start at 35, not at
    // the 34 that the pattern would give for a fifth element.
    static inline const std::string STRING_PROPERTY_34 = "普攻数量";
    static inline const std::string STRING_PROPERTY_35 = "全法附伤";
    static inline const std::string STRING_PROPERTY_36 = "全法冷却";
    static inline const std::string STRING_PROPERTY_37 = "全法目标";
    static inline const std::string STRING_PROPERTY_38 = "普攻增伤";

    // Red, green and blue as two hex digits each, with no alpha: #D1FF00 is 209, 255, 0. The hash
    // is part of the string, so code that wants the numbers has to skip it.
    static inline const std::string COLOR_WHITE = "#FFFFFF";
    static inline const std::string COLOR_BLACK = "#000000";
    static inline const std::string COLOR_YELLOW = "#D1FF00";
    static inline const std::string COLOR_GREEN = "#3EFF00";
    static inline const std::string COLOR_GRAY = "#A6A1A1";
};
