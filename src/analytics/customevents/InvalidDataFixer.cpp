#include "analytics/customevents/InvalidDataFixer.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "core/storage/DataCache.h"
#include "framework/bus/MediatorExtensions.h"

namespace Tessora::Modules::CustomEventLib {

using TessoraCore::CustomEventsLib::Data;
using TessoraCore::Mediator::MediatorExtensions;

Data InvalidDataFixer::FixData(std::string_view key, TessoraCore::Mediator::IMediator& mediator) {
    Data data;
    bool isFixed = false;
    try {
        JsonSkipped skipped;
        data = DataCache::LoadData<Data>(key, Data(), &skipped).value_or(Data());
        isFixed = !skipped.empty();
    } catch (const FormatError& error) {
        Log::Error("[CEL] The stored record is beyond repair: {}", error.what());
        isFixed = true;
    }
    if (isFixed) MediatorExtensions::LogCrashlytics(mediator, "CEL data fixed when deserializing");
    return data;
}

}  // namespace Tessora::Modules::CustomEventLib
