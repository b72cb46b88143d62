#include "platform/bigint/BigInteger.h"

#include <climits>
#include <cmath>
#include <string>

static_assert(sizeof(long) == 8 && sizeof(long long) == 8, "64-bit long expected");
static_assert(sizeof(int) == 4, "32-bit int expected");

BigInteger::BigInteger(int v) : v_(static_cast<long>(v)) {}
BigInteger::BigInteger(long v) : v_(v) {}
BigInteger::BigInteger(long long v) : v_(static_cast<long>(v)) {}
BigInteger::BigInteger(unsigned v) : v_(static_cast<unsigned long>(v)) {}
BigInteger::BigInteger(unsigned long v) : v_(v) {}
BigInteger::BigInteger(unsigned long long v) : v_(static_cast<unsigned long>(v)) {}

BigInteger BigInteger::fromDouble(double v) {
    BigInteger out;
    // mpz_set_d traps on inf and NaN.
    if (std::isfinite(v)) mpz_set_d(out.v_.get_mpz_t(), v);
    return out;
}

namespace {

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Nearest value with `bits` significant bits (ties to even), for magnitudes of any size.
template <typename F>
F nearest(const mpz_class& v, int bits) {
    const int sign = mpz_sgn(v.get_mpz_t());
    if (sign == 0) return F(0);
    mpz_class mag = abs(v);
    const size_t width = mpz_sizeinbase(mag.get_mpz_t(), 2);
    if (width <= static_cast<size_t>(bits)) {
        F exact = static_cast<F>(mpz_get_d(mag.get_mpz_t()));
        return sign < 0 ? -exact : exact;
    }
    // Keep one bit beyond the precision; the bits below it only tell whether the tie is broken.
    const size_t shift = width - static_cast<size_t>(bits) - 1;
    const bool sticky = mpz_scan1(mag.get_mpz_t(), 0) < shift;
    mpz_class top;
    mpz_tdiv_q_2exp(top.get_mpz_t(), mag.get_mpz_t(), shift);
    unsigned long kept = mpz_get_ui(top.get_mpz_t());
    const bool half = kept & 1ul;
    kept >>= 1;
    if (half && (sticky || (kept & 1ul))) ++kept;
    const long exponent = static_cast<long>(shift) + 1;
    const int e = exponent > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(exponent);
    F out = std::ldexp(static_cast<F>(kept), e);  // beyond the range: inf
    return sign < 0 ? -out : out;
}

}  // namespace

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
    // Only plain digits reach GMP, which would otherwise accept inner blanks.
    BigInteger out;
    if (mpz_set_str(out.v_.get_mpz_t(), std::string(body).c_str(), 10) != 0) return std::nullopt;
    if (negative) out.v_ = -out.v_;
    return out;
}

BigInteger BigInteger::parse(std::string_view text) {
    if (auto v = tryParse(text)) return *v;
    std::string shown(text.substr(0, 64));
    if (text.size() > 64) shown += "...";
    throw std::invalid_argument("not a decimal integer: \"" + shown + "\"");
}

std::string BigInteger::toString() const { return v_.get_str(10); }

int BigInteger::sign() const { return mpz_sgn(v_.get_mpz_t()); }
bool BigInteger::fitsInt() const { return mpz_fits_sint_p(v_.get_mpz_t()) != 0; }
bool BigInteger::fitsLong() const { return mpz_fits_slong_p(v_.get_mpz_t()) != 0; }

int32_t BigInteger::toInt() const {
    if (!fitsInt()) throw std::overflow_error("big integer out of the 32-bit range: " + toString());
    return static_cast<int32_t>(mpz_get_si(v_.get_mpz_t()));
}

int64_t BigInteger::toLong() const {
    if (!fitsLong()) throw std::overflow_error("big integer out of the 64-bit range: " + toString());
    return static_cast<int64_t>(mpz_get_si(v_.get_mpz_t()));
}

double BigInteger::toDouble() const { return nearest<double>(v_, 53); }
float BigInteger::toFloat() const { return nearest<float>(v_, 24); }

BigInteger BigInteger::operator-() const {
    BigInteger out;
    out.v_ = -v_;
    return out;
}

BigInteger& BigInteger::operator+=(const BigInteger& o) {
    v_ += o.v_;
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& o) {
    v_ -= o.v_;
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& o) {
    v_ *= o.v_;
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& o) {
    if (o.isZero()) throw std::domain_error("big integer division by zero");
    mpz_tdiv_q(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
    if (o.isZero()) throw std::domain_error("big integer division by zero");
    mpz_tdiv_r(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
    return *this;
}

bool operator==(const BigInteger& a, const BigInteger& b) { return mpz_cmp(a.v_.get_mpz_t(), b.v_.get_mpz_t()) == 0; }

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    const int c = mpz_cmp(a.v_.get_mpz_t(), b.v_.get_mpz_t());
    if (c < 0) return std::strong_ordering::less;
    if (c > 0) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

BigInteger BigInteger::pow(const BigInteger& base, unsigned exponent) {
    BigInteger out;
    mpz_pow_ui(out.v_.get_mpz_t(), base.v_.get_mpz_t(), exponent);
    return out;
}

BigInteger BigInteger::abs(const BigInteger& v) {
    BigInteger out;
    mpz_abs(out.v_.get_mpz_t(), v.v_.get_mpz_t());
    return out;
}
