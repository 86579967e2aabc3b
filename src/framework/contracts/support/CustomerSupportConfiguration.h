// What the support screens open on.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::CustomerSupport {

struct CustomerSupportConfiguration : Configuration::AConfigurationScriptable {
    /// The help centre's categories to show. With none, the contact form opens in its place.
    std::vector<std::int64_t> FaqIDs;
};
BOOST_DESCRIBE_STRUCT(CustomerSupportConfiguration, (Configuration::AConfigurationScriptable), (FaqIDs))

}  // namespace TessoraCore::CustomerSupport
