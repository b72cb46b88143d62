#pragma once
// Stateless helpers shared by the whole game. Grouped by concern; each group is self-contained.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bigint/BigInteger.h"
#include "platform/json/Json.h"

// ---- Includes of the text, clock, draw and JSON helper groups ----
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

// An RGBA colour, 8 bits per channel.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static Color white() { return Color{}; }
    friend bool operator==(const Color&, const Color&) = default;
};

class CommonUtil {
public:
    // ---- Colours ----

    // "#RRGGBB", "#RRGGBBAA" or a colour name; white when the text does not parse.
    static Color GetColor(std::string_view str);
    // "<color=#RRGGBBAA>str</color>", upper-case hex digits.
    static std::string GetColorString(std::string_view str, const Color& color);
    // Name colour of a quality 1..5; white for any other.
    static Color getColorByQuality(int quality);

    // ---- Random draws ----

    // Uniform from 0 to listCount - 1; a count of 0 (or less) gives 0.
    static int RandomListIndex(int listCount);

    // ---- Conversion ----

    // An integer of either width as it is, a decimal text parsed, a float truncated toward zero; true,
    // false, an object or an array give 0. Null, a text that is not a decimal integer and a number
    // beyond the range of a double throw platform::JsonError.
    static BigInteger LoadJsonDataToInt(const platform::JsonValue& data);

    // ---- Fixed-decimal texts ----

    // The value with exactly `decimals` decimals (0 to 99), as every "{0:F2}"-style text shows it: the
    // value is first cut to 7 (float) or 15 (double) significant digits, then that decimal is rounded
    // half away from zero. A negative value that rounds to zero shows no sign; NaN and the infinities
    // show "NaN", "Infinity" and "-Infinity". Other decimals counts throw std::invalid_argument.
    static std::string FormatFixed(float value, int decimals);
    static std::string FormatFixed(double value, int decimals);
    static void AppendFixed(std::string& out, float value, int decimals);

    // ---- Amount and duration texts ----

    // Up to 10000 and below 0 the plain digits; above, two decimals and a unit K, M, B, T, AA ... VV.
    static std::string FormatNumber(const BigInteger& value);
    // Chinese units 万, 亿, 万亿; values beyond 64 bits throw std::overflow_error.
    static std::string FormatNumber2(const BigInteger& value);
    static std::string FormatNumberFloat(float value);  // two decimals
    // A rate in ten-thousandths as a percentage: type 2 two decimals, 3 three, 4 none, any other one.
    static std::string FormatNumberPercent(const BigInteger& value, int type);
    // Seconds as "N天", "HH:MM:SS", or the empty text when an hour or minute part is negative.
    static std::string FormatTime(int time);

    // ---- Game clock (state: GameClockState in core/TimeUtils.h) ----

    // The device clock: whole seconds since 1970-01-01 UTC.
    static int64_t GetOsTime();
    // The clock base; the device clock seeds it when it was never set.
    static int64_t GetServerTime();
    // The game clock: the base as a 32-bit count plus the whole frame seconds since it was set.
    static int32_t GetCurrentTime();
    // The first existing second of the game clock's local date (device time zone), counted like GetOsTime:
    // local midnight, or the first second after it where clocks go forward over midnight.
    static int32_t GetCurrentDayTime();
    // The first existing second of the next local date after the game clock.
    static int32_t GetNextDayTime();

    // ---- Random draws, uniform ----

    static int Random(int min, int max);  // both ends included
    static int Random();                  // 1 to 10000: a chance v in ten-thousandths wins when the roll <= v
    // The id of a weighted pick over pairs with `id` and `value` (the weight), in list order; 0 when the
    // weights sum to 0 or less. A sum beyond 32 bits throws std::out_of_range.
    template <class Pair>
    static int randomWeightArray(const std::vector<Pair>& weightArray);

    // ---- Big-amount arithmetic ----

    // value * trunc(rate * 100000, in single precision) / 100000, truncating. A factor outside 64 bits
    // is clamped to the nearest 64-bit value and logged; a NaN rate throws std::domain_error.
    static BigInteger EnhanceMult(const BigInteger& value, float rate);

    // ---- JSON text helpers (types with nlohmann to_json / from_json) ----

    // The compact text; on a conversion error logs "[JSONSerliaze] 错误：..." and gives the empty text.
    template <class T>
    static std::string JSONSerliaze(const T& value);
    // The value read back; on a parse or conversion error logs "[StringifyHelper] 错误：..." and gives nothing.
    template <class T>
    static std::optional<T> JSONDeSerliaze(std::string_view value);

private:
    static void logJsonHelperError(const char* tag, const std::exception& error);
};

template <class Pair>
int CommonUtil::randomWeightArray(const std::vector<Pair>& weightArray) {
    int64_t sum = 0;
    for (const Pair& pair : weightArray) sum += pair.value;
    if (sum <= 0) return 0;
    if (sum > std::numeric_limits<int>::max()) throw std::out_of_range("weights sum beyond 32 bits");
    const int roll = Random(1, static_cast<int>(sum));
    int64_t total = 0;
    for (const Pair& pair : weightArray) {
        total += pair.value;
        if (total >= roll) return pair.id;
    }
    return 0;
}

template <class T>
std::string CommonUtil::JSONSerliaze(const T& value) {
    try {
        return platform::dumpCompact(platform::OrderedJson(value));
    } catch (const nlohmann::json::exception& e) {
        logJsonHelperError("[JSONSerliaze]", e);
    } catch (const platform::JsonError& e) {
        logJsonHelperError("[JSONSerliaze]", e);
    }
    return std::string();
}

template <class T>
std::optional<T> CommonUtil::JSONDeSerliaze(std::string_view value) {
    try {
        return platform::OrderedJson::parse(value).template get<T>();
    } catch (const nlohmann::json::exception& e) {
        logJsonHelperError("[StringifyHelper]", e);
    }
    return std::nullopt;
}
