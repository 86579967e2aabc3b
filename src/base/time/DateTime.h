// A date and a time of day on the Gregorian calendar, in the years 1 to 9999. The present comes from the clock.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/time/TimeSpan.h"

enum class DateTimeKind { Unspecified, Utc, Local };
BOOST_DESCRIBE_ENUM(DateTimeKind, Unspecified, Utc, Local)

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
BOOST_DESCRIBE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// Arithmetic and comparison work on what a wall clock would read and ignore the kind: a day after local noon is local
/// noon, also across a change to summer time. Arithmetic stops at the ends of the range, so that a stored date near one
/// cannot make it throw; a date that does not exist or is out of range, when made or read, throws std::out_of_range.
class DateTime {
public:
    /// Midnight of 1 January of the year 1.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();

    // These give UTC times.
    static DateTime UnixEpoch();
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// Reads ISO 8601 ("2026-03-01", "2026-03-01T09:30:00.25Z") and "3/1/2026 9:30:00 AM". "Z" gives a UTC time, an
    /// offset the same instant in local time, and neither an unspecified time.
    static std::optional<DateTime> TryParse(std::string_view text);

    /// Reads a pattern of `ToString`'s that holds only numbers, such as "yyyyMMdd".
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    /// Throws FormatError where `TryParse` gives nothing.
    static DateTime Parse(std::string_view text);

    /// The ticks with the kind in the top two bits. A local time is kept as its UTC instant.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    ::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;

    /// Week 1 starts on the year's first Monday; the days before it are in the last week of the year before.
    int WeekOfYear() const;

    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddMilliseconds(double count) const { return Add(count, TimeSpan::TicksPerMillisecond); }
    DateTime AddSeconds(double count) const { return Add(count, TimeSpan::TicksPerSecond); }
    DateTime AddHours(double count) const { return Add(count, TimeSpan::TicksPerHour); }
    DateTime AddDays(double count) const { return Add(count, TimeSpan::TicksPerDay); }

    /// A day that the month lacks becomes the month's last.
    DateTime AddMonths(int count) const;

    /// The same reading under another kind.
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }

    /// The same instant, held within the range. An unspecified time is taken to be of the other kind.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// How far this reading is ahead of UTC. Any time but a UTC one counts as local, also in the two below.
    TimeSpan UtcOffset() const;
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    /// In US English. By default "3/1/2026 9:30:00 AM"; "o" is the round-trip form; also "s", "u", "d", "g", "t", "T",
    /// and patterns of y, M, d, H, h, m, s, f, tt, zzz and K, with other letters in quotes or after a backslash.
    std::string ToString(std::string_view format = {}) const;

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    DateTime Add(double count, std::int64_t unitTicks) const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    bool _prefersSummer = false;  ///< Tells apart the two passes of the hour that repeats when summer time ends.
};
