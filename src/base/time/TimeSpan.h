// A length of time, in ticks of 100 nanoseconds.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Whatever would leave the range of the ticks, or is not a number, throws std::out_of_range.
class TimeSpan {
public:
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    // Each unit builds on the one before, in 64 bits: a day is 864'000'000'000 ticks, far beyond
    // an int.
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    TimeSpan(int hours, int minutes, int seconds);

    // Not explicit, so that chrono durations convert by themselves; FromTicks, MaxValue and Times
    // rely on this in their returns. The conversion to ticks is done in long double, so a large
    // count of a long unit reaches the range check in Rounded instead of overflowing as an integer
    // first.
    template <class Rep, class Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)
        : _ticks(Rounded(std::chrono::duration<long double, Duration::period>(duration).count())) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return Duration(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Times(count, TicksPerMillisecond); }
    // Fractions count down to the tick: 1.5 seconds are 15'000'000 ticks.
    static constexpr TimeSpan FromSeconds(double count) { return Times(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Times(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Times(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Times(count, TicksPerDay); }
    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return Duration::max(); }

    /// Reads what `ToString()` writes; the seconds may be left out.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr Duration ToDuration() const { return Duration(_ticks); }

    // The components, each with the span's sign.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division drops towards zero and the remainder keeps the sign, so -90 minutes have -1 hours
    // and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    // The whole span in one unit, fraction included: 90 minutes give 1.5 here, but 1 from Hours().
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// By default "[-][d.]hh:mm:ss[.fffffff]"; "g" is "[-][d:]h:mm:ss[.FFFFFFF]". A pattern is made of runs of d, h, m,
    /// s and f, and of other characters, which a backslash may precede; it prints no sign.
    std::string ToString(std::string_view format = {}) const;

    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
        // The builtin reports an overflow instead of running into undefined signed arithmetic. The
        // parameter `a` is a copy, so using it for the result leaves the caller's span alone.
        if (__builtin_add_overflow(a._ticks, b._ticks, &a._ticks)) ThrowTooLong();
        return a;
    }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) {
        if (__builtin_sub_overflow(a._ticks, b._ticks, &a._ticks)) ThrowTooLong();
        return a;
    }
    // The span's own ticks serve as the unit, so the product is rounded and range-checked like any
    // other: 3 seconds times 0.5 are 15'000'000 ticks.
    friend constexpr TimeSpan operator*(TimeSpan span, double factor) { return Times(factor, span._ticks); }
    // Subtracting from zero brings in the overflow check: the lowest tick count has no positive
    // counterpart and throws.
    constexpr TimeSpan operator-() const { return TimeSpan() - *this; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    // Not constexpr, so a constant expression that leaves the range fails to compile, while at run
    // time it throws.
    [[noreturn]] static void ThrowTooLong();

    static constexpr TimeSpan Times(long double count, std::int64_t ticks) {
        // The return converts through the duration constructor, and so through Rounded.
        return std::chrono::duration<long double, Duration::period>(count * static_cast<long double>(ticks));
    }

    static constexpr std::int64_t Rounded(long double ticks) {
        // Written as a negated condition because every comparison with NaN is false: NaN then
        // throws too, before the cast below, which would be undefined for it.
        if (!(ticks >= Duration::min().count() && ticks <= Duration::max().count())) ThrowTooLong();
        const auto whole = static_cast<std::int64_t>(ticks);
        // Rounds halves away from zero by adding twice the remainder, cut to a whole number: 2.5
        // gives 2 + 1 = 3, -2.5 gives -2 - 1 = -3, and 2.4 gives 2 + 0 = 2.
        return whole + static_cast<std::int64_t>(2 * (ticks - static_cast<long double>(whole)));
    }

    std::int64_t _ticks = 0;
};
