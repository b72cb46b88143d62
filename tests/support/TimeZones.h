#pragma once
// Time zones of the zone database for tests of local dates: a scope that puts the process in one zone (the
// system clock's offsets then follow its clock changes), and dates on which clocks change, with the first
// existing second of the date and of the next date (UTC), taken from the zone database independently.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& zone) {
        if (const char* tz = std::getenv("TZ")) previous_ = tz;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~ScopedTimeZone() {
        previous_ ? setenv("TZ", previous_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    // A zone missing from the database silently reads as UTC; tests check this first to say so.
    static bool installed(const std::string& zone) {
        return std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / zone);
    }

private:
    std::optional<std::string> previous_;
};

struct ZoneDay {
    const char* zone;
    const char* date;  // the local date, YYYY_MM_DD
    int64_t start;     // its first existing second
    int64_t next;      // the first existing second of the next date
    const char* change;
};

inline void PrintTo(const ZoneDay& d, std::ostream* os) { *os << d.zone << " " << d.date << ", " << d.change; }

inline const ZoneDay kZoneDays[] = {
    {"Europe/Berlin", "2024_10_27", 1729980000, 1730070000, "back at 03:00, 25 hours"},
    {"America/New_York", "2024_11_03", 1730606400, 1730696400, "back at 02:00, 25 hours"},
    {"Europe/Berlin", "2024_03_31", 1711839600, 1711922400, "forward at 02:00, 23 hours"},
    {"America/Havana", "2024_03_10", 1710046800, 1710129600, "forward at 00:00: begins at 01:00"},
    {"America/Sao_Paulo", "2018_11_04", 1541300400, 1541383200, "forward at 00:00: begins at 01:00"},
    {"Asia/Beirut", "2024_03_31", 1711836000, 1711918800, "forward at 00:00: begins at 01:00"},
    {"America/Santiago", "2024_09_08", 1725768000, 1725850800, "forward at 24:00 the day before: begins at 01:00"},
    {"America/Santiago", "2024_04_06", 1712372400, 1712462400, "back at 24:00 to 23:00: its last hour twice"},
    {"Asia/Shanghai", "2024_06_01", 1717171200, 1717257600, "no change"},
};
