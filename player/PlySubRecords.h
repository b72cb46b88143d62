/*
 * Declares plain value types with public fields that start at zero. A Create factory builds a
 * fresh record; for those that are stored, saveToDB returns a filled twin and LoadFromDB copies a
 * twin back into an existing record. Macros stamp out the classes that share one shape, while the
 * rest are written by hand. Two pair types and the battle property have no stored twin of their
 * own. Apart from the float pair, the records compare field by field through a defaulted
 * operator==.
 */
#pragma once
// The small records the player keeps in its keyed collections, with their factories and their stored twins.

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/IdValuePair.h"
#include "platform/bigint/BigInteger.h"
#include "player/DBRecords.h"

// Records of an id and a level, created at level 0 unless the factory takes the level.
#define VK_PLY_ID_LEVEL(Name, DBName)                                                    \
    class Name {                                                                         \
    public:                                                                              \
        int32_t id = 0;                                                                  \
        int32_t level = 0;                                                               \
        DBName saveToDB() const {                                                        \
            DBName db;                                                                   \
            db.id = id;                                                                  \
            db.level = level;                                                            \
            return db;                                                                   \
        }                                                                                \
        void LoadFromDB(const DBName& db) {                                              \
            id = db.id;                                                                  \
            level = db.level;                                                            \
        }                                                                                \
        friend bool operator==(const Name&, const Name&) = default;
// VK_PLY_ID_LEVEL stops before the closing brace, so each use can add a Create of its own before
// this macro closes the class. A use without it leaves the class open.
#define VK_PLY_END };

// The braces fill the fields in declaration order, so Create(12) gives id 12 and level 0. This
// works while the class stays an aggregate: a private field or a declared constructor would break
// the factories here and in the classes below that use braces.
VK_PLY_ID_LEVEL(PlySkill, DBSkill)
    static PlySkill Create(int32_t id) { return PlySkill{id, 0}; }
VK_PLY_END
VK_PLY_ID_LEVEL(PlyTalent, DBTalent)
    static PlyTalent Create(int32_t id, int32_t level) { return PlyTalent{id, level}; }
VK_PLY_END
VK_PLY_ID_LEVEL(PlyArtifact, DBArtifact)
    static PlyArtifact Create(int32_t id, int32_t level) { return PlyArtifact{id, level}; }
VK_PLY_END
VK_PLY_ID_LEVEL(PlyRoleForm, DBRoleForm)
    static PlyRoleForm Create(int32_t id) { return PlyRoleForm{id, 0}; }
VK_PLY_END
VK_PLY_ID_LEVEL(PlyBullet, DBBullet)
    static PlyBullet Create(int32_t id) { return PlyBullet{id, 0}; }
VK_PLY_END
VK_PLY_ID_LEVEL(PlySpiritTalent, DBSpiritTalent)
    static PlySpiritTalent Create(int32_t id) { return PlySpiritTalent{id, 0}; }
VK_PLY_END
VK_PLY_ID_LEVEL(PlyAncientWeapon, DBAncientWeapon)
    static PlyAncientWeapon Create(int32_t id) { return PlyAncientWeapon{id, 0}; }
VK_PLY_END
VK_PLY_ID_LEVEL(PlyAncientCloth, DBAncientCloth)
    static PlyAncientCloth Create(int32_t id) { return PlyAncientCloth{id, 0}; }
VK_PLY_END
#undef VK_PLY_ID_LEVEL
#undef VK_PLY_END

class PlyChallenge {
public:
    int32_t id = 0;
    // The record holds no date, so nothing here notices a new day; save and load carry the number
    // over as it stands.
    int32_t count = 0;  // wins today

    static PlyChallenge Create(int32_t id) { return PlyChallenge{id, 0}; }
    DBChallenge saveToDB() const;
    void LoadFromDB(const DBChallenge& db);
    friend bool operator==(const PlyChallenge&, const PlyChallenge&) = default;
};

// Same two fields as PlyChallenge, but the factory takes the count, so a first purchase of three
// can be recorded in one step as Create(id, 3).
class PlyShopItem {
public:
    int32_t id = 0;
    int32_t count = 0;  // bought today

    static PlyShopItem Create(int32_t id, int32_t count) { return PlyShopItem{id, count}; }
    DBShopItem saveToDB() const;
    void LoadFromDB(const DBShopItem& db);
    friend bool operator==(const PlyShopItem&, const PlyShopItem&) = default;
};

// Has a star beside the level, which is why it is not made with the id and level macro.
class PlyBlood {
public:
    int32_t id = 0;
    int32_t level = 0;
    int32_t star = 0;

    static PlyBlood Create(int32_t id) { return PlyBlood{id, 0, 0}; }
    DBBlood saveToDB() const;
    void LoadFromDB(const DBBlood& db);
    friend bool operator==(const PlyBlood&, const PlyBlood&) = default;
};

// Keeps the talent in use and an undecided replacement side by side. Both are saved, so a pending
// candidate is still there after a reload.
class PlyRoleTalent {
public:
    int32_t id = 0;             // slot 1..6
    int32_t talent_id = 0;      // held talent
    int32_t new_talent_id = 0;  // pending candidate, 0 none

    // A new slot has no candidate: Create(2, 15) gives slot 2 holding talent 15 with new_talent_id
    // 0.
    static PlyRoleTalent Create(int32_t id, int32_t talentId) { return PlyRoleTalent{id, talentId, 0}; }
    DBRoleTalent saveToDB() const;
    void LoadFromDB(const DBRoleTalent& db);
    friend bool operator==(const PlyRoleTalent&, const PlyRoleTalent&) = default;
};

class PlyMonsterRecord {
public:
    int32_t id = 0;
    int32_t level = 0;
    int32_t count = 0;

    // The three arguments share one type, so exchanging level and count compiles and gives a wrong
    // record without any warning.
    static PlyMonsterRecord Create(int32_t id, int32_t level, int32_t count) {
        return PlyMonsterRecord{id, level, count};
    }
    DBMonsterRecord saveToDB() const;
    void LoadFromDB(const DBMonsterRecord& db);
    friend bool operator==(const PlyMonsterRecord&, const PlyMonsterRecord&) = default;
};

// The stored twin of the shared id-value pair.
DBIdValuePair saveToDB(const IdValuePair& pair);
// Free functions, because IdValuePair is declared in masterdata and not here; the pair is
// overwritten in place through the reference.
void LoadFromDB(IdValuePair& pair, const DBIdValuePair& db);

// The count is a BigInteger, so it is not limited to the range of a built-in integer. The whole
// record is stored as one text, not as separate fields.
class PlyItem {
public:
    int32_t id = 0;
    BigInteger count;

    // Takes the count by value and moves it in, so a caller that passes a temporary pays for no
    // extra copy.
    static PlyItem Create(int32_t id, BigInteger count) { return PlyItem{id, std::move(count)}; }
    DBItem saveToDB() const;
    // Pieces of "id_count" that are missing leave their field as it is; a piece that is not a number throws
    // SaveFormatError.
    void LoadFromDB(const DBItem& db);
    friend bool operator==(const PlyItem&, const PlyItem&) = default;
};

// Shared shape of task and honour progress.
#define VK_PLY_PROGRESS(Name, DBName)                                                                 \
    class Name {                                                                                      \
    public:                                                                                           \
        int32_t id = 0;                                                                               \
        int32_t type = 0;   /* finish type */                                                         \
        BigInteger progress;                                                                          \
        int32_t state = 0;  /* 0 open, 1 claimable, 2 claimed */                                      \
        static Name Create(int32_t id, int32_t type, BigInteger progress, int32_t state) {            \
            return Name{id, type, std::move(progress), state};                                        \
        }                                                                                             \
        DBName saveToDB() const;                                                                      \
        /* A progress that is not a decimal number throws SaveFormatError. */                         \
        void LoadFromDB(const DBName& db);                                                            \
        friend bool operator==(const Name&, const Name&) = default;                                   \
    };
// The two classes have the same fields but are distinct types, so a task cannot be passed where an
// honour is expected. A field added to the macro also needs a line in both halves of
// VK_PLY_PROGRESS_IMPL in the .cpp, or it is neither saved nor loaded.
VK_PLY_PROGRESS(PlyTask, DBTask)
VK_PLY_PROGRESS(PlyHonor, DBHonor)
#undef VK_PLY_PROGRESS

class PlySuperEquip {
public:
    int32_t id = 0;
    int32_t type = 0;     // wash pool
    int32_t quality = 0;  // 1..6
    int32_t base_property_type = 0;
    int32_t base_property_id = 0;
    int32_t base_property_value = 0;
    // Four lines of type, id and value, numbered in the field names. DBSuperEquip has to use the
    // same names, because the copy list in the .cpp writes one name for both sides.
    int32_t wash_property_type_1 = 0;  // type 0: empty line
    int32_t wash_property_id_1 = 0;
    int32_t wash_property_value_1 = 0;
    int32_t wash_property_type_2 = 0;
    int32_t wash_property_id_2 = 0;
    int32_t wash_property_value_2 = 0;
    int32_t wash_property_type_3 = 0;
    int32_t wash_property_id_3 = 0;
    int32_t wash_property_value_3 = 0;
    int32_t wash_property_type_4 = 0;
    int32_t wash_property_id_4 = 0;
    int32_t wash_property_value_4 = 0;

    // Takes no wash lines; they stay at type 0 until something fills them in.
    static PlySuperEquip Create(int32_t id, int32_t type, int32_t quality, int32_t baseType, int32_t baseId,
                                int32_t baseValue);
    DBSuperEquip saveToDB() const;
    void LoadFromDB(const DBSuperEquip& db);
    friend bool operator==(const PlySuperEquip&, const PlySuperEquip&) = default;
};

// Has no id, unlike the keyed records around it, so it describes one state and not an entry in a
// list.
class PlyAdvertiseInfo {
public:
    int32_t watch_count = 0;
    int32_t cd_time = 0;
    int32_t total_watch_count = 0;
    int32_t energy_buff_end_time = 0;
    int32_t energy_buff_watch_flag = 0;
    int32_t energy_buff_level = 0;
    // Six numbered fields instead of an array, so that they match DBAdvertiseInfo name for name in
    // the copy list.
    int32_t shop_item_1 = 0;
    int32_t shop_item_2 = 0;
    int32_t shop_item_3 = 0;
    int32_t shop_item_4 = 0;
    int32_t shop_item_5 = 0;
    int32_t shop_item_6 = 0;
    int32_t extra_box_reward = 0;

    static PlyAdvertiseInfo Create() { return PlyAdvertiseInfo{}; }
    DBAdvertiseInfo saveToDB() const;
    void LoadFromDB(const DBAdvertiseInfo& db);
    friend bool operator==(const PlyAdvertiseInfo&, const PlyAdvertiseInfo&) = default;
};

// A pair with a 64-bit value, used for the advance words of PlyEquip. It needs its operator==,
// since PlyEquip's defaulted comparison also compares the vector of these pairs.
class IdValuePairLong {
public:
    int32_t id = 0;
    int64_t value = 0;

    static IdValuePairLong Create(int32_t id, int64_t value) { return IdValuePairLong{id, value}; }
    friend bool operator==(const IdValuePairLong&, const IdValuePairLong&) = default;
};

// Declares no operator==, so a class that held one as a field would have its own defaulted
// comparison deleted.
class IdValuePairFloat {
public:
    int32_t id = 0;
    float value = 0.0f;

    static IdValuePairFloat Create(int32_t id, float value) { return IdValuePairFloat{id, value}; }
};

// The numbers from id to extra_word_group_2 are stored by position as eighteen values in one text.
// A new field therefore needs a place in both saveToDB and LoadFromDB, and the minimum count
// checked on loading has to follow.
class PlyEquip {
public:
    int64_t id = 0;
    int32_t type = 0;     // slot 1..6
    int32_t level = 0;    // tier it dropped at
    int32_t quality = 0;  // 1..7
    int32_t model_id = 0;
    int32_t img_id = 0;
    int32_t first_name_id = 0;
    int32_t is_lock = 0;
    int32_t upgrade_level = 0;
    int32_t base_word_id = 0;
    // Word values are 64-bit, while word ids and groups are 32-bit. LoadFromDB names the width
    // again for each number, so widening a field here without changing it there would still make
    // 3000000000 throw on loading.
    int64_t base_word_value = 0;
    int32_t base_word_group = 0;
    int32_t extra_word_id_1 = 0;
    int64_t extra_word_value_1 = 0;
    int32_t extra_word_group_1 = 0;
    int32_t extra_word_id_2 = 0;
    int64_t extra_word_value_2 = 0;
    int32_t extra_word_group_2 = 0;
    // Varies in length, so it is stored in a second text, apart from the fixed eighteen numbers.
    // Order counts in the comparison: the same pairs in another order make two pieces of equipment
    // unequal.
    std::vector<IdValuePairLong> advance_property_array;

    // The array is taken by value and moved into the record, so a caller that no longer needs its
    // own can move it in.
    static PlyEquip Create(int64_t id, int32_t type, int32_t level, int32_t quality, int32_t modelId, int32_t imgId,
                           int32_t firstNameId, int32_t isLock, int32_t upgradeLevel, int32_t baseWordId,
                           int64_t baseWordValue, int32_t baseWordGroup, int32_t extraWordId1,
                           int64_t extraWordValue1, int32_t extraWordGroup1, int32_t extraWordId2,
                           int64_t extraWordValue2, int32_t extraWordGroup2,
                           std::vector<IdValuePairLong> advancePropertyArray);

    // Name prefix followed by the model's name; a missing row contributes nothing.
    std::string getName() const;

    DBEquip saveToDB() const;
    // Fewer than eighteen numbers, or a piece that is not a number, throws SaveFormatError.
    void LoadFromDB(const DBEquip& db);
    friend bool operator==(const PlyEquip&, const PlyEquip&) = default;
};

// One derived battle property; never stored.
class PlyProperty {
public:
    int32_t id = 0;       // 1..38
    BigInteger value;     // final value
    // A rate of 2500 stands for 2500 / 10000, that is 25 percent.
    BigInteger value2;    // summed rate in ten-thousandths, 0 when none

    // Sets the final value alone and leaves the rate at 0; a caller with a rate has to assign
    // value2 afterwards.
    static PlyProperty Create(int32_t id, BigInteger value) { return PlyProperty{id, std::move(value), 0}; }
    friend bool operator==(const PlyProperty&, const PlyProperty&) = default;
};

// Numbered from 1, so a zero-initialised number converted to this type matches none of the jobs.
enum class EnumJob : int32_t { sword = 1, axe = 2, stone = 3 };

// Plain int32_t constants and not an enum class, so they compare with stored int32_t numbers
// without a cast.
struct GainItemType {
    static constexpr int32_t item = 1;
    static constexpr int32_t equip = 2;
    static constexpr int32_t animal = 3;
};
