/*
 * Copies player records to and from their stored twins. Records with short field lists are copied
 * by hand, and two long ones go through a macro list shared by both directions. Items and
 * equipment are instead packed into underscore-joined text, which saveToDB writes and LoadFromDB
 * splits and parses with the helpers at the top. That text carries no field names, so writer and
 * reader agree by position alone and have to change together. A piece that does not parse ends the
 * load with SaveFormatError.
 */
#include "player/PlySubRecords.h"

#include <charconv>
#include <string_view>

#include "masterdata/MasterManager.h"

namespace {

// Returns one piece more than there are underscores, keeping empty ones: "5__3" gives "5", "" and
// "3", and an empty text gives a single empty piece, so the result is never empty. The pieces are
// views into the caller's characters and own nothing, so the source text has to outlive them.
std::vector<std::string_view> splitUnderscore(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find('_', start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The caller picks Int to match the field, and from_chars checks the range: "3000000000" throws
// for int32_t but parses for int64_t. The caller's label starts the message, to show which value
// was refused.
template <class Int>
Int parseWhole(std::string_view piece, const char* what) {
    Int value{};
    // from_chars stops at the first character it cannot use and still reports success, so "12x"
    // yields 12 with end on the x. Comparing end with the end of the piece is what rejects it.
    // Leading blanks and a plus sign are refused too; a minus sign is accepted.
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size())
        throw SaveFormatError(std::string(what) + ": \"" + std::string(piece) + "\" is not a number");
    return value;
}

// Counterpart of parseWhole for values that have no fixed width; a refused or empty piece throws
// the same kind of message.
BigInteger parseBig(std::string_view piece, const char* what) {
    std::optional<BigInteger> value = BigInteger::tryParse(piece);
    if (!value || piece.empty()) throw SaveFormatError(std::string(what) + ": \"" + std::string(piece) + "\" is not a number");
    return *value;
}

// The comma fold runs left to right, so the numbers appear in argument order: 7, 2, 5 builds
// "7_2_5_", and dropping the last character leaves "7_2_5". Needs at least one argument, since
// pop_back requires a non-empty string.
template <class... Parts>
std::string joinUnderscore(const Parts&... parts) {
    std::string out;
    ((out += std::to_string(parts), out += '_'), ...);
    out.pop_back();
    return out;
}

}  // namespace

// In the hand-written pairs a new field has to be added to both directions; leaving it out of one
// still compiles, but the value does not survive a save and load.
DBChallenge PlyChallenge::saveToDB() const {
    DBChallenge db;
    db.id = id;
    db.count = count;
    return db;
}
void PlyChallenge::LoadFromDB(const DBChallenge& db) {
    id = db.id;
    count = db.count;
}

DBShopItem PlyShopItem::saveToDB() const {
    DBShopItem db;
    db.id = id;
    db.count = count;
    return db;
}
void PlyShopItem::LoadFromDB(const DBShopItem& db) {
    id = db.id;
    count = db.count;
}

DBBlood PlyBlood::saveToDB() const {
    DBBlood db;
    db.id = id;
    db.level = level;
    db.star = star;
    return db;
}
void PlyBlood::LoadFromDB(const DBBlood& db) {
    id = db.id;
    level = db.level;
    star = db.star;
}

DBRoleTalent PlyRoleTalent::saveToDB() const {
    DBRoleTalent db;
    db.id = id;
    db.talent_id = talent_id;
    db.new_talent_id = new_talent_id;
    return db;
}
void PlyRoleTalent::LoadFromDB(const DBRoleTalent& db) {
    id = db.id;
    talent_id = db.talent_id;
    new_talent_id = db.new_talent_id;
}

DBMonsterRecord PlyMonsterRecord::saveToDB() const {
    DBMonsterRecord db;
    db.id = id;
    db.level = level;
    db.count = count;
    return db;
}
void PlyMonsterRecord::LoadFromDB(const DBMonsterRecord& db) {
    id = db.id;
    level = db.level;
    count = db.count;
}

DBIdValuePair saveToDB(const IdValuePair& pair) {
    DBIdValuePair db;
    db.id = pair.id;
    db.value = pair.value;
    return db;
}
void LoadFromDB(IdValuePair& pair, const DBIdValuePair& db) {
    pair.id = db.id;
    pair.value = db.value;
}

DBItem PlyItem::saveToDB() const {
    DBItem db;
    // Item 7 with a count of 1500 becomes "7_1500". The count goes in as decimal text because a
    // BigInteger may not fit a built-in integer.
    db.s = std::to_string(id) + "_" + count.toString();
    return db;
}
void PlyItem::LoadFromDB(const DBItem& db) {
    std::vector<std::string_view> pieces = splitUnderscore(db.s);
    // An empty text still splits into one empty piece, so it throws here instead of leaving id
    // alone. Text without an underscore, such as "7", sets id and keeps the present count. Pieces
    // after the second are ignored.
    if (pieces.size() >= 1) id = parseWhole<int32_t>(pieces[0], "item id");
    if (pieces.size() >= 2) count = parseBig(pieces[1], "item count");
}

// Defines both directions for a class declared through VK_PLY_PROGRESS. Only progress changes
// form, from BigInteger to text and back; #Name turns the class name into the label of the parse
// error, so a bad task reads "PlyTask: ...".
#define VK_PLY_PROGRESS_IMPL(Name, DBName)        \
    DBName Name::saveToDB() const {               \
        DBName db;                                \
        db.id = id;                               \
        db.type = type;                           \
        db.progress = progress.toString();        \
        db.state = state;                         \
        return db;                                \
    }                                             \
    void Name::LoadFromDB(const DBName& db) {     \
        id = db.id;                               \
        type = db.type;                           \
        progress = parseBig(db.progress, #Name);  \
        state = db.state;                         \
    }
VK_PLY_PROGRESS_IMPL(PlyTask, DBTask)
VK_PLY_PROGRESS_IMPL(PlyHonor, DBHonor)
#undef VK_PLY_PROGRESS_IMPL

PlySuperEquip PlySuperEquip::Create(int32_t id, int32_t type, int32_t quality, int32_t baseType, int32_t baseId,
                                    int32_t baseValue) {
    // Sets the base property only; the wash fields keep their zeros, which means four empty lines.
    PlySuperEquip e;
    e.id = id;
    e.type = type;
    e.quality = quality;
    e.base_property_type = baseType;
    e.base_property_id = baseId;
    e.base_property_value = baseValue;
    return e;
}

// The twins share their field names, so one list copies either way.
#define VK_SUPER_EQUIP_FIELDS(X)                                                                                  \
    X(id) X(type) X(quality) X(base_property_type) X(base_property_id) X(base_property_value)                     \
    X(wash_property_type_1) X(wash_property_id_1) X(wash_property_value_1) X(wash_property_type_2)                \
    X(wash_property_id_2) X(wash_property_value_2) X(wash_property_type_3) X(wash_property_id_3)                  \
    X(wash_property_value_3) X(wash_property_type_4) X(wash_property_id_4) X(wash_property_value_4)

// Each list entry expands to one assignment, so X(id) becomes db.id = id; here and id = db.id; in
// LoadFromDB. A field added to the class but not to the list compiles and is silently left out of
// the save.
DBSuperEquip PlySuperEquip::saveToDB() const {
    DBSuperEquip db;
#define VK_COPY_OUT(f) db.f = f;
    VK_SUPER_EQUIP_FIELDS(VK_COPY_OUT)
#undef VK_COPY_OUT
    return db;
}
void PlySuperEquip::LoadFromDB(const DBSuperEquip& db) {
#define VK_COPY_IN(f) f = db.f;
    VK_SUPER_EQUIP_FIELDS(VK_COPY_IN)
#undef VK_COPY_IN
}
#undef VK_SUPER_EQUIP_FIELDS

// Same scheme as the super equipment list: a name in it has to exist in both PlyAdvertiseInfo and
// DBAdvertiseInfo, or the expansion does not compile.
#define VK_ADVERTISE_FIELDS(X)                                                                                   \
    X(watch_count) X(cd_time) X(total_watch_count) X(energy_buff_end_time) X(energy_buff_watch_flag)             \
    X(energy_buff_level) X(shop_item_1) X(shop_item_2) X(shop_item_3) X(shop_item_4) X(shop_item_5)             \
    X(shop_item_6) X(extra_box_reward)

DBAdvertiseInfo PlyAdvertiseInfo::saveToDB() const {
    DBAdvertiseInfo db;
#define VK_COPY_OUT(f) db.f = f;
    VK_ADVERTISE_FIELDS(VK_COPY_OUT)
#undef VK_COPY_OUT
    return db;
}
void PlyAdvertiseInfo::LoadFromDB(const DBAdvertiseInfo& db) {
#define VK_COPY_IN(f) f = db.f;
    VK_ADVERTISE_FIELDS(VK_COPY_IN)
#undef VK_COPY_IN
}
#undef VK_ADVERTISE_FIELDS

PlyEquip PlyEquip::Create(int64_t id, int32_t type, int32_t level, int32_t quality, int32_t modelId, int32_t imgId,
                          int32_t firstNameId, int32_t isLock, int32_t upgradeLevel, int32_t baseWordId,
                          int64_t baseWordValue, int32_t baseWordGroup, int32_t extraWordId1, int64_t extraWordValue1,
                          int32_t extraWordGroup1, int32_t extraWordId2, int64_t extraWordValue2,
                          int32_t extraWordGroup2, std::vector<IdValuePairLong> advancePropertyArray) {
    // Filled by name, not by braces, so the order of the fields in the class does not matter here.
    // The order of the arguments does: many neighbours are int32_t, and swapping two of them
    // compiles.
    PlyEquip e;
    e.id = id;
    e.type = type;
    e.level = level;
    e.quality = quality;
    e.model_id = modelId;
    e.img_id = imgId;
    e.first_name_id = firstNameId;
    e.is_lock = isLock;
    e.upgrade_level = upgradeLevel;
    e.base_word_id = baseWordId;
    e.base_word_value = baseWordValue;
    e.base_word_group = baseWordGroup;
    e.extra_word_id_1 = extraWordId1;
    e.extra_word_value_1 = extraWordValue1;
    e.extra_word_group_1 = extraWordGroup1;
    e.extra_word_id_2 = extraWordId2;
    e.extra_word_value_2 = extraWordValue2;
    e.extra_word_group_2 = extraWordGroup2;
    e.advance_property_array = std::move(advancePropertyArray);
    return e;
}

// Looked up in the master tables at every call and not kept in the record, so a save holds just
// the two ids. No separator is put between the parts, and if both rows are missing the name is
// empty.
std::string PlyEquip::getName() const {
    const MasterManager& mm = MasterManager::Instance();
    std::string name;
    if (const MstEquipFirstName* prefix = mm.getEquipFirstName(first_name_id)) name += prefix->first_name;
    if (const MstEquipModel* model = mm.getEquipModel(model_id)) name += model->equip_name;
    return name;
}

DBEquip PlyEquip::saveToDB() const {
    DBEquip db;
    // These eighteen numbers are read back as s[0] to s[17] in LoadFromDB. Inserting or reordering
    // one here shifts the meaning of those after it, also for texts that are already stored.
    db.s = joinUnderscore(id, type, level, quality, model_id, img_id, first_name_id, is_lock, upgrade_level,
                          base_word_id, base_word_value, base_word_group, extra_word_id_1, extra_word_value_1,
                          extra_word_group_1, extra_word_id_2, extra_word_value_2, extra_word_group_2);
    for (const IdValuePairLong& word : advance_property_array) {
        // The separator goes before each pair except the first, so pairs (3, 50) and (4, 20) give
        // "3_50_4_20" with no underscore at the end. An empty array leaves the text empty.
        if (!db.a.empty()) db.a += '_';
        db.a += std::to_string(word.id);
        db.a += '_';
        db.a += std::to_string(word.value);
    }
    return db;
}

void PlyEquip::LoadFromDB(const DBEquip& db) {
    std::vector<std::string_view> s = splitUnderscore(db.s);
    // Has to come before the indexing below, which does no bounds check of its own. Seventeen
    // pieces throw; pieces beyond the eighteenth are accepted and ignored.
    if (s.size() < 18) throw SaveFormatError("equipment text has " + std::to_string(s.size()) + " of 18 numbers");
    const char* what = "equipment number";
    // One label serves the eighteen numbers, so the message shows the offending text but not its
    // position. The id and the three word values are parsed as int64_t, matching their fields.
    id = parseWhole<int64_t>(s[0], what);
    type = parseWhole<int32_t>(s[1], what);
    level = parseWhole<int32_t>(s[2], what);
    quality = parseWhole<int32_t>(s[3], what);
    model_id = parseWhole<int32_t>(s[4], what);
    img_id = parseWhole<int32_t>(s[5], what);
    first_name_id = parseWhole<int32_t>(s[6], what);
    is_lock = parseWhole<int32_t>(s[7], what);
    upgrade_level = parseWhole<int32_t>(s[8], what);
    base_word_id = parseWhole<int32_t>(s[9], what);
    base_word_value = parseWhole<int64_t>(s[10], what);
    base_word_group = parseWhole<int32_t>(s[11], what);
    extra_word_id_1 = parseWhole<int32_t>(s[12], what);
    extra_word_value_1 = parseWhole<int64_t>(s[13], what);
    extra_word_group_1 = parseWhole<int32_t>(s[14], what);
    extra_word_id_2 = parseWhole<int32_t>(s[15], what);
    extra_word_value_2 = parseWhole<int64_t>(s[16], what);
    extra_word_group_2 = parseWhole<int32_t>(s[17], what);

    std::vector<std::string_view> a = splitUnderscore(db.a);
    // An empty text splits into one empty piece; that is below two, so no pair is read and nothing
    // throws.
    if (a.size() >= 2) {
        // Pair i sits at 2i and 2i + 1: with "3_50_4_20", i = 0 reads 3 and 50, i = 1 reads 4 and
        // 20, and i = 2 stops because 5 is not below 4. A last piece without a partner is not
        // read.
        for (size_t i = 0; 2 * i + 1 < a.size(); ++i) {
            advance_property_array.push_back(IdValuePairLong::Create(parseWhole<int32_t>(a[2 * i], "advance word"),
                                                                     parseWhole<int64_t>(a[2 * i + 1], "advance word")));
        }
    }
}
