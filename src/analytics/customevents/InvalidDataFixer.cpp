#include "analytics/customevents/InvalidDataFixer.h"

#include <algorithm>
#include <string>

#include "base/Errors.h"
#include "base/Log.h"
#include "core/storage/DataCache.h"
#include "framework/bus/MediatorExtensions.h"

namespace Tessora::Modules::CustomEventLib {

using TessoraCore::CustomEventsLib::Data;
using TessoraCore::Mediator::MediatorExtensions;

InvalidDataFixer::Fixed InvalidDataFixer::FixData(std::string_view key, TessoraCore::Mediator::IMediator& mediator) {
    Fixed fixed;
    bool isFixed = false;
    try {
        JsonSkipped skipped;
        fixed.Record = DataCache::LoadData<Data>(key, Data(), &skipped).value_or(Data());
        isFixed = !skipped.empty();
        fixed.HasLostFired = std::ranges::any_of(
            skipped, [](const std::string& what) { return what.find("TriggeredConditions") != std::string::npos; });
    } catch (const FormatError& error) {
        Log::Error("[CEL] The stored record is beyond repair: {}", error.what());
        isFixed = true;
        fixed.HasLostFired = true;
    }
    if (isFixed) MediatorExtensions::LogCrashlytics(mediator, "CEL data fixed when deserializing");
    return fixed;
}

}  // namespace Tessora::Modules::CustomEventLib
