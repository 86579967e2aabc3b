/*
 * Turns impressions and clicks on promoted apps into messages on the mediator. Attribution
 * messages carry an app and a campaign, while analytics events carry a list of parameters; several
 * methods send one of each. Resource events, for a promoted picture, video or text, pass through
 * an identity check and a media name first. Store events use one fixed campaign and add where the
 * store was opened from.
 */
#include "engagement/promotion/analytics/Analytics.h"

#include <utility>
#include <vector>

#include "core/native/Native.h"
#include "engine/app/Application.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/contracts/attribution/CrossPromoMessages.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::CrossPromotion::Analytics {

using TessoraCore::Services;
using TessoraCore::Analytics::AnalyticsEvent;
using TessoraCore::Analytics::TsParameter;
using TessoraCore::AppsFlyer::CrossPromoStoreEvent;
using TessoraCore::AppsFlyer::RecordCrossPromoImpression;
using TessoraCore::Utilities::Native;

namespace {

std::string OrUnknown(const std::string& text) {
    return text.empty() ? Analytics::Unknown : text;
}

bool IsIdentified(const std::string& appId, const std::string& trackId) {
    // On iOS both ids must be present. Elsewhere PlatformId returns the app id again, so a missing
    // track id does not matter.
    return !appId.empty() && !Analytics::PlatformId(appId, trackId).empty();
}

// The message type decides between an impression and a store event, as both are built from the
// same four values. Resource events leave the last one empty.
template <class Message>
void Attribute(const std::string& platformId, const std::string& campaign, const std::string& openFrom = {}) {
    Services::Mediator()->Send(Message(platformId, campaign, Analytics::GroupCrossPromotion, openFrom));
}

void Report(const char* eventId, std::vector<TsParameter> parameters) {
    Services::Mediator()->Send(AnalyticsEvent(eventId, std::move(parameters)));
}

void ReportApp(const char* eventId, const std::string& appId, const std::string& openedFrom) {
    Report(eventId,
           {{Analytics::ParamCrossPromotionAppId, appId}, {Analytics::ParamCrossPromotionOpenedFrom, openedFrom}});
}

std::vector<TsParameter> GetParameters(const std::string& appId, const std::string& trackId,
                                       const std::string& mediaName) {
    std::vector<TsParameter> parameters;
    // The track id is sent only where it identifies the app.
    if (Native::IsIos()) parameters.emplace_back(Analytics::ParamCrossPromotionTrackId, trackId);
    parameters.emplace_back(Analytics::ParamCrossPromotionAppId, appId);
    parameters.emplace_back(Analytics::ParamCrossPromotionMedia, mediaName);
    // The media name doubles as the campaign, which matches the campaign that Attribute is given
    // for the same event.
    parameters.emplace_back(Analytics::ParamCrossPromotionCampaign, mediaName);
    return parameters;
}

}  // namespace

std::string Analytics::Campaign(const char* suffix) {
    // Campaigns start with the identifier of the running app, so they tell where the promotion was
    // seen. The identifier com.example.game and a suffix _x give com.example.game_x.
    return Application::Facts().Identifier + suffix;
}

std::string Analytics::GetMediaName(CrossPromoMediaTypes media) {
    switch (media) {
        case CrossPromoMediaTypes::Unknown: return CrossPromotionCampaignUnknown();
        case CrossPromoMediaTypes::VideoPopup: return CrossPromotionCampaignVideo();
        case CrossPromoMediaTypes::Banner: return CrossPromotionCampaignBanner();
        case CrossPromoMediaTypes::Icon: return CrossPromotionCampaignIcon();
        case CrossPromoMediaTypes::Text: return CrossPromotionCampaignText();
        case CrossPromoMediaTypes::SettingsButtonIcon: return CrossPromotionCampaignSettingsButtonIcon();
        case CrossPromoMediaTypes::MoreGamesPanelIcons: return CrossPromotionCampaignMoreGamesPanelIcons();
        // Has no campaign, so the result is empty and the overloads that take a name turn it into
        // Analytics::Unknown. The enumerator Unknown differs: it gets a campaign that begins with
        // the app's identifier.
        case CrossPromoMediaTypes::MiniStorePainelIcons: break;
    }
    return {};
}

std::string Analytics::PlatformId(const std::string& appId, const std::string& trackId) {
    return Native::IsIos() ? trackId : appId;
}

void Analytics::CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                                 const std::string& mediaName) {
    // An app that cannot be identified is left out of attribution and analytics alike, so the two
    // stay in step.
    if (!IsIdentified(appId, trackId)) return;
    // Replaced once, before both messages, so that they carry the same name.
    const std::string media = OrUnknown(mediaName);
    Attribute<RecordCrossPromoImpression>(PlatformId(appId, trackId), media);
    Report(EventCrossPromotionResourceImpression, GetParameters(appId, trackId, media));
}

void Analytics::CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                                 CrossPromoMediaTypes media) {
    CrossPromotionResourceImpression(appId, trackId, GetMediaName(media));
}

void Analytics::CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                            const std::string& mediaName, bool openStore) {
    if (!IsIdentified(appId, trackId)) return;
    const std::string media = OrUnknown(mediaName);
    // A click that does not open the store is reported to analytics alone. With openStore set, the
    // attribution message goes out first.
    if (openStore) Attribute<CrossPromoStoreEvent>(PlatformId(appId, trackId), media);
    Report(EventCrossPromotionResourceClick, GetParameters(appId, trackId, media));
}

void Analytics::CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                            CrossPromoMediaTypes media, bool openStore) {
    CrossPromotionResourceClick(appId, trackId, GetMediaName(media), openStore);
}

void Analytics::CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom) {
    // The place the store was opened from goes into both messages, here as the last value and
    // below as a parameter.
    Attribute<RecordCrossPromoImpression>(appId, CrossPromotionCampaignStore(), openedFrom);
    ReportApp(EventCrossPromotionStoreImpression, appId, openedFrom);
}

void Analytics::CrossPromotionStoreClick(const std::string& appId, const std::string& openedFrom) {
    Attribute<CrossPromoStoreEvent>(appId, CrossPromotionCampaignStore(), openedFrom);
    ReportApp(EventCrossPromotionStoreClick, appId, openedFrom);
}

void Analytics::CrossPromotionStoreShow(const std::string& openedFrom) {
    // Showing the store concerns no single app, so there is nothing to attribute and only
    // analytics is told.
    Report(EventCrossPromotionStoreShow, {{ParamCrossPromotionOpenedFrom, openedFrom}});
}

void Analytics::CrossPromotionStoreShowNoAction(const std::string& openedFrom) {
    Report(EventCrossPromotionStoreShowNoAction, {{ParamCrossPromotionOpenedFrom, openedFrom}});
}

void Analytics::CrossPromotionMoreGamesButtonClicked(const std::string& appId, const std::string& openedFrom) {
    // Without an app id nothing is sent. An empty origin is no obstacle and is reported as
    // Analytics::Unknown. No attribution message goes out for this button.
    if (!appId.empty()) ReportApp(EventCrossPromotionMoreGamesButtonClicked, appId, OrUnknown(openedFrom));
}

}  // namespace Tessora::Modules::CrossPromotion::Analytics
