/*
 * These tests compare BigInteger with values written out as decimal text and with GMP called
 * directly. The first tests check parsing, arithmetic, division and conversions against fixed
 * numbers. The operator test then runs a grid of operands through each operator, and the last two
 * cover aliased or moved values and the edges of 64 bits. Much of the care goes to the step
 * between values that fit in 64 bits and those that do not, where a result has to equal the same
 * number parsed from text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gmp.h>

#include "platform/bigint/BigInteger.h"

namespace {

// Operands are written out as text so the expected values do not come from the type under test.
std::string ones(size_t n) { return std::string(n, '1'); }

}  // namespace

// parse and tryParse must agree on each text: where one returns nothing, the other throws
// invalid_argument. White space is allowed around the number but not inside it or after the sign.
TEST(BigInteger, ParseAcceptsOnlyPlainDecimalText) {
    struct Case {
        std::string text;
        const char* value;  // nullptr: rejected
    };
    // Accepted texts come back in normal form: "-0" as "0", "007" as "7", "+5" as "5". The last
    // case has an explicit length of 3 so that it contains a zero byte; code that stopped at the
    // end of a C string would see only "12" and accept it.
    const std::vector<Case> cases = {
        {"0", "0"},
        {"-0", "0"},
        {"+5", "5"},
        {"-5", "-5"},
        {" -5 ", "-5"},
        {"\t\n12\r\n", "12"},
        {"007", "7"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
        {"", nullptr},
        {"   ", nullptr},
        {"+", nullptr},
        {"-", nullptr},
        {"--1", nullptr},
        {"+-1", nullptr},
        {"- 1", nullptr},
        {"1 2", nullptr},
        {"12a", nullptr},
        {"a12", nullptr},
        {"1.0", nullptr},
        {"1e3", nullptr},
        {"0x10", nullptr},
        {"1,000", nullptr},
        {"１２", nullptr},  // full-width digits
        {std::string("12\0", 3), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const auto parsed = BigInteger::tryParse(c.text);
        if (c.value) {
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->toString(), c.value);
            EXPECT_EQ(BigInteger::parse(c.text).toString(), c.value);
        } else {
            EXPECT_FALSE(parsed.has_value());
            EXPECT_THROW(BigInteger::parse(c.text), std::invalid_argument);
        }
    }
}

TEST(BigInteger, ArithmeticOnHundredDigitNumbers) {
    // a = 111...1 (100 ones), b = 10^99 + 7.
    const BigInteger a = BigInteger::parse(ones(100));
    // "1", 98 zeros and "7" make 100 digits, which is 10^99 + 7.
    const BigInteger b = BigInteger::parse("1" + std::string(98, '0') + "7");
    EXPECT_EQ(a.toString().size(), 100u);

    EXPECT_EQ((a + b).toString(), "2" + std::string(98, '1') + "8");
    // Taking 10^99 from a leaves 99 ones. Subtracting 7 turns the final 111 into 104, which leaves
    // 97 ones followed by "04".
    EXPECT_EQ((a - b).toString(), std::string(97, '1') + "04");
    EXPECT_EQ((b - a).toString(), "-" + std::string(97, '1') + "04");
    // a * 9 = 10^100 - 1.
    EXPECT_EQ((a * BigInteger(9)).toString(), std::string(100, '9'));
    // (10^100 - 1) / a = 9 exactly; a * a has 199 digits: 123456790...
    EXPECT_EQ((a * BigInteger(9) / a).toString(), "9");
    // a is about 1.11 * 10^99, so its square is about 1.23 * 10^198, a number of 199 digits.
    EXPECT_EQ((a * a).toString().size(), 199u);
    EXPECT_EQ((a * a).toString().substr(0, 9), "123456790");
    // 10^99 + 7 modulo 10^50 is 7.
    EXPECT_EQ((b % BigInteger::pow(BigInteger(10), 50)).toString(), "7");
    EXPECT_EQ(BigInteger::pow(BigInteger(10), 99) + BigInteger(7), b);
    EXPECT_EQ(BigInteger::pow(BigInteger(-2), 3), BigInteger(-8));
    EXPECT_EQ(BigInteger::pow(BigInteger(5), 0), BigInteger(1));

    EXPECT_LT(a, b * BigInteger(2));
    EXPECT_GT(a, b);
    EXPECT_EQ(BigInteger::max(a, b), a);
    EXPECT_EQ(BigInteger::min(-a, b), -a);
    EXPECT_EQ(BigInteger::abs(-a), a);
    EXPECT_EQ((-a).sign(), -1);
    EXPECT_TRUE((a - a).isZero());

    // The same amounts go in and out through the compound operators. The division is exact because
    // c was multiplied by 3 just before.
    BigInteger c = a;
    c += b;
    c -= b;
    c *= BigInteger(3);
    c /= BigInteger(3);
    EXPECT_EQ(c, a);
}

// The quotient is cut toward zero and the remainder takes the sign of the dividend, so n = d * q +
// r holds in each row. For -7 / 2 that gives -3 and -1, where rounding down would give -4 and 1.
TEST(BigInteger, DivisionTruncatesTowardZero) {
    struct Case {
        long n, d, q, r;
    };
    const std::vector<Case> cases = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {1, 3, 0, 1}, {-1, 3, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " / " + std::to_string(c.d));
        EXPECT_EQ(BigInteger(c.n) / BigInteger(c.d), BigInteger(c.q));
        EXPECT_EQ(BigInteger(c.n) % BigInteger(c.d), BigInteger(c.r));
    }
    // Kept outside the throwing calls, to show that a refused in-place division leaves its left
    // side unchanged.
    BigInteger x(5);
    EXPECT_THROW(x / BigInteger(0), std::domain_error);
    EXPECT_THROW(x % BigInteger(0), std::domain_error);
    EXPECT_THROW(x /= BigInteger(), std::domain_error);
    EXPECT_EQ(x, BigInteger(5));
}

TEST(BigInteger, FromDoubleTruncatesAndNeverTraps) {
    // A double cannot hold 10^30 exactly. The digits expected here are those of the nearest
    // double, so the conversion must add no rounding of its own.
    EXPECT_EQ(BigInteger::fromDouble(1e30).toString(), "1000000000000000019884624838656");
    EXPECT_EQ(BigInteger::fromDouble(1.9), BigInteger(1));
    EXPECT_EQ(BigInteger::fromDouble(-1.9), BigInteger(-1));
    EXPECT_EQ(BigInteger::fromDouble(-0.5), BigInteger(0));
    // Infinity and NaN have no integer value and become 0. GMP's own conversion from double does
    // not accept them, so they have to be caught before it.
    EXPECT_EQ(BigInteger::fromDouble(std::numeric_limits<double>::infinity()), BigInteger(0));
    EXPECT_EQ(BigInteger::fromDouble(-std::numeric_limits<double>::infinity()), BigInteger(0));
    EXPECT_EQ(BigInteger::fromDouble(std::nan("")), BigInteger(0));
}

TEST(BigInteger, ConversionsCheckTheirRange) {
    EXPECT_EQ(BigInteger(INT32_MAX).toInt(), INT32_MAX);
    EXPECT_EQ(BigInteger(INT32_MIN).toInt(), INT32_MIN);
    // One step past either edge must throw and not wrap around.
    EXPECT_THROW((BigInteger(INT32_MAX) + BigInteger(1)).toInt(), std::overflow_error);
    EXPECT_THROW((BigInteger(INT32_MIN) - BigInteger(1)).toInt(), std::overflow_error);
    EXPECT_EQ(BigInteger(INT64_MAX).toLong(), INT64_MAX);
    EXPECT_EQ(BigInteger(INT64_MIN).toLong(), INT64_MIN);
    EXPECT_THROW((BigInteger(INT64_MAX) + BigInteger(1)).toLong(), std::overflow_error);
    EXPECT_THROW((BigInteger(INT64_MIN) - BigInteger(1)).toLong(), std::overflow_error);
    // 3000000000 lies between the 32-bit limit 2147483647 and the 64-bit limit, so the two checks
    // differ.
    EXPECT_FALSE(BigInteger(3000000000LL).fitsInt());
    EXPECT_TRUE(BigInteger(3000000000LL).fitsLong());
    // 2^64 - 1 must be taken as unsigned; read through a signed 64-bit type it would become -1.
    EXPECT_EQ(BigInteger(18446744073709551615ULL).toString(), "18446744073709551615");
    EXPECT_FALSE(BigInteger(18446744073709551615ULL).fitsLong());
    EXPECT_EQ(BigInteger(4000000000u).toString(), "4000000000");

    // Doubles and floats round to nearest, ties to even; beyond their range they are infinite.
    EXPECT_EQ(BigInteger::parse("9007199254740993").toDouble(), 9007199254740992.0);  // 2^53 + 1: tie, even
    // Above 2^53 doubles are 2 apart, so this value lies halfway between ...994 and ...996, and
    // the tie goes to the one with the even last bit. Cutting off the low bits would give ...994.
    EXPECT_EQ(BigInteger::parse("9007199254740995").toDouble(), 9007199254740996.0);  // 2^53 + 3: tie, even
    EXPECT_EQ(BigInteger::parse("9007199254740993000").toDouble(), 9007199254740993000.0);
    EXPECT_EQ(BigInteger::parse("-16777217").toFloat(), -16777216.0f);
    // The same rule for floats, which are 2 apart above 2^24: 16777219 lies between 16777218 and
    // 16777220 and goes up.
    EXPECT_EQ(BigInteger::parse("16777219").toFloat(), 16777220.0f);
    EXPECT_EQ(BigInteger::fromDouble(1e30).toDouble(), 1e30);
    EXPECT_EQ(BigInteger::fromDouble(1e30).toFloat(), 1e30f);
    // 10^400 is beyond the largest double, about 1.8 * 10^308. For float 10^39 is enough, as its
    // limit is about 3.4 * 10^38.
    const BigInteger huge = BigInteger::pow(BigInteger(10), 400);
    EXPECT_EQ(huge.toDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-huge).toDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(BigInteger::pow(BigInteger(10), 39).toFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(BigInteger().toDouble(), 0.0);
}

namespace {

// Raw GMP as the reference: every value is carried as decimal text between the two.
struct Reference {
    mpz_t v;
    explicit Reference(const std::string& text) { mpz_init_set_str(v, text.c_str(), 10); }
    Reference() { mpz_init(v); }
    ~Reference() { mpz_clear(v); }
    // Copying the struct would leave two objects pointing at the same limbs, and both destructors
    // would clear them.
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    std::string text() const {
        // Given a null buffer, GMP allocates the text with its own allocator. It must therefore be
        // released with GMP's matching function, which also wants the size including the closing
        // zero byte.
        char* raw = mpz_get_str(nullptr, 10, v);
        std::string out(raw);
        void (*release)(void*, size_t);
        mp_get_memory_functions(nullptr, nullptr, &release);
        release(raw, out.size() + 1);
        return out;
    }
};

// Signs both ways, the edges of 32 and 64 bits signed and unsigned, and random values of one to
// four limbs.
std::vector<std::string> operandTexts() {
    // 3037000499 and 3037000500 sit on either side of the square root of 2^63: the square of the
    // first still fits in a signed 64-bit number, the square of the second does not. The last two
    // entries are 2^65 and 2^126.
    std::vector<std::string> texts = {"0", "1", "2", "3", "7", "10", "100000", "100018", "2147483647", "2147483648",
                                      "4294967296", "1000000000000000000", "3037000499", "3037000500",
                                      "9223372036854775806", "9223372036854775807", "9223372036854775808",
                                      "9223372036854775809", "18446744073709551615", "18446744073709551616",
                                      "18446744073709551617", "36893488147419103232",
                                      "85070591730234615865843651857942052864"};
    // A fixed seed gives the same operands on each run, so a failure can be repeated.
    std::mt19937_64 random(20261229);
    for (int i = 0; i < 24; ++i) {
        Reference r;
        const int limbs = 1 + i % 4;
        for (int l = 0; l < limbs; ++l) {
            // Shifts the value up by one 64-bit limb and fills the low part with a random number.
            // That number is itself shifted right by 0 to 63 bits, so short and long values both
            // occur.
            mpz_mul_2exp(r.v, r.v, 64);
            mpz_add_ui(r.v, r.v, random() >> (random() % 64));
        }
        texts.push_back(r.text());
    }
    // The count is taken before the loop, because the loop appends to the same list and would
    // otherwise also visit the negated entries. Zero is skipped, since "-0" would only repeat it.
    const size_t unsignedCount = texts.size();
    for (size_t i = 0; i < unsignedCount; ++i) {
        if (texts[i] != "0") texts.push_back("-" + texts[i]);
    }
    return texts;
}

}  // namespace

// Every operator, in each of its forms (fresh result, expiring left or right operand, in place), against
// raw GMP; a result is also compared with the parsed expected text, so that a value that fits in 64 bits
// must be held the way a parsed one is.
TEST(BigInteger, OperatorsAgreeWithGmpAroundSixtyFourBits) {
    const std::vector<std::string> texts = operandTexts();
    std::vector<BigInteger> values;
    for (const std::string& t : texts) values.push_back(BigInteger::parse(t));

    enum Op { Add, Sub, Mul, Div, Mod };
    // The tdiv functions round toward zero, which is the rule BigInteger follows. GMP's fdiv or
    // cdiv functions would disagree for mixed signs.
    auto reference = [](Op op, const Reference& a, const Reference& b) {
        Reference r;
        switch (op) {
        case Add: mpz_add(r.v, a.v, b.v); break;
        case Sub: mpz_sub(r.v, a.v, b.v); break;
        case Mul: mpz_mul(r.v, a.v, b.v); break;
        case Div: mpz_tdiv_q(r.v, a.v, b.v); break;
        case Mod: mpz_tdiv_r(r.v, a.v, b.v); break;
        }
        return r.text();
    };
    auto fresh = [](Op op, const BigInteger& a, const BigInteger& b) {
        switch (op) {
        case Add: return a + b;
        case Sub: return a - b;
        case Mul: return a * b;
        case Div: return a / b;
        case Mod: return a % b;
        }
        return BigInteger();
    };
    // The left operand is a by-value copy, so moving out of it leaves the shared list of values
    // intact. The two lambdas after this one do the same for the right operand and for both.
    auto expiringLeft = [](Op op, BigInteger a, const BigInteger& b) {
        switch (op) {
        case Add: return std::move(a) + b;
        case Sub: return std::move(a) - b;
        case Mul: return std::move(a) * b;
        case Div: return std::move(a) / b;
        case Mod: return std::move(a) % b;
        }
        return BigInteger();
    };
    auto expiringRight = [](Op op, const BigInteger& a, BigInteger b) {
        switch (op) {
        case Add: return a + std::move(b);
        case Sub: return a - std::move(b);
        case Mul: return a * std::move(b);
        case Div: return a / std::move(b);
        case Mod: return a % std::move(b);
        }
        return BigInteger();
    };
    auto expiringBoth = [](Op op, BigInteger a, BigInteger b) {
        switch (op) {
        case Add: return std::move(a) + std::move(b);
        case Sub: return std::move(a) - std::move(b);
        case Mul: return std::move(a) * std::move(b);
        case Div: return std::move(a) / std::move(b);
        case Mod: return std::move(a) % std::move(b);
        }
        return BigInteger();
    };
    auto inPlace = [](Op op, BigInteger a, const BigInteger& b) {
        switch (op) {
        case Add: a += b; break;
        case Sub: a -= b; break;
        case Mul: a *= b; break;
        case Div: a /= b; break;
        case Mod: a %= b; break;
        }
        return a;
    };

    int checked = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Reference ra(texts[i]);
        for (size_t j = 0; j < texts.size(); ++j) {
            const Reference rb(texts[j]);
            const BigInteger& a = values[i];
            const BigInteger& b = values[j];
            SCOPED_TRACE(texts[i] + " and " + texts[j]);
            for (Op op : {Add, Sub, Mul, Div, Mod}) {
                // Division by zero throws and is covered by its own test, so those pairs are left
                // out.
                if ((op == Div || op == Mod) && b.isZero()) continue;
                const std::string expected = reference(op, ra, rb);
                const BigInteger parsed = BigInteger::parse(expected);
                // The five forms must give the same number. The text comparison checks the digits,
                // and the comparison with the parsed value also fails if a small result is kept in
                // a form that does not equal a parsed one.
                for (const BigInteger& got : {fresh(op, a, b), expiringLeft(op, a, b), expiringRight(op, a, b),
                                              expiringBoth(op, a, b), inPlace(op, a, b)}) {
                    ASSERT_EQ(got.toString(), expected) << "operator " << op;
                    ASSERT_EQ(got, parsed) << "operator " << op;
                    ASSERT_EQ(got.sign(), mpz_sgn(Reference(expected).v));
                }
                ++checked;
            }
            // mpz_cmp promises only the sign of its result, so it is compared with 0 and not with
            // 1 or -1.
            const int order = mpz_cmp(ra.v, rb.v);
            ASSERT_EQ(a == b, order == 0);
            ASSERT_EQ(a < b, order < 0);
            ASSERT_EQ(a > b, order > 0);
            ASSERT_EQ(a <= b, order <= 0);
        }
        Reference negated, magnitude;
        mpz_neg(negated.v, ra.v);
        mpz_abs(magnitude.v, ra.v);
        const BigInteger& a = values[i];
        EXPECT_EQ(-a, BigInteger::parse(negated.text())) << texts[i];
        EXPECT_EQ(BigInteger::abs(a), BigInteger::parse(magnitude.text())) << texts[i];
        EXPECT_EQ(a.fitsLong(), mpz_fits_slong_p(ra.v) != 0) << texts[i];
        EXPECT_EQ(a.fitsInt(), mpz_fits_sint_p(ra.v) != 0) << texts[i];
        // toLong throws outside its range, so it is called only for values that fit.
        if (a.fitsLong()) {
            EXPECT_EQ(a.toLong(), mpz_get_si(ra.v)) << texts[i];
        }
    }
    // Guards against a loop that quietly checks little. There are 47 base texts and up to 46
    // negated ones: 93 * 93 pairs with 5 operators give 43245, less 186 divisions by zero.
    EXPECT_GT(checked, 30000);
}

// With x on both sides, an operator that overwrites its left operand before it has finished
// reading the right one would give a wrong result. The texts cover a small value, both signed
// 64-bit edges and two larger magnitudes.
TEST(BigInteger, AliasedOperandsAndMovedValues) {
    for (const char* text : {"5", "-9223372036854775808", "9223372036854775807", "18446744073709551616",
                             "-85070591730234615865843651857942052864"}) {
        SCOPED_TRACE(text);
        const BigInteger v = BigInteger::parse(text);
        BigInteger x = v;
        x += x;
        EXPECT_EQ(x, v * BigInteger(2));
        x = v;
        x -= x;
        EXPECT_TRUE(x.isZero());
        x = v;
        x *= x;
        // The product is compared as text with one whose operands are not the target of the
        // assignment.
        EXPECT_EQ(x.toString(), (v * v).toString());
        x = v;
        x /= x;
        EXPECT_EQ(x, BigInteger(1));
        x = v;
        x %= x;
        EXPECT_TRUE(x.isZero());
        x = v;
        x = x;  // self-assignment keeps the value
        EXPECT_EQ(x, v);

        BigInteger moved = v;
        BigInteger into = std::move(moved);
        EXPECT_EQ(into, v);
        EXPECT_TRUE(moved.isZero());  // a moved-from value reads as 0 and may be used again
        moved += v;
        EXPECT_EQ(moved, v);
        // Moves into an object that already holds a value, unlike the construction above.
        into = std::move(moved);
        EXPECT_EQ(into, v);
    }
}

TEST(BigInteger, ConversionsAtTheSixtyFourBitEdges) {
    // 2^63 - 1 needs 63 bits and a double keeps 53, so it rounds up to 2^63, the same double that
    // the next line expects from 2^63 itself.
    EXPECT_EQ(BigInteger::parse("9223372036854775807").toDouble(), 9223372036854775808.0);
    EXPECT_EQ(BigInteger::parse("9223372036854775808").toDouble(), 9223372036854775808.0);
    EXPECT_EQ(BigInteger::parse("-9223372036854775808").toFloat(), -9223372036854775808.0f);
    EXPECT_EQ(BigInteger::parse("18446744073709551615").toDouble(), 18446744073709551616.0);
    EXPECT_EQ(BigInteger::parse("9007199254740993").toDouble(), 9007199254740992.0);  // in 64 bits too
    EXPECT_EQ(BigInteger::parse("-16777217").toFloat(), -16777216.0f);
    EXPECT_EQ(BigInteger::fromDouble(9223372036854775808.0).toString(), "9223372036854775808");
    EXPECT_EQ(BigInteger::fromDouble(-9223372036854775808.0).toString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger::fromDouble(-9223372036854775808.0), BigInteger(INT64_MIN));
    EXPECT_EQ(BigInteger::fromDouble(1.8446744073709552e19).toString(), "18446744073709551616");
    // The text is far longer than a 64-bit number needs, yet its value fits, so the leading zeros
    // must not decide how it is held.
    EXPECT_EQ(BigInteger::parse("-000000000000000000009223372036854775808"), BigInteger(INT64_MIN));
    EXPECT_EQ(BigInteger(static_cast<unsigned long>(INT64_MAX) + 1).toString(), "9223372036854775808");
    // 2^63 has no signed 64-bit form, so the negation has to move to a larger one. Negating again
    // must come back to a value equal to INT64_MIN.
    EXPECT_EQ((-BigInteger(INT64_MIN)).toString(), "9223372036854775808");
    EXPECT_EQ(-(-BigInteger(INT64_MIN)), BigInteger(INT64_MIN));
    // In plain 64-bit arithmetic this quotient overflows, which is undefined in C++ for the
    // division and the remainder alike, so both need a path of their own.
    EXPECT_EQ(BigInteger(INT64_MIN) / BigInteger(-1), BigInteger::parse("9223372036854775808"));
    EXPECT_EQ(BigInteger(INT64_MIN) % BigInteger(-1), BigInteger(0));
    // The power is one past the signed range, and the subtraction brings it back inside. The
    // result must equal a number that was small from the start.
    EXPECT_EQ(BigInteger::pow(BigInteger(2), 63) - BigInteger(1), BigInteger(INT64_MAX));
    EXPECT_EQ(BigInteger::pow(BigInteger(-2), 63), BigInteger(INT64_MIN));
    EXPECT_THROW(BigInteger::pow(BigInteger(2), 63).toLong(), std::overflow_error);
}
