// A local date and time to the second, as the stores keep it and the game compares it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class DateTime {
public:
    // The dates a store may hold: 2000-01-01 00:00 UTC (the game's own default date) up to
    // 2100-01-01. Anything outside is damage; it would overflow the calendar arithmetic.
    static constexpr int64_t c_earliestStored = 946684800;
    static constexpr int64_t c_latestStored = 4102444800;

    DateTime() = default;
    static DateTime FromUnixSeconds(int64_t seconds) { return DateTime(seconds); }
    // Local calendar fields; month and day from 1.
    static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);

    int64_t UnixSeconds() const { return _seconds; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Whole local calendar days from this date to `later` (negative when earlier).
    int DaysUntil(const DateTime& later) const;

    DateTime AddSeconds(double s) const { return DateTime(_seconds + int64_t(s)); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400); }
    double SecondsSince(const DateTime& earlier) const {
        return double(_seconds - earlier._seconds);
    }

    // The general date-and-time text form "MM/dd/yyyy HH:mm:ss", and its reverse.
    std::string ToString() const;
    static std::optional<DateTime> Parse(const std::string& text);

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t seconds) : _seconds(seconds) {}
    int64_t _seconds = 0;
};

// The source of "now"; tests and replays put a fixed or stepped clock in.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime now) : _now(now) {}
    DateTime Now() const override { return _now; }
    void Set(DateTime now) { _now = now; }
    void Advance(double seconds) { _now = _now.AddSeconds(seconds); }

private:
    DateTime _now;
};
