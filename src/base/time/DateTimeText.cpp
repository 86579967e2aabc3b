// Date-times to and from text.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Errors.h"
#include "base/text/Strings.h"
#include "base/time/DateTime.h"
#include "base/time/TimePattern.h"

namespace {

using namespace TimePattern;

// A letter listed here needs its own case in FieldText, whose default writes a token's text as it
// stands.
constexpr std::string_view FieldLetters = "yMdHhmsftzK";

constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

// A format is looked up whole and its case counts: "d" is the short date, while "dd" is not listed
// and so serves as a pattern itself. The empty name gives ToString its default. "u" writes the
// time as it reads, without converting it to UTC.
constexpr std::pair<std::string_view, std::string_view> StandardPatterns[] = {
    {"", "M/d/yyyy h:mm:ss tt"},
    {"G", "M/d/yyyy h:mm:ss tt"},
    {"g", "M/d/yyyy h:mm tt"},
    {"d", "M/d/yyyy"},
    {"T", "h:mm:ss tt"},
    {"t", "h:mm tt"},
    {"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
    {"O", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
    {"s", "yyyy-MM-ddTHH:mm:ss"},
    {"u", "yyyy-MM-dd HH:mm:ssZ"},
};

std::string_view PatternOf(std::string_view format) {
    for (const auto& [name, pattern] : StandardPatterns) {
        if (name == format) return pattern;
    }
    return format;
}

/// Up to two letters stand for the number, three for the short name and four for the whole name.
std::string NumberOrName(int number, std::string_view name, int width) {
    return width <= 2 ? Padded(number, width) : std::string(name.substr(0, width == 3 ? 3 : name.size()));
}

std::string OffsetText(DateTime time) {
    const TimeSpan offset = time.UtcOffset();
    return offset.ToString(offset.Ticks() < 0 ? "-hh:mm" : "+hh:mm");
}

std::string FieldText(DateTime time, const Token& token) {
    const int width = token.Width();
    switch (token.Field) {
        // "yy" writes 2026 as 26, the remainder after division by 100.
        case 'y': return Padded(width <= 2 ? time.Year() % 100 : time.Year(), width);
        case 'M': return NumberOrName(time.Month(), MonthNames[time.Month() - 1], width);
        case 'd': return NumberOrName(time.Day(), EnumName(time.DayOfWeek()), width);
        case 'H': return Padded(time.Hour(), width);
        // Turns 0 to 23 into 12, 1 to 11 and again 12, 1 to 11: hour 0 gives 11 % 12 + 1 = 12, and
        // hour 13 gives 24 % 12 + 1 = 1.
        case 'h': return Padded((time.Hour() + 11) % 12 + 1, width);
        case 'm': return Padded(time.Minute(), width);
        case 's': return Padded(time.Second(), width);
        case 'f': return Fraction(time.Ticks(), width);
        case 't': return time.Hour() < 12 ? "AM" : "PM";
        case 'z': return OffsetText(time);
        // Keeps the kind in the text in the way ScanZone reads it back: an offset for local, "Z"
        // for UTC and nothing for unspecified.
        case 'K':
            if (time.Kind() == DateTimeKind::Local) return OffsetText(time);
            return time.Kind() == DateTimeKind::Utc ? "Z" : "";
        default: return std::string(token.Text);
    }
}

DateTime ScanDate(Scanner& scanner) {
    const int first = scanner.Number(1, 4);
    // The separator after the first number decides the form. A hyphen makes that number the year;
    // a slash makes it the month, so "3/1/2026" reads 3, 1 and then 2026.
    const bool isYearFirst = scanner.Accept("-");
    if (!isYearFirst) scanner.Require("/");
    const int second = scanner.Number(1, 2);
    scanner.Require(isYearFirst ? "-" : "/");
    return isYearFirst ? DateTime(first, second, scanner.Number(1, 2)) : DateTime(scanner.Number(4, 4), first, second);
}

TimeSpan ScanTimeOfDay(Scanner& scanner) {
    constexpr TimeSpan HalfDay = std::chrono::hours(12);
    const auto time = TimeSpan::FromTicks(scanner.TimeOfDayTicks());
    // On a 12-hour clock twelve counts as zero: 12:30 becomes 0:30, which is right for AM, and PM
    // adds the half day back. Without either mark the time stands as read.
    const auto withinHalf = TimeSpan::FromTicks(time.Ticks() % HalfDay.Ticks());
    if (scanner.Accept(" PM")) return withinHalf + HalfDay;
    return scanner.Accept(" AM") ? withinHalf : time;
}

DateTime ScanZone(Scanner& scanner, DateTime reading) {
    if (scanner.Accept("Z")) return reading.WithKind(DateTimeKind::Utc);
    const bool isBehind = scanner.Accept("-");
    if (!isBehind && !scanner.Accept("+")) return reading;
    const auto size = TimeSpan::FromTicks(scanner.TimeOfDayTicks());
    const TimeSpan offset = isBehind ? -size : size;
    // Kept as it reads where that is right, since the instant of a reading at an end of the range may lie outside it.
    if (offset == reading.UtcOffset()) return reading.WithKind(DateTimeKind::Local);
    // "09:30+02:00" becomes 07:30, which ToLocalTime takes as UTC. FromTicks is used because
    // subtracting a span would stop at the end of the range instead of throwing. The summer pass
    // of a repeated hour also comes this way, since its offset is not the one UtcOffset assumes,
    // and so gets its flag.
    return DateTime::FromTicks(reading.Ticks() - offset.Ticks()).ToLocalTime();  // refuses an instant out of range
}

DateTime ScanAnyForm(Scanner& scanner) {
    const DateTime date = ScanDate(scanner);
    // A date alone takes no zone: "2026-03-01Z" leaves its "Z" unread, and ScanWhole then gives
    // nothing.
    if (!scanner.Accept("T") && !scanner.Accept(" ")) return date;
    return ScanZone(scanner, date + ScanTimeOfDay(scanner));
}

DateTime ScanPattern(Scanner& scanner, std::string_view pattern) {
    // The place of a letter here is the place of its number in `values`, which follows the order
    // of DateTime's constructor. Fields absent from the pattern stay at midnight of 1 January of
    // the year 1.
    constexpr std::string_view Fields = "yMdHms";
    int values[] = {1, 1, 1, 0, 0, 0};
    TimeSpan fraction;
    while (!pattern.empty()) {
        const Token token = TakeToken(pattern, FieldLetters);
        if (const auto field = Fields.find(token.Field); field != Fields.npos) {
            // A single letter takes one or two digits, while longer fields take exactly their
            // width. That is how "yyyyMMdd" splits "20260301" without separators.
            values[field] = scanner.Number(token.Width(), std::max(token.Width(), 2));
        } else if (token.Field == 'f') {
            fraction = TimeSpan::FromTicks(scanner.FractionTicks());
        } else {
            scanner.Require(token.Text);
        }
    }
    return DateTime(values[0], values[1], values[2], values[3], values[4], values[5]) + fraction;
}

template <class Scan>
std::optional<DateTime> ScanWhole(std::string_view text, Scan scan) {
    // A date that does not exist, such as 2026-02-30, makes the constructor throw
    // std::out_of_range, which becomes an empty result here. So does text left over after a
    // successful scan.
    try {
        Scanner scanner(text);
        const DateTime time = scan(scanner);
        return scanner.IsComplete() ? std::optional(time) : std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    // TakeToken shortens `pattern` as it goes, which is what ends the loop.
    for (auto pattern = PatternOf(format); !pattern.empty();)
        text += FieldText(*this, TakeToken(pattern, FieldLetters));
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // The trimmed string lives until ScanWhole returns, so the scanner may look into it.
    return ScanWhole(Trim(text), ScanAnyForm);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    // Does not trim: white space must be matched by the pattern.
    return ScanWhole(text, [&](Scanner& scanner) { return ScanPattern(scanner, pattern); });
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    throw FormatError("The text is not a valid date and time.");
}
