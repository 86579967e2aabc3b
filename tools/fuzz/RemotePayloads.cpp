/*
 * Parses the bytes once and tries the document as each kind of remote record in turn. A record
 * type that turns it down with a FormatError does not keep the others from their try, while any
 * other exception gets out to the caller.
 */
#include "ads/configuration/RemoteRecords.h"
#include "ads/revenue/AggregatorsRcData.h"
#include "analytics/customevents/rules/CustomEventsRcData.h"
#include "analytics/filtering/AnalyticsRemoteData.h"
#include "analytics/watchdog/AnrWatchCatData.h"
#include "core/inventory/InventoryRcData.h"
#include "engagement/updates/InAppUpdateConfigData.h"
#include "fuzz/ReadAs.h"
#include "fuzz/Readers.h"
#include "privacy/reminder/ReminderData.h"

using namespace Tessora::Modules;
using namespace TessoraCore::Ads::RemoteConfiguration;

// The payloads that are left out hold only a switch or a number, which these have too.
void Fuzz::ReadRemotePayloads(std::string_view bytes) {
    // Bytes that are not JSON end here, so the records below see only well-formed documents.
    const auto document = TryParseJson(bytes);
    if (!document) return;
    ReadAsEach<AdsRemoteConfigData, PbMaxRemoteConfigData, PbMaxFloorRemoteConfigData,
               Advertisement::Events::PaidEvents::AggregatorsRcData, Tessora::CustomEvents::CustomEventsRcData,
               TessoraCore::Analytics::AnalyticsRemoteData, AnrWatchCat::AnrWatchCatData,
               TessoraCore::Inventory::InventoryRcData, InAppUpdates::InAppUpdateConfigData,
               PersonalizedAdsReminder::Data::PersonalizedAdsData>(*document);
}
