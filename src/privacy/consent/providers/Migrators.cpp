#include "privacy/consent/providers/Migrators.h"

#include <string_view>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/json/Serialization.h"
#include "base/text/Format.h"
#include "core/storage/DataCache.h"

namespace Tessora::Modules::Consent::Providers::Migrators {
namespace {

struct ConsentData {
    bool ConsentGiven = false;

    BOOST_DESCRIBE_CLASS(ConsentData, (), (ConsentGiven), (), ())
};

/// For a key whose presence alone meant consent.
std::optional<bool> TakeMarker(std::string_view key) {
    if (!DataCache::HasData(key)) return std::nullopt;
    DataCache::RemoveData(key);
    return true;
}

/// An entry that cannot be read, a number in place of the text or an empty text among them, is skipped, and set aside
/// as every stored record that cannot be read is, so that its damage is told once; one that reads only in part is read
/// member by member, as every stored record is.
std::optional<bool> TakeRecord(std::string_view key) {
    if (!DataCache::HasData(key)) return std::nullopt;
    try {
        DataCache::RequireText(key);
        const auto text = DataCache::LoadString(key);
        if (!text) throw FormatError("It is empty.");
        ConsentData data;
        JsonSkipped skipped;
        FromStoredJson(ParseJson(*text), data, skipped);
        if (!skipped.empty()) Log::Warning("The earlier record {} was read in part: {}", key, Join("; ", skipped));
        DataCache::RemoveData(key);
        return data.ConsentGiven;
    } catch (const FormatError& damage) {
        DataCache::SetAside(key, damage);
        return std::nullopt;
    }
}

}  // namespace

std::optional<bool> V2TermsMigrator::MigrateData() {
    return TakeMarker("terms");
}

std::optional<bool> V2CcpaMigrator::MigrateData() {
    return TakeRecord("ccpa");
}

std::optional<bool> V2DefaultConsentMigrator::MigrateData() {
    return TakeRecord("DefaultConsentProvider");
}

std::optional<bool> V2TargetedAdsMigrator::MigrateData() {
    const auto wasCcpaEnabled = V2CcpaMigrator::MigrateData();
    const auto wasConsentGiven = V2DefaultConsentMigrator::MigrateData();
    if (!wasCcpaEnabled.has_value() && !wasConsentGiven.has_value()) return TakeMarker("gdpr");
    return wasCcpaEnabled.value_or(false) || wasConsentGiven.value_or(false);
}

}  // namespace Tessora::Modules::Consent::Providers::Migrators
