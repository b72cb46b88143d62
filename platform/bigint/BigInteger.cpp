#include "platform/bigint/BigInteger.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

static_assert(sizeof(long) == 8 && sizeof(long long) == 8, "64-bit long expected");
static_assert(sizeof(int) == 4, "32-bit int expected");
static_assert(GMP_NUMB_BITS == 64 && GMP_NAIL_BITS == 0, "64-bit GMP limbs expected");

namespace {

void destroy(__mpz_struct* z) {
    mpz_clear(z);
    delete z;
}

// Storage of GMP integers that went out of use on this thread, handed to the next value that needs
// one: amounts beyond 64 bits are rebuilt over and over, and allocation was most of their cost.
class Spares {
public:
    static constexpr int kKept = 32;
    static constexpr int kLargestLimbs = 256;  // about 4,900 digits; larger storage goes back at once

    Spares(const Spares&) = delete;
    Spares& operator=(const Spares&) = delete;

    // This thread's spares, made on first use; null once they are gone at thread exit, so that values
    // destroyed late simply free their storage.
    static Spares* forThisThread() {
        if (Spares* s = live()) return s;
        if (gone()) return nullptr;
        thread_local Spares spares;
        return &spares;
    }
    // As above, but never makes them: a value that goes away needs no spares of its own.
    static Spares* ifAny() { return live(); }

    __mpz_struct* take() { return count_ > 0 ? kept_[--count_] : nullptr; }
    bool keep(__mpz_struct* z) {
        if (count_ == kKept || z->_mp_alloc > kLargestLimbs) return false;
        kept_[count_++] = z;
        return true;
    }

private:
    Spares() { live() = this; }
    ~Spares() {
        live() = nullptr;
        gone() = true;
        while (count_ > 0) destroy(kept_[--count_]);
    }

    static Spares*& live() {
        thread_local Spares* current = nullptr;
        return current;
    }
    static bool& gone() {
        thread_local bool ended = false;
        return ended;
    }

    int count_ = 0;  // first, on the cache line of the spares taken most
    __mpz_struct* kept_[kKept];
};

unsigned long magnitude(int64_t v) {
    return v < 0 ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Nearest value with `bits` significant bits (ties to even), for magnitudes of any size.
template <typename F>
F nearest(mpz_srcptr v, int bits) {
    const int sign = mpz_sgn(v);
    if (sign == 0) return F(0);
    const size_t width = mpz_sizeinbase(v, 2);  // of the magnitude
    if (width <= static_cast<size_t>(bits)) {
        F exact = static_cast<F>(std::fabs(mpz_get_d(v)));
        return sign < 0 ? -exact : exact;
    }
    // Keep one bit beyond the precision; the bits below it only tell whether the tie is broken.
    // The lowest set bit of a negative value is that of its magnitude, and the shift truncates toward 0.
    const size_t shift = width - static_cast<size_t>(bits) - 1;
    const bool sticky = mpz_scan1(v, 0) < shift;
    mpz_t top;
    mpz_init(top);
    mpz_tdiv_q_2exp(top, v, shift);
    unsigned long kept = mpz_get_ui(top);  // low bits of the magnitude
    mpz_clear(top);
    const bool half = kept & 1ul;
    kept >>= 1;
    if (half && (sticky || (kept & 1ul))) ++kept;
    const long exponent = static_cast<long>(shift) + 1;
    const int e = exponent > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(exponent);
    F out = std::ldexp(static_cast<F>(kept), e);  // beyond the range: inf
    return sign < 0 ? -out : out;
}

}  // namespace

// ---- Storage ----

__attribute__((always_inline)) inline mpz_ptr BigInteger::makeBig() {
    if (big_) return v_.z;
    Spares* spares = Spares::forThisThread();
    __mpz_struct* z = spares ? spares->take() : nullptr;
    if (!z) {
        z = new __mpz_struct;
        mpz_init(z);
    }
    v_.z = z;
    big_ = true;
    return z;
}

void BigInteger::releaseBig() noexcept {
    Spares* spares = Spares::ifAny();
    if (!(spares && spares->keep(v_.z))) destroy(v_.z);
    big_ = false;
}

void BigInteger::copyBig(const BigInteger& o) { mpz_set(makeBig(), o.v_.z); }

BigInteger& BigInteger::settleOneLimb() noexcept {
    const int size = v_.z->_mp_size;
    int64_t v = 0;
    if (size != 0) {
        const mp_limb_t limb = v_.z->_mp_d[0];
        if (size > 0) {
            if (limb > static_cast<mp_limb_t>(INT64_MAX)) return *this;
            v = static_cast<int64_t>(limb);
        } else {
            if (limb > static_cast<mp_limb_t>(INT64_MAX) + 1) return *this;
            v = static_cast<int64_t>(0 - limb);
        }
    }
    releaseBig();
    v_.small = v;
    return *this;
}

mpz_srcptr BigInteger::operand(__mpz_struct& scratch, mp_limb_t& limb) const {
    if (big_) return v_.z;
    limb = magnitude(v_.small);
    return mpz_roinit_n(&scratch, &limb, v_.small < 0 ? -1 : v_.small > 0 ? 1 : 0);
}

BigInteger::BigInteger(unsigned long v) : v_{0} {
    if (v <= static_cast<unsigned long>(INT64_MAX)) {
        v_.small = static_cast<int64_t>(v);
    } else {
        mpz_set_ui(makeBig(), v);
    }
}

BigInteger::BigInteger(unsigned long long v) : BigInteger(static_cast<unsigned long>(v)) {}

// ---- Arithmetic beyond 64 bits ----
// Each reads its operands before it turns `out` into a GMP integer, as `out` may be one of them.

BigInteger& BigInteger::applyGmp(BigInteger& out, const BigInteger& a, const BigInteger& b, GmpOperation op) {
    __mpz_struct sa, sb;
    mp_limb_t la, lb;
    mpz_srcptr x = a.operand(sa, la);
    mpz_srcptr y = b.operand(sb, lb);
    op(out.makeBig(), x, y);
    return out.settle();
}

BigInteger& BigInteger::addBig(BigInteger& out, const BigInteger& a, const BigInteger& b, bool subtract) {
    if (a.big_ != b.big_ && (a.big_ || !subtract)) {
        // A big amount and a machine word: the word goes in as a word.
        const BigInteger& big = a.big_ ? a : b;
        const int64_t word = a.big_ ? b.v_.small : a.v_.small;
        mpz_ptr r = out.makeBig();
        if (subtract ? word > 0 : word < 0) {
            mpz_sub_ui(r, big.v_.z, magnitude(word));
        } else {
            mpz_add_ui(r, big.v_.z, magnitude(word));
        }
        return out.settle();
    }
    return applyGmp(out, a, b, subtract ? mpz_sub : mpz_add);
}

BigInteger& BigInteger::multiplyBig(BigInteger& out, const BigInteger& a, const BigInteger& b) {
    if (a.big_ != b.big_) {
        const BigInteger& big = a.big_ ? a : b;
        const int64_t word = a.big_ ? b.v_.small : a.v_.small;
        mpz_mul_si(out.makeBig(), big.v_.z, word);
        return out.settle();
    }
    return applyGmp(out, a, b, mpz_mul);
}

BigInteger& BigInteger::divideBig(BigInteger& out, const BigInteger& a, const BigInteger& b, bool remainder) {
    if (b.isZero()) throw std::domain_error("big integer division by zero");
    if (a.big_ && !b.big_) {
        const int64_t word = b.v_.small;
        mpz_ptr r = out.makeBig();
        if (remainder) {
            mpz_tdiv_r_ui(r, a.v_.z, magnitude(word));
        } else {
            mpz_tdiv_q_ui(r, a.v_.z, magnitude(word));
            if (word < 0) mpz_neg(r, r);
        }
        return out.settle();
    }
    return applyGmp(out, a, b, remainder ? mpz_tdiv_r : mpz_tdiv_q);
}

std::strong_ordering BigInteger::compareBig(const BigInteger& a, const BigInteger& b) {
    int c;
    if (a.big_ && b.big_) {
        c = mpz_cmp(a.v_.z, b.v_.z);
    } else if (a.big_) {
        c = mpz_sgn(a.v_.z);  // beyond 64 bits, so beyond any word in the same direction
    } else {
        c = -mpz_sgn(b.v_.z);
    }
    if (c < 0) return std::strong_ordering::less;
    if (c > 0) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

BigInteger BigInteger::operator-() const {
    BigInteger out;
    if (!big_ && v_.small != INT64_MIN) {
        out.v_.small = -v_.small;
    } else if (!big_) {
        mpz_set_ui(out.makeBig(), magnitude(v_.small));
    } else {
        mpz_neg(out.makeBig(), v_.z);
        out.settle();
    }
    return out;
}

BigInteger BigInteger::pow(const BigInteger& base, unsigned exponent) {
    __mpz_struct scratch;
    mp_limb_t limb;
    mpz_srcptr b = base.operand(scratch, limb);
    BigInteger out;
    mpz_pow_ui(out.makeBig(), b, exponent);
    out.settle();
    return out;
}

BigInteger BigInteger::abs(const BigInteger& v) {
    if (v.sign() >= 0) return v;
    return -v;
}

// ---- Conversions ----

BigInteger BigInteger::fromDouble(double v) {
    BigInteger out;
    // -2^63 <= v < 2^63 fits in place; mpz_set_d traps on inf and NaN, which give 0.
    if (v >= -9223372036854775808.0 && v < 9223372036854775808.0) {
        out.v_.small = static_cast<int64_t>(v);
    } else if (std::isfinite(v)) {
        mpz_set_d(out.makeBig(), v);
    }
    return out;
}

std::optional<BigInteger> BigInteger::tryParse(std::string_view text) {
    size_t b = 0;
    size_t e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string_view body = text.substr(b, e - b);
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body.empty()) return std::nullopt;
    for (char c : body) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    BigInteger out;
    if (body.size() <= 18) {  // below 10^18, inside 64 bits whatever the sign
        int64_t v = 0;
        for (char c : body) v = v * 10 + (c - '0');
        out.v_.small = negative ? -v : v;
        return out;
    }
    // Only plain digits reach GMP, which would otherwise accept inner blanks.
    mpz_ptr r = out.makeBig();
    if (mpz_set_str(r, std::string(body).c_str(), 10) != 0) return std::nullopt;
    if (negative) mpz_neg(r, r);
    out.settle();
    return out;
}

BigInteger BigInteger::parse(std::string_view text) {
    if (auto v = tryParse(text)) return std::move(*v);
    std::string shown(text.substr(0, 64));
    if (text.size() > 64) shown += "...";
    throw std::invalid_argument("not a decimal integer: \"" + shown + "\"");
}

std::string BigInteger::toString() const {
    if (!big_) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, v_.small).ptr;
        return std::string(digits, end);
    }
    std::string out(mpz_sizeinbase(v_.z, 10) + 2, '\0');  // the size may be one too large
    mpz_get_str(out.data(), 10, v_.z);
    out.resize(std::strlen(out.c_str()));
    return out;
}

int32_t BigInteger::toInt() const {
    if (!fitsInt()) throw std::overflow_error("big integer out of the 32-bit range: " + toString());
    return static_cast<int32_t>(v_.small);
}

int64_t BigInteger::toLong() const {
    if (!fitsLong()) throw std::overflow_error("big integer out of the 64-bit range: " + toString());
    return v_.small;
}

double BigInteger::toDouble() const { return big_ ? nearest<double>(v_.z, 53) : static_cast<double>(v_.small); }
float BigInteger::toFloat() const { return big_ ? nearest<float>(v_.z, 24) : static_cast<float>(v_.small); }
