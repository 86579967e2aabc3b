// A time of day in whole seconds.
#pragma once

#include <compare>
#include <string>

#include "base/Maths.h"
#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"

/// Arithmetic drops whole days and keeps the sign: a sum wraps at midnight, a difference can be negative.
class TimeOnly {
public:
    constexpr TimeOnly() = default;

    /// Kept as given, also beyond one day.
    TimeOnly(int hour, int minute, int second) : _timeSpan(hour, minute, second) {}

    static TimeOnly FromTimeSpan(TimeSpan span) { return {span.Hours(), span.Minutes(), span.Seconds()}; }
    static TimeOnly FromDateTime(DateTime dateTime) { return FromTimeSpan(dateTime.TimeOfDay()); }

    int Hour() const { return _timeSpan.Hours(); }
    int Minute() const { return _timeSpan.Minutes(); }
    int Second() const { return _timeSpan.Seconds(); }
    int TotalSeconds() const { return TruncateToInt(_timeSpan.TotalSeconds()); }

    std::string ToString() const { return _timeSpan.ToString(R"(hh\:mm\:ss)"); }

    auto operator<=>(const TimeOnly&) const = default;

    TimeOnly operator+(TimeOnly other) const { return FromTimeSpan(_timeSpan + other._timeSpan); }
    TimeOnly operator-(TimeOnly other) const { return FromTimeSpan(_timeSpan - other._timeSpan); }
    TimeOnly operator+(int seconds) const { return *this + TimeOnly(0, 0, seconds); }
    TimeOnly operator-(int seconds) const { return *this - TimeOnly(0, 0, seconds); }

private:
    TimeSpan _timeSpan;
};
