/*
 * Checks how numbers, percentages and durations become display text, mostly through tables of
 * inputs with their exact expected strings. The decimal cases come first because their rounding, a
 * cut to significant digits followed by half away from zero, shows up again in the unit suffixes
 * and percentages. The tables use non-fatal checks that print the input, so one wrong row doesn't
 * hide the others.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CommonUtil.h"

namespace {

BigInteger big(const char* digits) { return BigInteger::parse(digits); }

BigInteger tenTo(unsigned exponent) { return BigInteger::pow(BigInteger(10), exponent); }

// The value is held as a float on purpose: several rows depend on the error that single precision
// gives the written decimal.
struct FloatCase {
    float value;
    int decimals;
    const char* expected;
};

// Hand-worked: cut to 7 significant digits first, then round that decimal half away from zero.
// Most rows are ones where printf's correctly rounded, ties-to-even result differs.
TEST(CommonUtilFormatTest, FixedDecimalsOfFloats) {
    // The order of the two roundings decides many rows. 1.005f is stored slightly below 1.005;
    // cutting to 7 digits first gives 1.005000, a true tie that goes up to 1.01. Rounding the
    // stored value directly would give 1.00.
    const std::vector<FloatCase> cases = {
        {0.5f, 0, "1"},             // printf: 0
        {2.5f, 0, "3"},             // printf: 2
        {-2.5f, 0, "-3"},
        {0.125f, 2, "0.13"},        // exact tie; printf: 0.12
        {10.125f, 2, "10.13"},      // exact tie; printf: 10.12
        {10.025f, 2, "10.03"},      // 10.0249996... -> 10.02500 -> 10.03; printf: 10.02
        {1.005f, 2, "1.01"},        // 1.00499999... ; printf: 1.00
        {9.995f, 2, "10.00"},       // carry into a new integer digit; printf: 9.99
        {0.95f, 1, "1.0"},          // 0.949999988 -> 0.9500000
        {123.456f, 2, "123.46"},
        {0.05f, 3, "0.050"},
        {0.05f, 0, "0"},
        {0.0f, 2, "0.00"},
        {-0.0f, 1, "0.0"},
        {-0.001f, 2, "0.00"},       // rounds to zero: no sign
        {-1.005f, 2, "-1.01"},
        {7.0f, 3, "7.000"},
        {16777215.0f, 0, "16777220"},                                      // 7 digits, the tie rounded up
        {0.00048828125f, 10, "0.0004882813"},                              // 2^-11, a tie at the 8th digit
        {3.40282347e38f, 2, "340282300000000000000000000000000000000.00"}, // 7 digits, then zeros
        {1e-8f, 3, "0.000"},
        {0.0005f, 3, "0.001"},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(CommonUtil::FormatFixed(c.value, c.decimals), c.expected) << c.value << " F" << c.decimals;
}

TEST(CommonUtilFormatTest, FixedDecimalsOfDoublesUseFifteenDigits) {
    EXPECT_EQ(CommonUtil::FormatFixed(2.675, 2), "2.68");   // 2.67499999999999982...; printf: 2.67
    EXPECT_EQ(CommonUtil::FormatFixed(0.1 + 0.2, 2), "0.30");
    // The 15 kept digits are all threes, and the two further decimals asked for are filled with
    // zeros rather than with more digits of the double.
    EXPECT_EQ(CommonUtil::FormatFixed(1.0 / 3.0, 17), "0.33333333333333300");
    EXPECT_EQ(CommonUtil::FormatFixed(-1234.5, 0), "-1235");
    EXPECT_EQ(CommonUtil::FormatFixed(123456789012344.5, 0), "123456789012345");  // exact tie; printf: ...344
    // The tie is already settled by the cut to 15 digits, so asking for one decimal shows .0 and
    // not the .5 that was passed in.
    EXPECT_EQ(CommonUtil::FormatFixed(123456789012344.5, 1), "123456789012345.0"); // only 15 digits survive
}

TEST(CommonUtilFormatTest, FixedDecimalsSpecialValuesAndBadCounts) {
    EXPECT_EQ(CommonUtil::FormatFixed(std::numeric_limits<float>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(CommonUtil::FormatFixed(std::numeric_limits<float>::infinity(), 2), "Infinity");
    EXPECT_EQ(CommonUtil::FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
    EXPECT_THROW(CommonUtil::FormatFixed(1.0f, -1), std::invalid_argument);
    EXPECT_THROW(CommonUtil::FormatFixed(1.0f, 100), std::invalid_argument);
}

struct NumberCase {
    BigInteger value;
    std::string expected;
};

// Negative values are printed in full, whatever their size. K starts only above 10000, while M
// starts above 1000000, so 999999 is still divided by 1000 and its 999.999 rounds to 1000.00K. VV
// is the last unit: past it the number in front just grows, as 7 * 10^90 over 10^78 shows.
TEST(CommonUtilFormatTest, FormatNumber) {
    const std::vector<NumberCase> cases = {
        {BigInteger(0), "0"},
        {BigInteger(-5), "-5"},
        {big("-123456789012345678901234567890"), "-123456789012345678901234567890"},
        {BigInteger(10000), "10000"},
        {BigInteger(10001), "10.00K"},
        {BigInteger(10025), "10.03K"},   // printf would give 10.02K
        {BigInteger(10125), "10.13K"},
        {BigInteger(123456), "123.46K"},
        {BigInteger(999999), "1000.00K"},
        {BigInteger(1000000), "1000.00K"},
        {BigInteger(1000001), "1.00M"},
        {BigInteger(1234567), "1.23M"},
        {BigInteger(999999999), "1000.00M"},
        {big("123456789012345678901234567890123456789012345678901234567890"), "123.46OO"},  // 60 digits
        {tenTo(78) + BigInteger(1), "1.00VV"},
        {tenTo(81), "1000.00VV"},
        {tenTo(90) * BigInteger(7), "7000000000000.00VV"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(CommonUtil::FormatNumber(c.value), c.expected) << c.value.toString();
}

// Every unit shows just above its threshold; at the threshold the unit below still shows.
TEST(CommonUtilFormatTest, FormatNumberEveryUnitStep) {
    // The unit at index i stands for a division by 10^(3 * (i + 1)), so K is 10^3 and VV is 10^78.
    // The order of this list is therefore part of the test.
    const std::vector<std::string> units = {"K",  "M",  "B",  "T",  "AA", "BB", "CC", "DD", "EE",
                                            "FF", "GG", "HH", "II", "JJ", "KK", "LL", "MM", "NN",
                                            "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV"};
    // k starts at 2 because K doesn't follow the pattern: its threshold is 10000, not 10^3. For k
    // = 2 the threshold is 10^6, which shows as 1000.00K, and one more gives 1.00M.
    for (unsigned k = 2; k <= 26; ++k) {
        const BigInteger threshold = tenTo(3 * k);
        EXPECT_EQ(CommonUtil::FormatNumber(threshold), "1000.00" + units[k - 2]) << k;
        EXPECT_EQ(CommonUtil::FormatNumber(threshold + BigInteger(1)), "1.00" + units[k - 1]) << k;
        // Multiplying before dividing matters, since these are whole numbers: 25 / 2 alone would
        // be 12, and the expected 12.50 would be lost.
        EXPECT_EQ(CommonUtil::FormatNumber(threshold * BigInteger(25) / BigInteger(2)), "12.50" + units[k - 1])
            << k;
    }
}

// The unit changes at 10^7, 10^11 and 10^16, where the value is divided by 10^4, 10^8 and 10^12.
// The quotient is cut, not rounded: 99999999999 / 10^4 is 9999999.9999 and shows as 9999999. Input
// is limited to signed 64 bits, so one above the maximum throws.
TEST(CommonUtilFormatTest, FormatNumber2) {
    const std::vector<NumberCase> cases = {
        {BigInteger(-5), "-5"},
        {BigInteger(9999999), "9999999"},
        {BigInteger(10000000), "1000万"},
        {big("99999999999"), "9999999万"},
        {big("100000000000"), "1000亿"},
        {big("9999999999999999"), "100000000亿"},  // the quotient 99999999 shows as its nearest float
        {big("10000000000000000"), "10000万亿"},
        {big("9223372036854775807"), "9223372万亿"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(CommonUtil::FormatNumber2(c.value), c.expected) << c.value.toString();
    EXPECT_THROW(CommonUtil::FormatNumber2(big("9223372036854775808")), std::overflow_error);
}

struct PercentCase {
    int value;
    int type;
    const char* expected;
};

// The value counts hundredths of a percent, so 1234 is 12.34%. The type picks the decimals: 2 and
// 3 give that many, 4 gives none, and the other types tried here (0, 1 and 7) give one. With type
// 4, 50 is 0.5 and rounds up to 1%.
TEST(CommonUtilFormatTest, FormatNumberPercentAndFloat) {
    const std::vector<PercentCase> cases = {
        {1234, 2, "12.34%"}, {5, 4, "0%"},     {5, 3, "0.050%"},      {50, 4, "1%"},  // printf: 0%
        {5, 1, "0.1%"},      {5, 0, "0.1%"},   {123456, 2, "1234.56%"}, {-250, 2, "-2.50%"},
        {0, 2, "0.00%"},     {10000, 7, "100.0%"},
    };
    for (const PercentCase& c : cases)
        EXPECT_EQ(CommonUtil::FormatNumberPercent(BigInteger(c.value), c.type), c.expected) << c.value << "/" << c.type;
    EXPECT_EQ(CommonUtil::FormatNumberFloat(10.025f), "10.03");
    EXPECT_EQ(CommonUtil::FormatNumberFloat(-3.0f), "-3.00");
}

// From 86400 seconds on only whole days are shown and the rest is dropped: 90000 is a day and an
// hour but reads as one day. Small negative values keep their sign in the seconds field.
TEST(CommonUtilFormatTest, FormatTime) {
    const std::vector<std::pair<int, const char*>> cases = {
        {90000, "1天"},       {86400, "1天"},         {864000, "10天"},     {86399, "23:59:59"},
        {3661, "01:01:01"},   {3600, "01:00:00"},     {75, "00:01:15"},     {60, "00:01:00"},
        {5, "00:00:05"},      {0, "00:00:00"},        {-5, "00:00:-05"},    {-59, "00:00:-59"},
        {-60, ""},            {-65, ""},              {-3600, ""},          {-90000, ""},
        {std::numeric_limits<int>::max(), "24855天"},
    };
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(CommonUtil::FormatTime(seconds), expected) << seconds;
}

}  // namespace
