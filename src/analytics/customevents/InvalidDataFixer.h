// Rescues what it can of an activity record that no longer reads.
#pragma once

#include <string_view>

#include "framework/bus/IMediator.h"
#include "framework/contracts/customevents/Data.h"

namespace Tessora::Modules::CustomEventLib {

class InvalidDataFixer {
public:
    struct Fixed {
        TessoraCore::CustomEventsLib::Data Record;
        /// Whether the list of rules already fired, or some of it, could not be read.
        bool HasLostFired = false;
    };

    /// The stored record, read member by member over a fresh one, so that what cannot be read is as in a fresh record;
    /// a fresh record when nothing is stored or when it cannot be read at all. A record that had to be fixed is told
    /// to the crash log.
    static Fixed FixData(std::string_view key, TessoraCore::Mediator::IMediator& mediator);
};

}  // namespace Tessora::Modules::CustomEventLib
