// Names the milestones of a count, such as its 1st, 5th and 10th step.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/text/Format.h"

namespace Tessora::AnalyticsSystem {

struct StepIdLong {
    /// Nothing for a value that is not one of the possible ones.
    std::optional<std::string> Get(std::int64_t value) const {
        if (std::ranges::find(possibleValues, value) == possibleValues.end()) return std::nullopt;
        return Format(idTemplate, value);
    }
    bool TrySend(std::int64_t value) const { return !Get(value).value_or("").empty(); }

    std::string category;
    /// A format with one place, for the value.
    std::string idTemplate;
    std::vector<std::int64_t> possibleValues;
};

}  // namespace Tessora::AnalyticsSystem
