/*
 * Appends "name: value" lines to a text that the caller owns. The typed functions choose the
 * value's wording and colour, then hand it to AppendLine, which returns the same string so that
 * calls can be chained.
 */
#include "core/utilities/text/ValueLines.h"

#include "base/text/Strings.h"
#include "base/time/DateTime.h"

namespace TessoraCore::Utilities::UiUtilities {

using namespace ColorUtilities;

bool IsDateField(std::string_view name) {
    // Looks at the two ends of the name and ignores case: "dateCreated" and "birthDate" match,
    // "updatedAt" does not.
    return StartsWithIgnoreCase(name, "date") || EndsWithIgnoreCase(name, "date");
}

std::string BinaryDateText(std::int64_t binary) {
    return DateTime::FromBinary(binary).ToString();
}

std::string& AppendLine(std::string& lines, std::string_view name, std::string_view richValue) {
    return lines.append(name).append(": ").append(richValue).append("\n");
}

std::string& AppendBoolStatus(std::string& lines, std::string_view name, bool value) {
    return AppendLine(lines, name, Bold(value ? ToGreen("True") : ToRed("False")));
}

std::string& AppendNonEmptyStr(std::string& lines, std::string_view name, std::optional<std::string_view> value) {
    // An absent value and an empty one get different words in red, so that neither looks like a
    // blank line or like the other.
    if (!value) return AppendLine(lines, name, Bold(ToRed("NULL")));
    return AppendLine(lines, name, Bold(value->empty() ? ToRed("EMPTY") : ToWhite(*value)));
}

std::string& AppendDate(std::string& lines, std::string_view name, std::int64_t binary) {
    return AppendLine(lines, name, Bold(ToWhite(BinaryDateText(binary))));
}

}  // namespace TessoraCore::Utilities::UiUtilities
