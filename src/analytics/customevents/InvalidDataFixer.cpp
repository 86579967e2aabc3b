/*
 * Loads the stored activity record and finds out, apart from that, whether its list of fired rules
 * can still be read. The raw JSON is inspected first and the typed load follows; both results go
 * into one `Fixed`, whose record is usable even when nothing could be read. Members skipped by the
 * typed load, or its failure, are what the crash log hears about.
 */
#include "analytics/customevents/InvalidDataFixer.h"

#include <algorithm>
#include <string>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/json/Json.h"
#include "core/storage/DataCache.h"
#include "engine/storage/MarkThenDo.h"
#include "framework/bus/MediatorExtensions.h"

namespace Tessora::Modules::CustomEventLib {

using TessoraCore::CustomEventsLib::Data;
using TessoraCore::Mediator::MediatorExtensions;

namespace {

/// Every record that the app stores lists the rules already fired, by name.
StoredMark ReadFired(std::string_view key) {
    if (!DataCache::HasData(key)) return StoredMark::Unset;
    try {
        const Json record = ParseJson(DataCache::LoadString(key).value_or(""));
        if (!record.is_object() || !record.contains("TriggeredConditions")) return StoredMark::Unreadable;
        const Json& fired = record.at("TriggeredConditions");
        const auto isName = [](const Json& name) { return name.is_string(); };
        // An empty list counts as set, since `all_of` holds for no elements: nothing has fired
        // yet. One entry that is no string, as in ["a", 3], makes the whole list unreadable.
        return fired.is_array() && std::ranges::all_of(fired, isName) ? StoredMark::Set : StoredMark::Unreadable;
    } catch (const FormatError&) {
        return StoredMark::Unreadable;
    }
}

}  // namespace

InvalidDataFixer::Fixed InvalidDataFixer::FixData(std::string_view key, TessoraCore::Mediator::IMediator& mediator) {
    Fixed fixed;
    bool isFixed = false;
    const StoredMark fired = ReadFired(key);
    try {
        JsonSkipped skipped;
        fixed.Record = DataCache::LoadData<Data>(key, Data(), &skipped).value_or(Data());
        isFixed = !skipped.empty();
    } catch (const FormatError& error) {
        Log::Error("[CEL] The stored record is beyond repair: {}", error.what());
        // The assignment above did not happen, so `fixed.Record` is still a fresh record.
        isFixed = true;
    }
    // Once the rules are known, each of them counts as fired, and the list is stored again.
    fixed.HasLostFired = fired != StoredMark::Set && CountsAsSet(key, fired, "firing each rule known then");
    if (isFixed) MediatorExtensions::LogCrashlytics(mediator, "CEL data fixed when deserializing");
    return fixed;
}

}  // namespace Tessora::Modules::CustomEventLib
