// The forms in which the older iOS app stored its values, and a sample of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/OrderedMap.h"
#include "base/time/DateTime.h"

class IosMigrationUtility {
public:
    using Preferences = OrderedMap<std::string, std::variant<int, bool, double, std::string, std::vector<std::string>>>;

    // Both give nothing for a value that is no date.
    static std::optional<DateTime> ParseFromYyyyMmDd(std::string_view text);
    static std::optional<DateTime> ParseFrom1970(double seconds);

    static Preferences GetData();
};
