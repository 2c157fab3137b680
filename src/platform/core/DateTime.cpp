/*
 * Turns seconds since the Unix epoch into local calendar fields and back, using the C library's
 * time zone. Each getter converts afresh, so nothing but the seconds is stored. ToString and Parse
 * use the same month/day/year order.
 */
#include "platform/core/DateTime.h"

#include <cstdio>
#include <ctime>

namespace {
std::tm Local(int64_t seconds) {
    std::time_t t = std::time_t(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
int64_t DayNumber(int64_t seconds) {
    // Days since a fixed epoch in local calendar terms, so midnight in the player's zone counts.
    const std::tm tm = Local(seconds);
    // The local date is read as if it were UTC, where each day has 86400 seconds, so a 23 or 25
    // hour day at a clock change still counts as one. From 23:59 to 00:01 the next day is 1 day.
    std::tm noon{};
    noon.tm_year = tm.tm_year;
    noon.tm_mon = tm.tm_mon;
    noon.tm_mday = tm.tm_mday;
    noon.tm_hour = 12;
    return int64_t(timegm(&noon)) / 86400;
}
}  // namespace

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Lets mktime work out whether summer time applies on that date.
    tm.tm_isdst = -1;
    return DateTime(int64_t(std::mktime(&tm)));
}

int DateTime::Year() const { return Local(_seconds).tm_year + 1900; }
int DateTime::Month() const { return Local(_seconds).tm_mon + 1; }
int DateTime::Day() const { return Local(_seconds).tm_mday; }
int DateTime::Hour() const { return Local(_seconds).tm_hour; }
int DateTime::Minute() const { return Local(_seconds).tm_min; }
int DateTime::Second() const { return Local(_seconds).tm_sec; }
int DateTime::DaysUntil(const DateTime& later) const {
    return int(DayNumber(later._seconds) - DayNumber(_seconds));
}

std::string DateTime::ToString() const {
    const std::tm tm = Local(_seconds);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    int mo, d, y, h, mi, s;
    char tail;
    // The extra %c catches trailing text: a clean match fills six fields, while "01/02/2024
    // 03:04:05x" fills seven and is refused.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &mo, &d, &y, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 60)
        return std::nullopt;
    return FromLocal(y, mo, d, h, mi, s);
}

DateTime SystemClock::Now() const { return DateTime::FromUnixSeconds(int64_t(std::time(nullptr))); }
