/*
 * Judges a named rule against the player's metrics and compares rules by name.
 */
#include "analytics/customevents/rules/ComposedRule.h"

#include <algorithm>

#include "base/text/Strings.h"

namespace Tessora::CustomEvents {

bool ComposedRule::Check(const ICustomEventLib& metrics) const {
    if (Name.empty() || !Limit || !Limit->Check(metrics)) return false;
    // With no conditions at all this is false, though an empty list among them passes.
    return std::ranges::any_of(Conditions, [&metrics](const ListOfRule& tests) { return tests.Check(metrics); });
}

bool ComposedRule::operator==(const ComposedRule& other) const {
    return EqualsIgnoreCase(Name, other.Name);
}

}  // namespace Tessora::CustomEvents
