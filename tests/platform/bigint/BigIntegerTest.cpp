#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/bigint/BigInteger.h"

namespace {

// Operands are written out as text so the expected values do not come from the type under test.
std::string ones(size_t n) { return std::string(n, '1'); }

}  // namespace

TEST(BigInteger, ParseAcceptsOnlyPlainDecimalText) {
    struct Case {
        std::string text;
        const char* value;  // nullptr: rejected
    };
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
    const BigInteger b = BigInteger::parse("1" + std::string(98, '0') + "7");
    EXPECT_EQ(a.toString().size(), 100u);

    EXPECT_EQ((a + b).toString(), "2" + std::string(98, '1') + "8");
    EXPECT_EQ((a - b).toString(), std::string(97, '1') + "04");
    EXPECT_EQ((b - a).toString(), "-" + std::string(97, '1') + "04");
    // a * 9 = 10^100 - 1.
    EXPECT_EQ((a * BigInteger(9)).toString(), std::string(100, '9'));
    // (10^100 - 1) / a = 9 exactly; a * a has 199 digits: 123456790...
    EXPECT_EQ((a * BigInteger(9) / a).toString(), "9");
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

    BigInteger c = a;
    c += b;
    c -= b;
    c *= BigInteger(3);
    c /= BigInteger(3);
    EXPECT_EQ(c, a);
}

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
    BigInteger x(5);
    EXPECT_THROW(x / BigInteger(0), std::domain_error);
    EXPECT_THROW(x % BigInteger(0), std::domain_error);
    EXPECT_THROW(x /= BigInteger(), std::domain_error);
    EXPECT_EQ(x, BigInteger(5));
}

TEST(BigInteger, FromDoubleTruncatesAndNeverTraps) {
    EXPECT_EQ(BigInteger::fromDouble(1e30).toString(), "1000000000000000019884624838656");
    EXPECT_EQ(BigInteger::fromDouble(1.9), BigInteger(1));
    EXPECT_EQ(BigInteger::fromDouble(-1.9), BigInteger(-1));
    EXPECT_EQ(BigInteger::fromDouble(-0.5), BigInteger(0));
    EXPECT_EQ(BigInteger::fromDouble(std::numeric_limits<double>::infinity()), BigInteger(0));
    EXPECT_EQ(BigInteger::fromDouble(-std::numeric_limits<double>::infinity()), BigInteger(0));
    EXPECT_EQ(BigInteger::fromDouble(std::nan("")), BigInteger(0));
}

TEST(BigInteger, ConversionsCheckTheirRange) {
    EXPECT_EQ(BigInteger(INT32_MAX).toInt(), INT32_MAX);
    EXPECT_EQ(BigInteger(INT32_MIN).toInt(), INT32_MIN);
    EXPECT_THROW((BigInteger(INT32_MAX) + BigInteger(1)).toInt(), std::overflow_error);
    EXPECT_THROW((BigInteger(INT32_MIN) - BigInteger(1)).toInt(), std::overflow_error);
    EXPECT_EQ(BigInteger(INT64_MAX).toLong(), INT64_MAX);
    EXPECT_EQ(BigInteger(INT64_MIN).toLong(), INT64_MIN);
    EXPECT_THROW((BigInteger(INT64_MAX) + BigInteger(1)).toLong(), std::overflow_error);
    EXPECT_THROW((BigInteger(INT64_MIN) - BigInteger(1)).toLong(), std::overflow_error);
    EXPECT_FALSE(BigInteger(3000000000LL).fitsInt());
    EXPECT_TRUE(BigInteger(3000000000LL).fitsLong());
    EXPECT_EQ(BigInteger(18446744073709551615ULL).toString(), "18446744073709551615");
    EXPECT_FALSE(BigInteger(18446744073709551615ULL).fitsLong());
    EXPECT_EQ(BigInteger(4000000000u).toString(), "4000000000");

    // Doubles and floats round to nearest, ties to even; beyond their range they are infinite.
    EXPECT_EQ(BigInteger::parse("9007199254740993").toDouble(), 9007199254740992.0);  // 2^53 + 1: tie, even
    EXPECT_EQ(BigInteger::parse("9007199254740995").toDouble(), 9007199254740996.0);  // 2^53 + 3: tie, even
    EXPECT_EQ(BigInteger::parse("9007199254740993000").toDouble(), 9007199254740993000.0);
    EXPECT_EQ(BigInteger::parse("-16777217").toFloat(), -16777216.0f);
    EXPECT_EQ(BigInteger::parse("16777219").toFloat(), 16777220.0f);
    EXPECT_EQ(BigInteger::fromDouble(1e30).toDouble(), 1e30);
    EXPECT_EQ(BigInteger::fromDouble(1e30).toFloat(), 1e30f);
    const BigInteger huge = BigInteger::pow(BigInteger(10), 400);
    EXPECT_EQ(huge.toDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-huge).toDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(BigInteger::pow(BigInteger(10), 39).toFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(BigInteger().toDouble(), 0.0);
}
