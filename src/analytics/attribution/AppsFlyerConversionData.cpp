#include "analytics/attribution/AppsFlyerConversionData.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/text/Strings.h"

namespace Tessora::Modules::AppsFlyer {
namespace {

constexpr std::string_view CampaignMarker = "UACAT";
constexpr std::string_view CampaignSeparators = "-. ";

/// The first piece of a campaign's name that starts with the marker; empty when none does.
std::string_view MarkedPiece(std::string_view name) {
    while (!name.empty()) {
        const std::string_view piece = name.substr(0, name.find_first_of(CampaignSeparators));
        if (piece.starts_with(CampaignMarker)) return piece;
        name.remove_prefix(std::min(piece.size() + 1, name.size()));
    }
    return {};
}

}  // namespace

AppsFlyerConversionData::Attribution AppsFlyerConversionData::ToEventParameters() const {
    const bool isOrganic = af_status == OrganicStatus;
    if (!isOrganic && af_status != NonOrganicStatus) {
        throw InvalidOperation(fmt::format("Don't know what to do with af_status of `{}`", af_status));
    }

    Attribution attribution{.SourceId = isOrganic ? af_status : media_source,
                            .Campaign = isOrganic ? "default" : campaign};
    if (attribution.SourceId.empty()) return attribution;

    const auto add = [&attribution](const char* name, const std::string& value) {
        if (!value.empty()) attribution.Parameters[name] = value;
    };
    add("media_source", attribution.SourceId);
    if (!isOrganic) {
        add("campaign", campaign);
        add("adset", adset_id);
        add("site_id", af_siteid);
    }
    add("keywords", af_keywords);
    return attribution;
}

std::string AppsFlyerConversionData::ExtractedCampaign() const {
    if (af_status == OrganicStatus) return "ORGANIC";
    const std::string category = Replace(MarkedPiece(campaign), CampaignMarker, "");
    return category.empty() ? "DEFAULT" : category;
}

}  // namespace Tessora::Modules::AppsFlyer
