// Texts of amounts, percentages, durations and fixed decimals.

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/CommonUtil.h"
#include "core/GameString.h"

// ---- Fixed-decimal texts ----

namespace {

// A positive decimal d0.d1d2... x 10^exponent with `count` significant digits.
struct Decimal {
    char digits[24];
    int count;
    int exponent;
};

// Reads "d.ddde+XX" as written by to_chars in scientific form.
void readScientific(const char* first, const char* last, Decimal& out) {
    out.count = 0;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.') out.digits[out.count++] = *p;
    int exponent = 0;
    // p points at 'e'; the sign is always written.
    std::from_chars(p + 2, last, exponent);
    out.exponent = p[1] == '-' ? -exponent : exponent;
}

// Adds one unit in the last digit; a carry out of the first digit moves the exponent.
void incrementLast(Decimal& d) {
    int i = d.count - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        d.digits[0] = '1';  // every digit was 9: now 1000...0
        ++d.exponent;
    }
}

// True when the magnitude equals its own (significant + 1)-digit decimal, i.e. it sits exactly halfway.
bool isExactHalf(double magnitude, int significant) {
    static constexpr int kPrecision = 780;  // a double's exact expansion has at most 767 significant digits
    char buf[kPrecision + 16];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, kPrecision);
    // Digits after the halfway 5: buf holds "d." then the fraction digits.
    const char* tail = buf + 2 + significant;
    for (const char* p = tail; p != r.ptr && *p != 'e'; ++p)
        if (*p != '0') return false;
    return true;
}

// The magnitude cut to `significant` digits, halves rounded away from zero.
void toSignificant(double magnitude, int significant, Decimal& out) {
    if (magnitude == 0.0) {
        out.digits[0] = '0';
        out.count = 1;
        out.exponent = 0;
        return;
    }
    char buf[48];
    // One digit more than kept, correctly rounded: unless that digit is 5 it decides the rounding alone.
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant);
    Decimal wide;
    readScientific(buf, r.ptr, wide);
    if (wide.digits[significant] != '5') {
        out = wide;
        out.count = significant;
        if (wide.digits[significant] > '5') incrementLast(out);
        return;
    }
    // The extra digit is 5: exactly halfway rounds up, anything else is rounded correctly by the library.
    if (isExactHalf(magnitude, significant)) {
        out = wide;
        out.count = significant;
        incrementLast(out);
        return;
    }
    r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1);
    readScientific(buf, r.ptr, out);
}

// Seven digits of a float between 1e-5 and 1e8 without the general conversion: there the float times
// 10^(7 - exponent) is exact in a double, so its integer part holds the first eight digits exactly and
// the eighth alone decides the rounding (5 or more is at least half: away from zero).
bool floatToSevenDigits(double magnitude, Decimal& out) {
    static constexpr double kPow10[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4,
                                        1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12};
    if (!(magnitude >= 1e-5 && magnitude < 1e8)) return false;
    int exponent = -5;
    while (magnitude >= kPow10[exponent + 6]) ++exponent;
    const double scaled = magnitude * kPow10[7 - exponent + 5];
    const int64_t eight = static_cast<int64_t>(scaled);
    if (eight < 10000000 || eight >= 100000000) return false;
    int64_t seven = eight / 10 + (eight % 10 >= 5 ? 1 : 0);
    if (seven == 10000000) {
        seven = 1000000;
        ++exponent;
    }
    for (int i = 6; i >= 0; --i) {
        out.digits[i] = static_cast<char>('0' + seven % 10);
        seven /= 10;
    }
    out.count = 7;
    out.exponent = exponent;
    return true;
}

void appendFixed(std::string& out, double value, int significant, int decimals) {
    if (decimals < 0 || decimals > 99) throw std::invalid_argument("fixed decimals out of range 0..99");
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    Decimal d;
    if (!(significant == 7 && floatToSevenDigits(std::fabs(value), d))) toSignificant(std::fabs(value), significant, d);

    // Round to the place 10^-decimals: `keep` digits of d lie at or above it. scaled holds
    // round(|value| * 10^decimals) as digits, most significant first, after one spare slot for a carry.
    const int keep = d.exponent + decimals + 1;
    char buffer[424];
    char* scaled = buffer + 1;
    int length = 0;
    if (keep <= 0) {
        scaled[length++] = (keep == 0 && d.digits[0] >= '5') ? '1' : '0';
    } else {
        for (int i = 0; i < keep; ++i) scaled[length++] = i < d.count ? d.digits[i] : '0';
        if (keep < d.count && d.digits[keep] >= '5') {
            int i = length - 1;
            while (i >= 0 && scaled[i] == '9') scaled[i--] = '0';
            if (i >= 0) {
                ++scaled[i];
            } else {
                *--scaled = '1';
                ++length;
            }
        }
    }
    bool zero = true;
    for (int i = 0; i < length && zero; ++i) zero = scaled[i] == '0';

    // Sign, integer part, point and decimals, with leading zeros for short results.
    char text[432];
    int n = 0;
    if (std::signbit(value) && !zero) text[n++] = '-';
    const int integerDigits = length - decimals;
    if (integerDigits <= 0) {
        text[n++] = '0';
    } else {
        std::memcpy(text + n, scaled, static_cast<size_t>(integerDigits));
        n += integerDigits;
    }
    if (decimals > 0) {
        text[n++] = '.';
        for (int i = integerDigits; i < 0; ++i) text[n++] = '0';
        const int from = integerDigits < 0 ? 0 : integerDigits;
        std::memcpy(text + n, scaled + from, static_cast<size_t>(length - from));
        n += length - from;
    }
    out.append(text, static_cast<size_t>(n));
}

}  // namespace

void CommonUtil::AppendFixed(std::string& out, float value, int decimals) {
    appendFixed(out, static_cast<double>(value), 7, decimals);
}

std::string CommonUtil::FormatFixed(float value, int decimals) {
    std::string out;
    AppendFixed(out, value, decimals);
    return out;
}

std::string CommonUtil::FormatFixed(double value, int decimals) {
    std::string out;
    appendFixed(out, value, 15, decimals);
    return out;
}

// ---- Amount and duration texts ----

namespace {

constexpr int kUnitCount = 26;

constexpr std::array<const char*, kUnitCount + 1> kUnitNames = {
    "",   "K",  "M",  "B",  "T",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II",
    "JJ", "KK", "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV"};

struct UnitSteps {
    std::array<BigInteger, kUnitCount + 1> above;    // unit k shows when the value is greater than above[k]
    std::array<BigInteger, kUnitCount + 1> divisor;  // integer divisor before the final / 1000
};

const UnitSteps& unitSteps() {
    static const UnitSteps steps = [] {
        UnitSteps s;
        s.above[1] = BigInteger(10000);
        s.divisor[1] = BigInteger(1);
        for (unsigned k = 2; k <= kUnitCount; ++k) {
            s.above[k] = BigInteger::pow(BigInteger(10), 3 * k);
            s.divisor[k] = BigInteger::pow(BigInteger(10), 3 * k - 3);
        }
        return s;
    }();
    return steps;
}

// The "00" pattern: at least two digits, a minus sign in front of them.
void appendTwoDigits(std::string& out, int v) {
    const long long wide = v;
    if (wide < 0) out += '-';
    const long long magnitude = wide < 0 ? -wide : wide;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

}  // namespace

std::string CommonUtil::FormatNumber(const BigInteger& value) {
    const UnitSteps& steps = unitSteps();
    if (!(value > steps.above[1])) return value.toString();
    // The largest k whose threshold the value exceeds: above[lo] < value <= above[hi].
    int lo = 1;
    int hi = kUnitCount + 1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (value > steps.above[static_cast<size_t>(mid)]) lo = mid;
        else hi = mid;
    }
    const int k = lo;
    // Reused storage: amount texts are redrawn every second, and a fresh quotient costs an allocation.
    thread_local BigInteger quotient;
    const BigInteger* whole = &value;
    if (k > 1) {
        quotient = value;
        quotient /= steps.divisor[static_cast<size_t>(k)];
        whole = &quotient;
    }
    // Nearest float either way; the 64-bit road avoids a temporary.
    const float q = whole->fitsLong() ? static_cast<float>(whole->toLong()) : whole->toFloat();
    const float shown = q / 1000.0f;  // single precision on purpose
    std::string out;
    AppendFixed(out, shown, 2);
    out += kUnitNames[static_cast<size_t>(k)];
    return out;
}

std::string CommonUtil::FormatNumber2(const BigInteger& value) {
    static const BigInteger kWanYiAbove = BigInteger::parse("9999999999999999");
    static const BigInteger kYiAbove(99999999999LL);
    static const BigInteger kWanAbove(9999999);
    int64_t n = 0;
    const std::string* unit = nullptr;
    if (value > kWanYiAbove) {
        n = value.toLong() / 1000000000000LL;
        unit = &GameString::STRING_CHS_WAN_YI;
    } else if (value > kYiAbove) {
        n = (value / BigInteger(100000000)).toLong();
        unit = &GameString::STRING_CHS_YI;
    } else if (value > kWanAbove) {
        n = (value / BigInteger(10000)).toLong();
        unit = &GameString::STRING_CHS_WAN;
    } else {
        return value.toString();
    }
    // The quotient goes through a float, so large quotients show the nearest float value.
    const float shown = std::floor(static_cast<float>(n));
    return std::to_string(static_cast<long long>(shown)) + *unit;
}

std::string CommonUtil::FormatNumberFloat(float value) { return FormatFixed(value, 2); }

std::string CommonUtil::FormatNumberPercent(const BigInteger& value, int type) {
    const float percent = value.toFloat() / 100.0f;
    int decimals = 1;
    if (type == 2) decimals = 2;
    else if (type == 3) decimals = 3;
    else if (type == 4) decimals = 0;
    std::string out = FormatFixed(percent, decimals);
    out += '%';
    return out;
}

std::string CommonUtil::FormatTime(int time) {
    // Every part keeps the sign of the count (truncating division).
    const int days = time / 86400;
    const int hours = time / 3600 % 24;
    const int minutes = time / 60 % 60;
    const int seconds = time % 60;
    std::string out;
    if (days > 0) {
        out = std::to_string(days) + "天";
    } else if (hours > 0) {
        appendTwoDigits(out, hours);
        out += ':';
        appendTwoDigits(out, minutes);
        out += ':';
        appendTwoDigits(out, seconds);
    } else if (hours == 0 && minutes > 0) {
        out = "00:";
        appendTwoDigits(out, minutes);
        out += ':';
        appendTwoDigits(out, seconds);
    } else if (hours == 0 && minutes == 0) {
        out = "00:00:";
        appendTwoDigits(out, seconds);
    }
    return out;
}
