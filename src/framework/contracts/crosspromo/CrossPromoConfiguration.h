// The apps that this one promotes.
#pragma once

#include <vector>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"
#include "framework/contracts/crosspromo/GameEntry.h"

namespace TessoraCore::CrossPromo {

struct CrossPromoConfiguration : Configuration::AConfigurationScriptable {
    std::vector<GameEntry> Entries;  ///< In display order.
};
BOOST_DESCRIBE_STRUCT(CrossPromoConfiguration, (Configuration::AConfigurationScriptable), (Entries))

}  // namespace TessoraCore::CrossPromo
