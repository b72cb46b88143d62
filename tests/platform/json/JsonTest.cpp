/*
 * Pins down what the JSON reader, its value tree and the compact writer promise. Most tests parse
 * a short text and look at the kinds, the order of members and the exceptions. Others aim at
 * places where the reader changes its method: huge integers, large documents, wide objects, rows
 * of one shape, and storage reused after a tree is dropped. Each of those routes must give the
 * same tree as the plain one. Strict and lenient reading differ in one point checked here, the
 * zero bytes allowed after a document.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/json/Json.h"

using platform::JsonError;
using platform::JsonKind;
using platform::JsonValue;
using platform::parseJson;
using platform::parseJsonLenient;
using testing::HasSubstr;

namespace {

// Runs the call and returns the text of its JsonError. Another type of exception passes through
// and fails the test, and the placeholder for "nothing thrown" contains none of the texts the
// tests look for.
std::string thrownMessage(auto&& call) {
    try {
        call();
    } catch (const JsonError& e) {
        return e.what();
    }
    return "<nothing thrown>";
}

}  // namespace

// A point or an exponent makes a Double, even for whole values such as 5.0 or 1e3. Other numbers
// are Int if they fit 32 bits, Long if they fit 64, and beyond that Int with the value 0:
// 2147483647 is Int, 2147483648 is Long, and 9223372036854775808, one past the largest Long, reads
// as Int 0.
TEST(JsonRead, ClassifiesNumbersByTheirText) {
    // Of the last two fields only the one that matches the kind is compared; the other is filler.
    struct Case {
        const char* text;
        JsonKind kind;
        int64_t integer;
        double real;
    };
    const std::vector<Case> cases = {
        {"5", JsonKind::Int, 5, 0},
        {"5.0", JsonKind::Double, 0, 5.0},
        {"-0", JsonKind::Int, 0, 0},
        {"-0.0", JsonKind::Double, 0, -0.0},
        {"2147483647", JsonKind::Int, 2147483647, 0},
        {"-2147483648", JsonKind::Int, -2147483648LL, 0},
        {"2147483648", JsonKind::Long, 2147483648LL, 0},
        {"3000000000", JsonKind::Long, 3000000000LL, 0},
        {"9223372036854775807", JsonKind::Long, INT64_MAX, 0},
        {"-9223372036854775808", JsonKind::Long, INT64_MIN, 0},
        {"9223372036854775808", JsonKind::Int, 0, 0},
        {"18446744073709551616", JsonKind::Int, 0, 0},
        {"123456789012345678901234567890", JsonKind::Int, 0, 0},
        {"-123456789012345678901234567890", JsonKind::Int, 0, 0},
        {"-9223372036854775809", JsonKind::Int, 0, 0},
        {"1e3", JsonKind::Double, 0, 1000.0},
        {"1E3", JsonKind::Double, 0, 1000.0},
        {"-1.5", JsonKind::Double, 0, -1.5},
        {"1.0e2", JsonKind::Double, 0, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Alone and inside a row, since the two take different paths through the reader.
        const JsonValue alone = parseJson(c.text);
        const JsonValue row = parseJson(std::string("{\"v\":") + c.text + ",\"w\":[" + c.text + "]}");
        // The same number as a whole document, as a member's value and as an array element.
        for (const JsonValue* v : {&alone, &row["v"], &row["w"][0]}) {
            ASSERT_EQ(v->kind(), c.kind);
            if (c.kind == JsonKind::Double) {
                EXPECT_EQ(v->asDouble(), c.real);
            } else {
                // asLong serves for both kinds, since an Int widens to 64 bits.
                EXPECT_EQ(v->asLong(), c.integer);
            }
        }
    }
}

// Reads may widen but never narrow or convert. An Int answers asLong and asDouble, while 5.0 is no
// int although it is whole, 3000000000 does not fit one, and the string "7" is not turned into a
// number.
TEST(JsonRead, StrictReadsFollowTheKind) {
    const JsonValue row = parseJson(R"({"i":5,"d":5.0,"l":3000000000,"s":"7","b":true,"n":null})");
    EXPECT_EQ(row["i"].asInt(), 5);
    EXPECT_EQ(row["i"].asLong(), 5);
    EXPECT_EQ(row["i"].asDouble(), 5.0);
    EXPECT_EQ(row["l"].asLong(), 3000000000LL);
    EXPECT_EQ(row["s"].asString(), "7");
    EXPECT_TRUE(row["b"].asBool());
    EXPECT_TRUE(row["n"].isNull());

    EXPECT_THROW(row["d"].asInt(), JsonError);
    EXPECT_THROW(row["d"].asLong(), JsonError);
    EXPECT_THROW(row["l"].asInt(), JsonError);
    EXPECT_THROW(row["s"].asInt(), JsonError);
    EXPECT_THROW(row["i"].asString(), JsonError);
    EXPECT_THROW(row["b"].asInt(), JsonError);
    EXPECT_THROW(row["n"].asDouble(), JsonError);
    EXPECT_THROW(row["s"].asDouble(), JsonError);
    EXPECT_THROW(row["i"].asBool(), JsonError);
    EXPECT_THROW(row["i"]["x"], JsonError);
    EXPECT_THROW(row["i"][0], JsonError);
    EXPECT_THROW(row["i"].sequence(), JsonError);
    // Asking a scalar for its size is no error; it has 0 elements, whereas indexing it or calling
    // sequence() throws.
    EXPECT_EQ(row["i"].size(), 0u);
}

TEST(JsonRead, FailuresNameTheKey) {
    const JsonValue row = parseJson(R"({"id":5.0,"name":"a"})");
    // The message must carry the quoted key, so that a bad row in a large table can be traced to
    // its column.
    EXPECT_THAT(thrownMessage([&] { (void)row["attack_cost_coin"]; }), HasSubstr("\"attack_cost_coin\""));
    EXPECT_THAT(thrownMessage([&] { row.getInt("need_coin"); }), HasSubstr("\"need_coin\""));
    const std::string wrongKind = thrownMessage([&] { row.getInt("id"); });
    EXPECT_THAT(wrongKind, HasSubstr("\"id\""));
    // For a value of the wrong kind the message also names the kind that was found: 5.0 under "id"
    // is reported as a double.
    EXPECT_THAT(wrongKind, HasSubstr("double"));
    EXPECT_THAT(thrownMessage([&] { row.getLong("name"); }), HasSubstr("\"name\""));
    // find and contains are the ways to ask for an optional key; operator[] and the typed getters
    // throw when it is absent.
    EXPECT_EQ(row.find("absent"), nullptr);
    EXPECT_FALSE(row.contains("absent"));
    EXPECT_EQ(row.getString("name"), "a");
}

// Order is that of the text, not of the keys, so "9", "2", "5" stay as written. An object can also
// be walked by position like a list, which means that a number in brackets is always a place and
// never a key.
TEST(JsonRead, KeepsMemberOrderAndReadsObjectsAsSequences) {
    const JsonValue doc = parseJson(R"({"9":{"id":9},"2":{"id":2},"5":{"id":5,"tags":{"z":1,"a":2}}})");
    std::vector<std::string> keys;
    for (const auto& m : doc.members()) keys.push_back(m.first);
    EXPECT_THAT(keys, testing::ElementsAre("9", "2", "5"));

    std::vector<int> ids;
    for (const JsonValue* row : doc.sequence()) ids.push_back(row->getInt("id"));
    EXPECT_THAT(ids, testing::ElementsAre(9, 2, 5));
    // Position 1 is the second member, the one under key "2"; the string "5" in the next lines
    // looks up by key instead.
    EXPECT_EQ(doc[1]["id"].asInt(), 2);
    EXPECT_EQ(doc["5"]["tags"][0].asInt(), 1);
    EXPECT_EQ(doc["5"]["tags"][1].asInt(), 2);
    // Three members occupy places 0 to 2, so 3 is past the end and throws.
    EXPECT_THROW(doc[3], JsonError);

    const JsonValue list = parseJson(R"([[1,[2,[3]]],{"k":[]}])");
    // Step by step: list[0] is [1,[2,[3]]], its [1] is [2,[3]], that one's [1] is [3], and [0]
    // gives 3.
    EXPECT_EQ(list[0][1][1][0].asInt(), 3);
    EXPECT_EQ(list[1]["k"].size(), 0u);
    EXPECT_TRUE(list[1]["k"].isArray());
    // members() wants a real object and elements() a real array; unlike sequence(), neither
    // accepts the other container.
    EXPECT_THROW(list.members(), JsonError);
    EXPECT_THROW(doc.elements(), JsonError);
}

// {"a":1,"b":2,"a":3} must give two members, with "a" still first but holding 3. The second round
// puts 40 other keys in between, so that the repeat is found through the index and not by a plain
// search.
TEST(JsonRead, RepeatedKeyKeepsFirstPlaceAndLastValue) {
    // Small objects and objects past the size where lookups switch to an index.
    for (int filler : {0, 40}) {
        SCOPED_TRACE(filler);
        std::string text = "{\"a\":1,\"b\":2";
        for (int i = 0; i < filler; ++i) text += ",\"f" + std::to_string(i) + "\":0";
        text += ",\"a\":3}";
        const JsonValue doc = parseJson(text);
        EXPECT_EQ(doc.size(), 2u + filler);
        EXPECT_EQ(doc.members()[0].first, "a");
        EXPECT_EQ(doc["a"].asInt(), 3);
    }
}

// Rows that share their keys in order are read without a search for repeats; a row that strays from
// the one before, or repeats a key of it, must still come out right.
TEST(JsonRead, RowsOfOneShapeAndRowsThatStray) {
    std::string wide = "{";
    for (int i = 0; i < 20; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    // Taken before the closing brace is added to wide: this row goes on after k19 with a second
    // k3.
    const std::string wideRepeat = wide + ",\"k3\":99}";
    wide += "}";
    // Nine rows: the small ones are 0 to 5, the two equal wide ones 6 and 7, and the wide one with
    // the repeat is 8.
    const std::string text = "[" + std::string(R"({"a":1,"b":2,"c":3},)") +  // the shape
                             R"({"a":4,"b":5,"c":6},)" +                     // follows it
                             R"({"a":7,"b":8,"a":9},)" +                     // repeats a key of it
                             R"({"a":1,"b":2,"c":3,"d":4},)" +               // runs past it
                             R"({"b":1,"a":2},)" +                           // another order
                             R"({"b":3,"a":4,"b":5},)" + wide + "," + wide + "," + wideRepeat + "]";
    const JsonValue rows = parseJson(text);
    // Writes a row out as key=value pairs in member order, so one comparison checks keys, order
    // and values together.
    auto keys = [](const JsonValue& row) {
        std::string out;
        for (const auto& [key, value] : row.members()) out += key + "=" + std::to_string(value.asInt()) + " ";
        return out;
    };
    EXPECT_EQ(keys(rows[0]), "a=1 b=2 c=3 ");
    EXPECT_EQ(keys(rows[1]), "a=4 b=5 c=6 ");
    // The text was a=7, b=8, a=9: the last value wins, in the place of the first "a", and no third
    // member appears.
    EXPECT_EQ(keys(rows[2]), "a=9 b=8 ");
    EXPECT_EQ(keys(rows[3]), "a=1 b=2 c=3 d=4 ");
    EXPECT_EQ(keys(rows[4]), "b=1 a=2 ");
    // Here the order strays and "b" is repeated as well: b=3, a=4, b=5 ends as b=5 in front of
    // a=4.
    EXPECT_EQ(keys(rows[5]), "b=5 a=4 ");
    EXPECT_EQ(rows[6].size(), 20u);
    EXPECT_EQ(rows[7].size(), 20u);
    EXPECT_EQ(rows[8].size(), 20u);
    EXPECT_EQ(rows[8]["k3"].asInt(), 99);
    // The repeated k3 keeps its place after k2, although its value 99 came last in the text.
    EXPECT_EQ(rows[8].members()[3].first, "k3");
}

TEST(JsonRead, DocumentWithAHugeIntegerKeepsEverythingElse) {
    // Such a document takes a second road through the reader; it must build the same tree.
    const JsonValue doc =
        parseJson(R"({"b":1,"a":[2.5,"名"],"big":123456789012345678901234567890,"b":3,"n":null,"t":true})");
    std::vector<std::string> keys;
    for (const auto& m : doc.members()) keys.push_back(m.first);
    // The repeated "b" is listed once, in first place, so the rule for repeats holds on this route
    // too.
    EXPECT_THAT(keys, testing::ElementsAre("b", "a", "big", "n", "t"));
    EXPECT_EQ(doc["b"].asInt(), 3);
    EXPECT_EQ(doc["a"][0].asDouble(), 2.5);
    EXPECT_EQ(doc["a"][1].asString(), "名");
    // The integer itself does not fit 64 bits and reads as 0, while its neighbours keep their
    // values.
    EXPECT_EQ(doc["big"].asInt(), 0);
    EXPECT_TRUE(doc["n"].isNull());
    EXPECT_TRUE(doc["t"].asBool());
}

TEST(JsonRead, ReadsDocumentsBeyondTheKeptParserSize) {
    // About 5 MB; the last element also sends it the second road.
    std::string text = "[";
    const std::string filler(60, 'x');
    for (int i = 0; i < 80000; ++i) text += "\"" + filler + std::to_string(i) + "\",";
    // The first ending keeps the ordinary route; the second holds an integer beyond 64 bits and
    // forces the other one over the same 80000 strings.
    for (const char* last : {"7]", "123456789012345678901234567890]"}) {
        SCOPED_TRACE(last);
        const JsonValue doc = parseJson(text + last);
        ASSERT_EQ(doc.size(), 80001u);
        EXPECT_EQ(doc[79999].asString(), filler + "79999");
        // Element 80000 is the ending itself, either 7 or the 0 that stands for the oversized
        // integer.
        EXPECT_EQ(doc[80000].asInt(), last[0] == '7' ? 7 : 0);
    }
    // A tiny document straight after the large ones shows that the reader is still usable.
    EXPECT_EQ(parseJson("[1]")[0].asInt(), 1);
}

TEST(JsonRead, ReadsStringsAndEscapes) {
    // A raw literal, so the parser and not the C++ compiler resolves the escapes.
    const JsonValue doc = parseJson(R"({"名字":"青铜长剑","esc":"a\"b\\c\n\u00e9\ud83d\ude00","nul":"x\u0000y"})");
    EXPECT_EQ(doc["名字"].asString(), "青铜长剑");
    EXPECT_EQ(doc["esc"].asString(), "a\"b\\c\n\xc3\xa9\xf0\x9f\x98\x80");
    // An escaped zero is an ordinary character inside a string, so the result has three bytes and
    // must not be cut after "x".
    EXPECT_EQ(doc["nul"].asString(), std::string("x\0y", 3));
}

TEST(JsonRead, LenientIgnoresTrailingPadding) {
    // The length is built explicitly, since a literal would stop at its first zero byte.
    const std::string save = std::string(R"({"record_id":1,"coin":"0"})") + std::string(15, '\0');
    EXPECT_THROW(parseJson(save), JsonError);
    const JsonValue doc = parseJsonLenient(save);
    EXPECT_EQ(doc["record_id"].asInt(), 1);
    EXPECT_EQ(doc["coin"].asString(), "0");
    // White space may stand between the document and the zero bytes: three bytes of document,
    // three of white space, two of padding.
    EXPECT_EQ(parseJsonLenient(std::string("[1]\n  \0\0", 8))[0].asInt(), 1);
    EXPECT_EQ(parseJsonLenient(std::string("7\0\0", 3)).asInt(), 7);
    // Padding is not a document.
    EXPECT_THROW(parseJsonLenient(std::string(16, '\0')), JsonError);
    // Once the padding is set aside, what is left is an object cut short after the colon, which
    // lenient reading refuses as well.
    EXPECT_THROW(parseJsonLenient(std::string("{\"a\":\0\0", 7)), JsonError);
    // White space after the document is fine for the strict reader too.
    EXPECT_EQ(parseJson("  {\"a\":1}\n\t ")["a"].asInt(), 1);
}

TEST(JsonRead, MalformedInputThrows) {
    // Covers texts cut short, stray commas, broken escapes and numbers, misspelled words and deep
    // nesting. The entries that start with a huge integer put the fault behind it, so the route
    // for such documents has to find it too. The last one is not too deep; it lacks one closing
    // bracket.
    const std::vector<std::string> bad = {
        "",
        "   ",
        "{",
        "[1,2",
        R"({"a":1)",
        R"({"a":)",
        R"({"a" 1})",
        R"({"a":1,})",
        "[1,]",
        R"({"a":"unterminated)",
        R"(["bad escape \q"])",
        R"(["\u12"])",
        R"(["\ud800"])",
        "[01]",
        "[1.]",
        "[-]",
        "[.5]",
        "[1e]",
        "[+1]",
        "[tru]",
        "[nul]",
        "[falsey]",
        "[NaN]",
        "{1:2}",
        "[\"\xff\"]",
        std::string("[1,\0]", 5),
        std::string(600, '['),
        std::string(600, '[') + std::string(600, ']'),
        "[123456789012345678901234567890, tru]",
        "[123456789012345678901234567890, 1.]",
        "[123456789012345678901234567890] 5",
        std::string(100000, '[') + std::string(100000, ']'),
        std::string(300, '[') + std::string(299, ']'),
    };
    for (const std::string& text : bad) {
        // Shortened, because some of these texts are 200000 bytes long.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_THROW(parseJson(text), JsonError);
        EXPECT_THROW(parseJsonLenient(text), JsonError);
    }
    // The document itself is complete here, and what follows makes it wrong. In the last text an
    // "x" stands after the zero byte, so that byte is not padding and lenient reading refuses it
    // as well.
    const std::vector<std::string> trailingContent = {"{\"a\":1}}", "{\"a\":1} x", "[1] [2]", "5 5",
                                                      std::string("{\"a\":1}\0x", 9)};
    for (const std::string& trailing : trailingContent) {
        SCOPED_TRACE(trailing);
        EXPECT_THROW(parseJson(trailing), JsonError);
        EXPECT_THROW(parseJsonLenient(trailing), JsonError);
    }
    EXPECT_THAT(thrownMessage([] { parseJson("[1,2,x]"); }), HasSubstr("byte"));
    // Nesting well inside the limit still reads.
    EXPECT_TRUE(parseJson(std::string(300, '[') + std::string(300, ']')).isArray());
}

// A refused text names the byte where it goes wrong and what is wrong there, in strict and lenient
// reads alike.
TEST(JsonRead, ErrorsTellTheRealPlaceAndCause) {
    // Offsets count bytes from 0, not characters. In the first case the string opens at byte 16,
    // its two Chinese characters take bytes 17 to 22, and the text ends at 23. A nesting error
    // points at the bracket that goes too deep: bytes 0 to 511 open 512 levels, and byte 512 is
    // one too many.
    struct Case {
        std::string text;
        size_t byte;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {R"([{"id":1,"name":"青铜)", 23, "text ends inside a string that starts at byte 16"},
        {R"([{"id":1,"rate":12.)", 19, "text ends inside a number, after '.'"},
        {R"([{"id":1,"rate":1e)", 18, "text ends inside a number, after the exponent mark"},
        {R"([{"id":1,"rate":-)", 17, "text ends inside a number, after '-'"},
        {R"([{"id":1,"rate":12)", 18, "text ends inside an object, where ',' or '}' was expected"},
        {R"([{"id":1},)", 10, "text ends where a value was expected"},
        {R"([{"id":1,)", 9, "text ends inside an object, where a key was expected"},
        {R"({"a":tr)", 7, "text ends inside 'true'"},
        {"[{\"id\":1},\n{\"id\":2}]\n{\"id\":3}", 21, "content after the document: '{'"},
        {R"({"a":1} x)", 8, "content after the document: 'x'"},
        {R"({"a":1}})", 7, "content after the document: '}'"},
        {R"(["ok", "bad \q escape"])", 12, R"(bad escape \q)"},
        {R"(["\u12G4"])", 6, R"(a \u escape needs four hexadecimal digits, found 'G')"},
        {R"(["\ud800 alone"])", 2, "high surrogate without its low half"},
        {std::string(600, '[') + std::string(600, ']'), 512, "nesting deeper than 512"},
        {std::string(100000, '['), 512, "nesting deeper than 512"},
        {"[1,,2]", 3, "expected a value, found ','"},
        {R"({"a" 1})", 5, "expected ':' after the key, found '1'"},
        {"[1,2,]]", 5, "']' after a comma"},
        {"[01]", 2, "a number with a leading zero"},
        {"[tru]", 1, "expected 'true', found 'tru]'"},
        {"[\"a\tb\"]", 3, "a control character in a string must be escaped, found byte 0x09"},
        {"[\"\xff\"]", 2, "invalid UTF-8 in a string"},
        {"", 0, "text holds no JSON value"},
        {"[123456789012345678901234567890, 1.]", 35, "expected a digit after '.' in a number, found ']'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        // The space at the end matters: without it, an expected byte 2 would also match a message
        // about byte 23.
        const std::string expected = "at byte " + std::to_string(c.byte) + " ";
        // The lenient read gets three zero bytes on top. They must change neither the place nor
        // the cause, so a text cut short still ends where its own content ends.
        for (const std::string& message : {thrownMessage([&] { parseJson(c.text); }),
                                           thrownMessage([&] { parseJsonLenient(c.text + std::string(3, '\0')); })}) {
            EXPECT_THAT(message, HasSubstr(expected));
            EXPECT_THAT(message, HasSubstr(c.cause));
        }
    }
    // The line is counted too: table files hold a row a line.
    EXPECT_THAT(thrownMessage([] { parseJson("[\n{\"id\":1},\n{\"id\":2,}\n]"); }),
                HasSubstr("at byte 20 (line 3): '}' after a comma"));
}

TEST(JsonRead, ReadingAgainAfterATreeIsDroppedShowsOnlyTheNewValues) {
    // A dropped tree lends its strings and containers to the next read; none of its contents may
    // show through, whatever the sizes. The wide object takes the indexed road for its repeated key.
    auto text = [](char c) {
        std::string t = "[";
        for (int n = 1; n <= 40; ++n) {
            const std::string key(16 + n % 20, c), value(3 * n, c);
            t += "{\"" + key + "\":\"" + value + "\",\"list\":[";
            for (int i = 0; i < n; ++i) t += (i ? ",\"" : "\"") + std::string(i + 1, c) + "\"";
            t += "],\"" + key + "\":\"" + value + value + "\"},";
        }
        t += "{";
        for (int i = 0; i < 40; ++i) t += "\"" + std::string(20, c) + std::to_string(i) + "\":" + std::to_string(i) + ",";
        // The wide object repeats its key number 5 at the end with 99, so it still has 40 members
        // and place 5 holds the new value.
        return t + "\"" + std::string(20, c) + "5\":99}]";
    };
    for (char c : {'a', 'b', 'c'}) {
        SCOPED_TRACE(c);
        // Dropped at the end of each round, which is what makes its storage available to the next
        // read.
        const JsonValue doc = parseJson(text(c));
        ASSERT_EQ(doc.size(), 41u);
        for (int n = 1; n <= 40; ++n) {
            const JsonValue& row = doc[n - 1];
            const std::string key(16 + n % 20, c), value(3 * n, c);
            ASSERT_EQ(row.size(), 2u);
            EXPECT_EQ(row.members()[0].first, key);
            // The row's first member, which must hold the second value given for the key: for n =
            // 1 that is six letters, not three.
            EXPECT_EQ(row[0].asString(), value + value);
            ASSERT_EQ(row["list"].size(), static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) EXPECT_EQ(row["list"][i].asString(), std::string(i + 1, c));
        }
        const JsonValue& wide = doc[40];
        ASSERT_EQ(wide.size(), 40u);
        EXPECT_EQ(wide.members()[5].first, std::string(20, c) + "5");
        EXPECT_EQ(wide[5].asInt(), 99);
        EXPECT_EQ(wide[39].asInt(), 39);
    }
}

// Trees must not depend on the thread that read them, even though storage is kept per thread.
TEST(JsonRead, TreesOutliveAndCrossTheirThreads) {
    const std::string text = R"({"name":"a name longer than sixteen bytes","rows":[{"k":"another long string value"}]})";
    JsonValue fromThread;
    std::thread([&] { fromThread = parseJson(text); }).join();  // that thread's kept storage is gone now
    JsonValue here = parseJson(text);
    // Moves a tree read on this thread into another and drops it there, so its storage is given up
    // away from where it was made.
    std::thread([moved = std::move(here)]() mutable { moved = JsonValue(); }).join();
    EXPECT_EQ(fromThread["rows"][0]["k"].asString(), "another long string value");
    // The reverse case: a tree made on a thread that has ended is dropped here, and the next read
    // may draw on its storage without harm.
    fromThread = JsonValue();
    const JsonValue again = parseJson(text);
    EXPECT_EQ(again["name"].asString(), "a name longer than sixteen bytes");
    EXPECT_EQ(again["rows"][0]["k"].asString(), "another long string value");
}

TEST(JsonTree, CopiesAreIndependentAndMayTakeAPartOfThemselves) {
    JsonValue doc = parseJson(R"({"inner":{"s":"a string past the short size","n":[1,2]},"x":1})");
    JsonValue copy = doc;
    // Must change the copy alone; doc still has x = 1.
    copy.set("x", JsonValue::makeString("changed, and long enough to need storage"));
    EXPECT_EQ(doc["x"].asInt(), 1);
    const JsonValue moved = std::move(copy);
    EXPECT_EQ(moved["x"].asString(), "changed, and long enough to need storage");
    EXPECT_EQ(moved["inner"]["s"].asString(), "a string past the short size");

    // The source is a part of the target, so the assignment has to secure the new value before it
    // lets the old tree go. Otherwise it would read from memory just released.
    doc = doc["inner"];
    EXPECT_EQ(doc["s"].asString(), "a string past the short size");
    EXPECT_EQ(doc["n"][1].asInt(), 2);
    // The same again, down to a scalar: the whole tree is replaced by its own first number.
    doc = doc["n"][0];
    EXPECT_EQ(doc.asInt(), 1);
}

TEST(JsonTree, BuildersKeepPlaces) {
    JsonValue obj = JsonValue::makeObject({{"b", JsonValue::makeInt(1)}, {"a", JsonValue::makeInt(2)}});
    // Setting an existing key replaces the value in its place, even with another kind; a new key
    // is added at the end, so "c" lands at place 2.
    obj.set("b", JsonValue::makeString("x"));
    obj.set("c", JsonValue::makeBool(false));
    ASSERT_EQ(obj.size(), 3u);
    EXPECT_EQ(obj.members()[0].first, "b");
    EXPECT_EQ(obj["b"].asString(), "x");
    EXPECT_EQ(obj[2].kind(), JsonKind::Bool);
    // push belongs to arrays and set to objects; on the wrong container both throw instead of
    // changing its kind.
    EXPECT_THROW(obj.push(JsonValue()), JsonError);

    JsonValue arr = JsonValue::makeArray();
    arr.push(JsonValue::makeLong(1));
    // A built value keeps the kind it was made with. The same 1 read from text would be an Int.
    EXPECT_TRUE(arr[0].isLong());
    EXPECT_THROW(arr.set("k", JsonValue()), JsonError);
    EXPECT_STREQ(platform::jsonKindName(JsonKind::Long), "long");
}

TEST(JsonWrite, CompactInInsertionOrderWithUtf8Kept) {
    platform::OrderedJson doc;
    doc["record_id"] = 1;
    doc["coin"] = "0";
    doc["name"] = "青铜长剑";
    doc["items"] = platform::OrderedJson::array();
    doc["rate"] = 1.5;
    doc["whole"] = 100.0;
    doc["sub"] = {{"z", 1}, {"a", 2}};
    doc["quote"] = "a\"b\n";
    EXPECT_EQ(platform::dumpCompact(doc),
              R"({"record_id":1,"coin":"0","name":"青铜长剑","items":[],"rate":1.5,"whole":100.0,)"
              R"("sub":{"z":1,"a":2},"quote":"a\"b\n"})");
    // What is written reads back with the same kinds.
    const JsonValue back = parseJson(platform::dumpCompact(doc));
    // This is why 100.0 is written with its ".0": as "100" it would read back as an Int.
    EXPECT_TRUE(back["whole"].isDouble());
    EXPECT_EQ(back["name"].asString(), "青铜长剑");
    EXPECT_EQ(back.members()[6].first, "sub");

    // A lone 0xFF byte is not valid UTF-8. Writing it throws the same JsonError that reading does,
    // so callers have one type to catch.
    platform::OrderedJson broken = std::string("\xff");
    EXPECT_THROW(platform::dumpCompact(broken), JsonError);
}
