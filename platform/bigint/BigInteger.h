#pragma once
// Arbitrary-precision signed integer: every amount that can grow without bound.
// Division truncates toward zero (the remainder takes the dividend's sign); division by zero throws
// std::domain_error.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gmpxx.h>

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(int v);
    BigInteger(long v);
    BigInteger(long long v);
    BigInteger(unsigned v);
    BigInteger(unsigned long v);
    BigInteger(unsigned long long v);

    // Truncates toward zero; inf and NaN give 0.
    static BigInteger fromDouble(double v);
    // Strict decimal text: optional white space, an optional sign, digits, optional white space.
    static std::optional<BigInteger> tryParse(std::string_view text);
    static BigInteger parse(std::string_view text);  // throws std::invalid_argument

    std::string toString() const;

    int sign() const;  // -1, 0 or 1
    bool isZero() const { return sign() == 0; }
    bool fitsInt() const;
    bool fitsLong() const;
    int32_t toInt() const;   // throws std::overflow_error when out of range
    int64_t toLong() const;  // throws std::overflow_error when out of range
    double toDouble() const;  // nearest double; beyond the range of double gives +-inf
    float toFloat() const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& o);
    BigInteger& operator-=(const BigInteger& o);
    BigInteger& operator*=(const BigInteger& o);
    BigInteger& operator/=(const BigInteger& o);
    BigInteger& operator%=(const BigInteger& o);
    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

    static BigInteger pow(const BigInteger& base, unsigned exponent);
    static BigInteger abs(const BigInteger& v);
    static const BigInteger& min(const BigInteger& a, const BigInteger& b) { return b < a ? b : a; }
    static const BigInteger& max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }

private:
    mpz_class v_;
};
