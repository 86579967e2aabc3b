#include "analytics/customevents/InvalidDataFixer.h"

#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Log.h"
#include "core/storage/DataCache.h"

namespace Tessora::Modules::CustomEventLib {

using namespace TessoraCore::CustomEventsLib;

namespace {

struct PartialData {
    std::vector<std::string> WaitingToBeSentEvents;
    std::vector<std::string> TriggeredConditions;
    Counters Events;
};
BOOST_DESCRIBE_STRUCT(PartialData, (), (WaitingToBeSentEvents, TriggeredConditions, Events))

}  // namespace

Data InvalidDataFixer::FixData(std::string_view key) {
    Data data;
    try {
        if (auto partial = DataCache::LoadData<PartialData>(key)) {
            data.WaitingToBeSentEvents = std::move(partial->WaitingToBeSentEvents);
            data.TriggeredConditions = std::move(partial->TriggeredConditions);
            data.Events = std::move(partial->Events);
        }
    } catch (const FormatError& error) {
        Log::Error("[CEL] The stored record is beyond repair: {}", error.what());
    }
    return data;
}

}  // namespace Tessora::Modules::CustomEventLib
