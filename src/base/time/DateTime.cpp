/*
 * Keeps a time as a count of ticks since midnight of 1 January of the year 1 and works out the
 * calendar fields from it with std::chrono. Making a time from fields or ticks throws when out of
 * range, while arithmetic and conversions between UTC and local time stop at the ends. Conversions
 * ask the C library for the zone's offset, and a flag tells which pass of a repeated hour a local
 * time belongs to.
 */
#include "base/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days DayAfterLast = chrono::year(10000) / 1 / 1;
constexpr std::int64_t MaxTicks = TimeSpan(DayAfterLast - FirstDay).Ticks() - 1;
constexpr std::int64_t EpochTicks = TimeSpan(chrono::sys_days() - FirstDay).Ticks();

// The kind sits in bits 62 and 63, above the ticks. Local is 2, which sets the sign bit that
// FromBinary tests.
constexpr int KindShift = 62;
constexpr std::uint64_t TicksMask = (1ULL << KindShift) - 1;

void RequireInRange(bool isInRange) {
    if (!isInRange) throw std::out_of_range("The date or time is out of range.");
}

chrono::year_month_day CalendarDate(DateTime time) {
    return FirstDay + chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

// FromTicks would throw, so the count is brought into range first. The result starts without a
// preference for summer time.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, MaxTicks), kind);
}

/// The ticks by which the time zone is ahead of UTC at an instant.
std::int64_t ZoneOffsetAt(std::int64_t utcTicks) {
    // Dividing each count before subtracting also rounds down before 1970: half a second before
    // the epoch gives -1, not 0.
    const std::time_t seconds = utcTicks / TimeSpan::TicksPerSecond - EpochTicks / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute;  // the text forms have no room for an offset's seconds
}

/// A reading that a change of the clocks skips or repeats counts as winter time, unless told otherwise.
std::int64_t ZoneOffsetOfReading(std::int64_t localTicks, bool prefersSummer) {
    // The offsets a day earlier and a day later show both sides of a change of the clocks, the
    // lower being winter time. The braces make minmax return copies; two separate arguments would
    // leave references to temporaries.
    const auto [winter, summer] = std::minmax(
        {ZoneOffsetAt(localTicks - TimeSpan::TicksPerDay), ZoneOffsetAt(localTicks + TimeSpan::TicksPerDay)});
    const auto fits = [&](std::int64_t offset) { return ZoneOffsetAt(localTicks - offset) == offset; };
    // With +1 in winter and +2 in summer, a repeated 02:30 fits both offsets and the flag decides.
    // A skipped 02:30 fits neither and takes winter's.
    return fits(summer) && (prefersSummer || !fits(winter)) ? summer : winter;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    // DaysInMonth also checks the year and the month, before a date is built from them.
    RequireInRange(day >= 1 && day <= DaysInMonth(year, month));
    RequireInRange(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    const chrono::sys_days date = chrono::year(year) / month / day;
    _ticks = (TimeSpan(date - FirstDay) + TimeSpan(hour, minute, second)).Ticks();
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    RequireInRange(ticks >= 0 && ticks <= MaxTicks);
    DateTime time;
    time._ticks = ticks;
    time._kind = kind;
    return time;
}

DateTime DateTime::MaxValue() {
    return FromTicks(MaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(EpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return UnixEpoch() + chrono::seconds(seconds);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpoch() + chrono::milliseconds(milliseconds);
}

std::int64_t DateTime::ToBinary() const {
    // Stored as UTC, a local time read back in another time zone is still the same instant.
    const std::int64_t ticks = _kind == DateTimeKind::Local ? ToUniversalTime()._ticks : _ticks;
    return ticks | static_cast<std::int64_t>(_kind) << KindShift;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const DateTime time = FromTicks(binary & TicksMask);
    // The sign bit means local. `time` has no kind yet, and ToLocalTime takes such a time as UTC.
    if (binary < 0) return time.ToLocalTime();
    return time.WithKind(static_cast<DateTimeKind>(binary >> KindShift));
}

int DateTime::DaysInMonth(int year, int month) {
    RequireInRange(year >= 1 && year <= 9999 && month >= 1 && month <= 12);
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int DateTime::Year() const {
    return int{CalendarDate(*this).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{CalendarDate(*this).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{CalendarDate(*this).day()});
}

DayOfWeek DateTime::DayOfWeek() const {
    return static_cast<::DayOfWeek>(chrono::weekday(CalendarDate(*this)).c_encoding());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::WeekOfYear() const {
    // Goes back to the Monday of the week, 6 days from a Sunday. 1 March 2026 is a Sunday; its
    // Monday is 23 February, day 54, and (54 - 1) / 7 + 1 gives week 8.
    const DateTime monday = AddDays(-((static_cast<int>(DayOfWeek()) + 6) % 7));
    return (monday.DayOfYear() - 1) / 7 + 1;
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from year 0, so 12 is January of year 1. For 31 January 2026 plus one month
    // this is 24313: year 2026, remainder 1, so February, where day 31 becomes 28.
    const std::int64_t months = std::int64_t{Year()} * 12 + Month() - 1 + count;
    if (months < 12) return MinValue().WithKind(_kind);
    if (months >= 10000 * 12) return MaxValue().WithKind(_kind);
    const auto year = static_cast<int>(months / 12);
    const auto month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::ToUniversalTime() const {
    return Clamped(_ticks - UtcOffset().Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    const std::int64_t offset = ZoneOffsetAt(_ticks);
    DateTime local = Clamped(_ticks + offset, DateTimeKind::Local);
    // The flag is still false here, so UtcOffset answers with winter time for a repeated reading.
    // A different true offset marks the summer pass, which lets the way back to UTC find the same
    // instant.
    local._prefersSummer = offset != local.UtcOffset().Ticks();
    return local;
}

TimeSpan DateTime::UtcOffset() const {
    return TimeSpan::FromTicks(_kind == DateTimeKind::Utc ? 0 : ZoneOffsetOfReading(_ticks, _prefersSummer));
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Rounds down, also before 1970, where a plain cast would round towards zero.
    return chrono::floor<chrono::seconds>((ToUniversalTime() - UnixEpoch()).ToDuration()).count();
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return chrono::floor<chrono::milliseconds>((ToUniversalTime() - UnixEpoch()).ToDuration()).count();
}

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t ticks = 0;
    // A sum that overflows cannot be clamped, so the sign of the span picks the end.
    if (__builtin_add_overflow(_ticks, span.Ticks(), &ticks)) ticks = span.Ticks() < 0 ? 0 : MaxTicks;
    DateTime later = Clamped(ticks, _kind);
    // Clamped drops the flag; copying it keeps a time that stays within a repeated hour in the
    // same pass.
    later._prefersSummer = _prefersSummer;
    return later;
}

// Not by negation: the shortest span has no opposite.
DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t ticks = 0;
    if (__builtin_sub_overflow(_ticks, span.Ticks(), &ticks)) ticks = span.Ticks() > 0 ? 0 : MaxTicks;
    DateTime earlier = Clamped(ticks, _kind);
    earlier._prefersSummer = _prefersSummer;
    return earlier;
}

DateTime DateTime::Add(double count, std::int64_t unitTicks) const {
    if (std::isnan(count)) return *this;  // no amount of time, so no move
    // Beyond the length of the calendar, more makes no difference; within it, the span is sure to fit.
    const long double most = static_cast<long double>(MaxTicks) / static_cast<long double>(unitTicks) + 1;
    // Infinity is cut down here too. The extra unit in `most` carries the move past the end from
    // anywhere in the range, and the addition then stops at that end.
    const long double units = std::clamp(static_cast<long double>(count), -most, most);
    return *this + TimeSpan(chrono::duration<long double, TimeSpan::Duration::period>(
                       units * static_cast<long double>(unitTicks)));
}
