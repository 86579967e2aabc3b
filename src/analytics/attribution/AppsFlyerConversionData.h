// What the attribution service knows of how this installation came about.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace Tessora::Modules::AppsFlyer {

/// The members are named as in the service's JSON.
struct AppsFlyerConversionData {
    static constexpr std::string_view NonOrganicStatus = "Non-organic";
    static constexpr std::string_view OrganicStatus = "Organic";

    struct Attribution {
        OrderedMap<std::string, std::string> Parameters;
        std::string SourceId;
        std::string Campaign;
    };

    /// By member name. A member that the service wrote as a number or a truth value is read as the text of its JSON,
    /// and one that has no such text (an object, a list) is left empty, so that it costs nothing but itself. Throws
    /// JsonError for a text that is no JSON object.
    static AppsFlyerConversionData Read(std::string_view json);

    /// Throws InvalidOperation for a status that is neither organic nor non-organic.
    Attribution ToEventParameters() const;
    /// The user-acquisition category: "ORGANIC", what the campaign's name carries after "UACAT", or "DEFAULT".
    std::string ExtractedCampaign() const;

    std::string adgroup;
    std::string campaign;
    std::string media_source;
    std::string retargeting_conversion_type;
    std::string adset_id;
    std::string campaign_id;
    std::string iscache;
    std::string install_time;
    bool is_first_launch = false;
    std::string adgroup_id;
    std::string af_sub5l;
    std::string click_time;
    std::string agency;
    std::string cost_cents_USD;
    std::string advertising_id;
    std::string adset;
    std::string af_sub3;
    std::string af_siteid;
    std::string http_referrer;
    std::string orig_cost;
    std::string af_sub4;
    std::string af_cpi;
    std::string af_sub1;
    std::string af_click_lookback;
    std::string af_sub2;
    std::string af_status;
    std::string af_keywords;
};
BOOST_DESCRIBE_STRUCT(AppsFlyerConversionData, (),
                      (adgroup, campaign, media_source, retargeting_conversion_type, adset_id, campaign_id, iscache,
                       install_time, is_first_launch, adgroup_id, af_sub5l, click_time, agency, cost_cents_USD,
                       advertising_id, adset, af_sub3, af_siteid, http_referrer, orig_cost, af_sub4, af_cpi, af_sub1,
                       af_click_lookback, af_sub2, af_status, af_keywords))

struct AppsFlyerDataReceivedEvent : TessoraCore::Analytics::IAnalyticsEvent {
    explicit AppsFlyerDataReceivedEvent(AppsFlyerConversionData conversionData)
        : ConversionData(std::move(conversionData)) {}

    AppsFlyerConversionData ConversionData;
    std::string GroupId = "appsflyer";
};
BOOST_DESCRIBE_STRUCT(AppsFlyerDataReceivedEvent, (), (ConversionData, GroupId))

}  // namespace Tessora::Modules::AppsFlyer
