/*
 * Reads the service's JSON into a record and derives the attribution and the campaign category
 * from it. Reading is lenient about single members, while ToEventParameters is strict about the
 * status, on which the choice of source and campaign rests.
 */
#include "analytics/attribution/AppsFlyerConversionData.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/json/Json.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

namespace Tessora::Modules::AppsFlyer {
namespace {

constexpr std::string_view CampaignMarker = "UACAT";
constexpr std::string_view CampaignSeparators = "-. ";

/// The first piece of a campaign's name that starts with the marker; empty when none does.
std::string_view MarkedPiece(std::string_view name) {
    while (!name.empty()) {
        // Without a separator find_first_of gives npos, and substr then takes all that is left.
        // "US-UACATgames.v2" yields "US", then "UACATgames", which is returned.
        const std::string_view piece = name.substr(0, name.find_first_of(CampaignSeparators));
        if (piece.starts_with(CampaignMarker)) return piece;
        // Skips the piece and its separator. The last piece has no separator, so min keeps
        // remove_prefix within the text; an empty piece still moves on by one character.
        name.remove_prefix(std::min(piece.size() + 1, name.size()));
    }
    return {};
}

void ReadMember(const Json& value, std::string& member) {
    if (value.is_string()) {
        member = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
        member = WriteJson(value);
    }
}

// A number, or a string that does not parse, leaves the member as it was.
void ReadMember(const Json& value, bool& member) {
    if (value.is_boolean()) {
        member = value.get<bool>();
    } else if (value.is_string()) {
        member = TryParseBool(value.get_ref<const std::string&>()).value_or(member);
    }
}

}  // namespace

AppsFlyerConversionData AppsFlyerConversionData::Read(std::string_view json) {
    const Json conversion = ParseJson(json);
    if (!conversion.is_object()) throw JsonError("The conversion data is not a JSON object.");
    AppsFlyerConversionData data;
    // The member's type picks the ReadMember overload. A missing key leaves the default, and a key
    // without a member is ignored.
    ForEachStoredField(data, [&conversion](const FieldNote& note, auto& member) {
        if (const auto found = conversion.find(std::string(note.Name)); found != conversion.end()) {
            ReadMember(*found, member);
        }
    });
    return data;
}

AppsFlyerConversionData::Attribution AppsFlyerConversionData::ToEventParameters() const {
    const bool isOrganic = af_status == OrganicStatus;
    // A status missing from the JSON is empty and therefore throws too.
    if (!isOrganic && af_status != NonOrganicStatus) {
        throw InvalidOperation(fmt::format("Don't know what to do with af_status of `{}`", af_status));
    }

    Attribution attribution{.SourceId = isOrganic ? af_status : media_source,
                            .Campaign = isOrganic ? "default" : campaign};
    // A non-organic installation without a media source keeps its campaign but gets no parameters.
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
    // A name without the marker and one with nothing after it, such as "UACAT-x", both end up here
    // as empty.
    return category.empty() ? "DEFAULT" : category;
}

}  // namespace Tessora::Modules::AppsFlyer
