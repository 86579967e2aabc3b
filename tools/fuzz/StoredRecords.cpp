/*
 * Gives the same bytes to the Base64 decoder and, if they parse as JSON, to each kind of stored
 * record. The game is read apart from the rest because its content is examined further once it has
 * been accepted.
 */
#include "ads/revenue/aggregators/FirebasePaidEventsAggregator.h"
#include "ads/statistics/AdsStats.h"
#include "base/text/Encoding.h"
#include "core/inventory/InventoryData.h"
#include "engagement/notifications/storage/Data.h"
#include "engagement/notifications/storage/OldData.h"
#include "framework/contracts/customevents/Data.h"
#include "framework/contracts/rating/StoredData.h"
#include "fuzz/ReadAs.h"
#include "fuzz/Readers.h"
#include "game/data/AiDifficultyManager.h"
#include "game/data/StoredGame.h"
#include "game/statistics/StatisticsData.h"
#include "privacy/reminder/ReminderData.h"
#include "table/themes/PlayerNamesTheme.h"

using namespace EuchreGame;
using namespace Tessora::Modules;

void Fuzz::ReadStoredRecords(std::string_view bytes) {
    try {
        // The result is dropped: the decoder may refuse with a FormatError, and anything else it
        // throws goes on to the caller.
        FromBase64(bytes);
    } catch (const FormatError&) {
    }
    const auto document = TryParseJson(bytes);
    if (!document) return;

    // A refused document and an accepted one that holds no game both become null here, so
    // FindDamage gets only a real game.
    if (const GamePtr game = ReadAs<GamePtr>(*document).value_or(nullptr)) FindDamage(*game);
    ReadAsEach<Configurations::SettingsPreferences, Statistics::StatisticsData, Ai::AiDifficultyManager::AiData,
               PlayerNamesTheme::NamesData, TessoraCore::Inventory::InventoryData, TessoraCore::CustomEventsLib::Data,
               PersonalizedAdsReminder::Data::PopupTrackingInfo, Advertisement::CountsByAdType,
               Advertisement::Events::PaidEvents::Aggregators::FirebasePaidEventsAggregator::PaidData,
               LocalNotifications::Data, LocalNotifications::OldData, AppRating::StoredData>(*document);
}
