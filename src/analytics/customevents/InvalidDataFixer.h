// Rescues what it can of an activity record that no longer reads.
#pragma once

#include <string_view>

#include "framework/contracts/customevents/Data.h"

namespace Tessora::Modules::CustomEventLib {

class InvalidDataFixer {
public:
    /// The stored lists and counters, with both dates set to now. A fresh record when not even those can be read.
    static TessoraCore::CustomEventsLib::Data FixData(std::string_view key);
};

}  // namespace Tessora::Modules::CustomEventLib
