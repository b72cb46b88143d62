#pragma once
// Arbitrary-precision signed integer: every amount that can grow without bound.
// Division truncates toward zero (the remainder takes the dividend's sign); division by zero throws
// std::domain_error.
//
// A value that fits in 64 signed bits is held in place, so that most amounts and every integer
// constant in game code cost no allocation; a larger one is a GMP integer, whose storage is reused
// from this thread's spares. The binary operators compute into an operand that is about to expire
// instead of into a fresh value.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <gmp.h>

class BigInteger {
public:
    BigInteger() noexcept : v_{0} {}
    BigInteger(int v) noexcept : v_{v} {}
    BigInteger(long v) noexcept : v_{v} {}
    BigInteger(long long v) noexcept : v_{v} {}
    BigInteger(unsigned v) noexcept : v_{v} {}
    BigInteger(unsigned long v);
    BigInteger(unsigned long long v);

    BigInteger(const BigInteger& o) : v_{0} {
        if (o.big_) {
            copyBig(o);
        } else {
            v_.small = o.v_.small;
        }
    }
    BigInteger(BigInteger&& o) noexcept : v_{0} { take(o); }
    BigInteger& operator=(const BigInteger& o) {
        if (!o.big_) {
            setSmall(o.v_.small);
        } else if (this != &o) {
            copyBig(o);
        }
        return *this;
    }
    BigInteger& operator=(BigInteger&& o) noexcept {
        if (this != &o) {
            if (big_) releaseBig();
            take(o);
        }
        return *this;
    }
    ~BigInteger() {
        if (big_) releaseBig();
    }

    // Truncates toward zero; inf and NaN give 0.
    static BigInteger fromDouble(double v);
    // Strict decimal text: optional white space, an optional sign, digits, optional white space.
    static std::optional<BigInteger> tryParse(std::string_view text);
    static BigInteger parse(std::string_view text);  // throws std::invalid_argument

    std::string toString() const;

    int sign() const { return big_ ? mpz_sgn(v_.z) : (v_.small > 0) - (v_.small < 0); }
    bool isZero() const { return !big_ && v_.small == 0; }
    bool fitsInt() const { return !big_ && v_.small >= INT32_MIN && v_.small <= INT32_MAX; }
    bool fitsLong() const { return !big_; }
    int32_t toInt() const;   // throws std::overflow_error when out of range
    int64_t toLong() const;  // throws std::overflow_error when out of range
    double toDouble() const;  // nearest double; beyond the range of double gives +-inf
    float toFloat() const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& o) { return add(*this, *this, o); }
    BigInteger& operator-=(const BigInteger& o) { return subtract(*this, *this, o); }
    BigInteger& operator*=(const BigInteger& o) { return multiply(*this, *this, o); }
    BigInteger& operator/=(const BigInteger& o) { return divide(*this, *this, o); }
    BigInteger& operator%=(const BigInteger& o) { return remainder(*this, *this, o); }

    // Each binary operator writes its result into an operand that expires with the expression, when
    // there is one, so chained arithmetic allocates at most once.
#define VK_BIGINT_BINARY(OP, FN)                                                                     \
    friend BigInteger operator OP(const BigInteger& a, const BigInteger& b) {                        \
        BigInteger out;                                                                              \
        FN(out, a, b);                                                                               \
        return out;                                                                                  \
    }                                                                                                \
    friend BigInteger operator OP(BigInteger&& a, const BigInteger& b) { return std::move(FN(a, a, b)); } \
    friend BigInteger operator OP(const BigInteger& a, BigInteger&& b) { return std::move(FN(b, a, b)); } \
    friend BigInteger operator OP(BigInteger&& a, BigInteger&& b) { return std::move(FN(a, a, b)); }
    VK_BIGINT_BINARY(+, add)
    VK_BIGINT_BINARY(-, subtract)
    VK_BIGINT_BINARY(*, multiply)
    VK_BIGINT_BINARY(/, divide)
    VK_BIGINT_BINARY(%, remainder)
#undef VK_BIGINT_BINARY

    friend bool operator==(const BigInteger& a, const BigInteger& b) {
        // A value is held in place exactly when it fits in 64 bits, so the two forms never meet.
        if (!a.big_ && !b.big_) return a.v_.small == b.v_.small;
        return a.big_ && b.big_ && mpz_cmp(a.v_.z, b.v_.z) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        if (!a.big_ && !b.big_) return a.v_.small <=> b.v_.small;
        return compareBig(a, b);
    }

    static BigInteger pow(const BigInteger& base, unsigned exponent);
    static BigInteger abs(const BigInteger& v);
    static const BigInteger& min(const BigInteger& a, const BigInteger& b) { return b < a ? b : a; }
    static const BigInteger& max(const BigInteger& a, const BigInteger& b) { return a < b ? b : a; }

private:
    // out = a op b; `out` may be `a` or `b`. The in-place cases are inline, the rest below.
    // A big amount changed in place by a positive word goes straight to GMP.
    static bool inPlaceByWord(const BigInteger& out, const BigInteger& a, const BigInteger& b) {
        return &out == &a && a.big_ && !b.big_ && b.v_.small > 0;
    }
    static BigInteger& add(BigInteger& out, const BigInteger& a, const BigInteger& b) {
        int64_t r;
        if (!a.big_ && !b.big_ && !__builtin_add_overflow(a.v_.small, b.v_.small, &r)) return out.setSmall(r);
        if (inPlaceByWord(out, a, b)) {
            mpz_add_ui(out.v_.z, out.v_.z, static_cast<unsigned long>(b.v_.small));
            return out.settle();
        }
        return addBig(out, a, b, false);
    }
    static BigInteger& subtract(BigInteger& out, const BigInteger& a, const BigInteger& b) {
        int64_t r;
        if (!a.big_ && !b.big_ && !__builtin_sub_overflow(a.v_.small, b.v_.small, &r)) return out.setSmall(r);
        if (inPlaceByWord(out, a, b)) {
            mpz_sub_ui(out.v_.z, out.v_.z, static_cast<unsigned long>(b.v_.small));
            return out.settle();
        }
        return addBig(out, a, b, true);
    }
    static BigInteger& multiply(BigInteger& out, const BigInteger& a, const BigInteger& b) {
        int64_t r;
        if (!a.big_ && !b.big_ && !__builtin_mul_overflow(a.v_.small, b.v_.small, &r)) return out.setSmall(r);
        if (inPlaceByWord(out, a, b)) {
            mpz_mul_ui(out.v_.z, out.v_.z, static_cast<unsigned long>(b.v_.small));
            return out.settle();
        }
        return multiplyBig(out, a, b);
    }
    static BigInteger& divide(BigInteger& out, const BigInteger& a, const BigInteger& b) {
        // INT64_MIN / -1 is the one quotient of two small values that is not small.
        if (!a.big_ && !b.big_ && b.v_.small != 0 && (b.v_.small != -1 || a.v_.small != INT64_MIN))
            return out.setSmall(a.v_.small / b.v_.small);
        if (inPlaceByWord(out, a, b)) {
            mpz_tdiv_q_ui(out.v_.z, out.v_.z, static_cast<unsigned long>(b.v_.small));
            return out.settle();
        }
        return divideBig(out, a, b, false);
    }
    static BigInteger& remainder(BigInteger& out, const BigInteger& a, const BigInteger& b) {
        if (!a.big_ && !b.big_ && b.v_.small != 0)
            return out.setSmall(b.v_.small == -1 ? 0 : a.v_.small % b.v_.small);
        return divideBig(out, a, b, true);
    }
    static BigInteger& addBig(BigInteger& out, const BigInteger& a, const BigInteger& b, bool subtract);
    static BigInteger& multiplyBig(BigInteger& out, const BigInteger& a, const BigInteger& b);
    static BigInteger& divideBig(BigInteger& out, const BigInteger& a, const BigInteger& b, bool remainder);
    static std::strong_ordering compareBig(const BigInteger& a, const BigInteger& b);
    using GmpOperation = void (*)(mpz_ptr, mpz_srcptr, mpz_srcptr);
    static BigInteger& applyGmp(BigInteger& out, const BigInteger& a, const BigInteger& b, GmpOperation op);

    BigInteger& setSmall(int64_t v) noexcept {
        if (big_) releaseBig();
        v_.small = v;
        return *this;
    }
    // Whichever form `o` has, without a branch: a union is copied whole.
    void take(BigInteger& o) noexcept {
        v_ = o.v_;
        big_ = o.big_;
        o.v_.small = 0;
        o.big_ = false;
    }
    void copyBig(const BigInteger& o);
    // Turns this value into a GMP integer of unspecified value, ready to be written.
    mpz_ptr makeBig();
    void releaseBig() noexcept;
    // This value as a GMP operand; a value held in place is written into `scratch` and `limb`.
    mpz_srcptr operand(__mpz_struct& scratch, mp_limb_t& limb) const;
    // After a GMP result: back in place when it fits in 64 bits, which needs at most one limb.
    BigInteger& settle() noexcept {
        const int limbs = v_.z->_mp_size;
        return limbs > 1 || limbs < -1 ? *this : settleOneLimb();
    }
    BigInteger& settleOneLimb() noexcept;

    // A GMP integer lives apart, so that moving a value copies a pointer and never reads fields that
    // GMP has just written.
    union Value {
        int64_t small;
        __mpz_struct* z;
    };
    Value v_;
    bool big_ = false;
};
