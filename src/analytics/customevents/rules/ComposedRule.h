// A named rule: the analytics event of that name is sent when the player first meets it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/customevents/rules/Rule.h"
#include "base/Describe.h"

namespace Tessora::CustomEvents {

struct ComposedRule {
    /// Whether the limit passes, and one of the conditions. A rule that lacks any of its three parts never does.
    bool Check(const ICustomEventLib& metrics) const;
    const std::string& ToString() const { return Name; }
    /// A rule is known by its name, whatever the case of the letters.
    bool operator==(const ComposedRule& other) const;

    std::string Name;
    std::vector<ListOfRule> Conditions;
    std::optional<Rule> Limit;
};
BOOST_DESCRIBE_STRUCT(ComposedRule, (), (Name, Conditions, Limit))

}  // namespace Tessora::CustomEvents
