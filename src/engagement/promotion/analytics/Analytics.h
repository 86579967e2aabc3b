// What cross promotion reports. A click's message is also what makes the attribution service open the store.
#pragma once

#include <string>

namespace Tessora::Modules::CrossPromotion::Analytics {

// Where a promotion was shown or clicked. GetMediaName turns the value into the campaign text, so
// a new entry here needs a campaign of its own or a reason, as the mini store has, to go without
// one. Unknown stands first and is therefore zero, which is what a value-initialized variable
// holds.
enum class CrossPromoMediaTypes {
    Unknown,
    VideoPopup,
    Banner,
    Icon,
    Text,
    SettingsButtonIcon,
    MoreGamesPanelIcons,
    MiniStorePainelIcons,
};

// Everything here is static, so callers need no instance. The reports fall into two families that
// take different ids: the resource ones want the app's own pair, appId and trackId, while the
// store ones want the single id that PlatformId makes of that pair. Both kinds are plain strings,
// so the compiler does not notice when one is passed for the other.
class Analytics {
public:
    static constexpr const char* GroupCrossPromotion = "cross_promotion";
    static constexpr const char* Unknown = "Unknown";

    static constexpr const char* ParamCrossPromotionOpenedFrom = "opened_from";
    static constexpr const char* ParamCrossPromotionAppId = "appID";
    static constexpr const char* ParamCrossPromotionTrackId = "trackID";
    static constexpr const char* ParamCrossPromotionCampaign = "compaign";
    static constexpr const char* ParamCrossPromotionMedia = "media";

    static constexpr const char* EventCrossPromotionResourceImpression = "tk_cp_impression";
    static constexpr const char* EventCrossPromotionResourceClick = "tk_cp_click";
    static constexpr const char* EventCrossPromotionStoreImpression = "tk_cp_store_app_impression";
    static constexpr const char* EventCrossPromotionStoreClick = "tk_cp_store_app_click";
    static constexpr const char* EventCrossPromotionMoreGamesButtonClicked = "tk_cp_more_games_button_click";
    static constexpr const char* EventCrossPromotionStoreShow = "tk_cp_store_show";
    static constexpr const char* EventCrossPromotionStoreShowNoAction = "tk_cp_store_show_no_action";

    // These build a new string on each call, so a pointer into the text lasts only as long as the
    // caller's copy. Each suffix brings its own leading hyphen.
    static std::string CrossPromotionCampaignStore() { return Campaign("-store"); }
    static std::string CrossPromotionCampaignVideo() { return Campaign("-video"); }
    static std::string CrossPromotionCampaignBanner() { return Campaign("-banner"); }
    static std::string CrossPromotionCampaignText() { return Campaign("-text"); }
    static std::string CrossPromotionCampaignSettingsButtonIcon() { return Campaign("-settings-button-icon"); }
    static std::string CrossPromotionCampaignUnknown() { return Campaign("-unknown"); }
    static std::string CrossPromotionCampaignIcon() { return Campaign("-icon"); }
    static std::string CrossPromotionCampaignMoreGamesPanelIcons() { return Campaign("-more-games-panel-icons"); }

    /// The media's campaign; empty for the mini store, which has events of its own.
    static std::string GetMediaName(CrossPromoMediaTypes media);
    /// The id that this platform's store knows the app by.
    static std::string PlatformId(const std::string& appId, const std::string& trackId);

    // These report nothing for an app without an id, or without one on this platform.
    static void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                                 const std::string& mediaName);
    // Differs from the overload above in the last argument only. A scoped enum does not convert to
    // a string, so the type that is passed settles which of the two is called.
    static void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                                 CrossPromoMediaTypes media);
    static void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                            const std::string& mediaName, bool openStore);
    static void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                            CrossPromoMediaTypes media, bool openStore);

    // These two take the platform's id.
    static void CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom);
    // The mini store's button sends this for an app that is not installed; for an installed one it
    // runs the app and sends no click.
    static void CrossPromotionStoreClick(const std::string& appId, const std::string& openedFrom);

    static void CrossPromotionStoreShow(const std::string& openedFrom);
    // Goes with CrossPromotionStoreShow: the panel sends it on closing, with the same openedFrom,
    // if no icon was clicked since the opening.
    static void CrossPromotionStoreShowNoAction(const std::string& openedFrom);
    static void CrossPromotionMoreGamesButtonClicked(const std::string& appId, const std::string& openedFrom);

private:
    static std::string Campaign(const char* suffix);
};

}  // namespace Tessora::Modules::CrossPromotion::Analytics
