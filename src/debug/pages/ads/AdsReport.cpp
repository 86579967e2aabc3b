/*
 * Turns the present state of the ads, mediation, statistics and bans into text for a page. StateOf
 * collects one format's getters into a single struct, from which UnitIds and Info write their
 * lines without a branch for each getter; the other functions ask their module directly. Each call
 * builds a new string and nothing is cached, so a caller that wants current values has to call
 * again. AppendValue hands back the string it extended, which is why several functions end by
 * returning its result.
 */
#include "debug/pages/ads/AdsReport.h"

#include <optional>
#include <string_view>

#include "base/text/Strings.h"
#include "core/utilities/text/ValueLines.h"
#include "debug/pages/ads/PostBiddingText.h"

namespace Tessora::Modules::Advertisement {
namespace {

using TessoraCore::Utilities::UiUtilities::AppendValue;

// Name views a string literal and so stays valid after StateOf returns; the ids and the adapter
// name are held as strings of their own.
struct FormatState {
    std::string_view Name;
    std::string UnitId;
    std::string AmazonUnitId;
    bool IsLoaded;
    std::string AdapterName;
    /// Only the formats that share the screen with the game have it.
    std::optional<bool> IsVisible;
};

FormatState StateOf(const Ads& ads, AdType format) {
    switch (format) {
        case AdType::Footer:
            return {"Footer",
                    ads.FooterAdUnitId(),
                    ads.FooterAmazonAdUnitId(),
                    ads.IsFooterLoaded(),
                    ads.FooterLoadedAdapterName(),
                    ads.IsFooterVisible()};
        case AdType::Mrec:
            return {"MRec",
                    ads.MrecAdUnitId(),
                    ads.MrecAmazonAdUnitId(),
                    ads.IsMrecLoaded(),
                    ads.MrecLoadedAdapterName(),
                    ads.IsMrecVisible()};
        case AdType::Interstitial:
            return {"Interstitial",
                    ads.InterstitialAdUnitId(),
                    ads.InterstitialAmazonAdUnitId(),
                    ads.IsInterstitialLoaded(),
                    ads.InterstitialLoadedAdapterName(),
                    {}};
        // Leaves the switch for the return below, which also covers any value without a case, so
        // every path returns a state.
        case AdType::Rewarded: break;
    }
    return {"RewardedVideo",        ads.RewardedAdUnitId(),          ads.RewardedAmazonAdUnitId(),
            ads.IsRewardedLoaded(), ads.RewardedLoadedAdapterName(), {}};
}

}  // namespace

std::string AdsReport::Stats() const {
    std::string lines;
    AppendValue(lines, "ImpressionsOfAllAds", _stats.GetImpressionsOfAllAds());
    AppendValue(lines, "DesiredImpressionOfAllAds", _stats.GetDesiredImpressionOfAllAds());
    // AppendValue returns the string itself, so the added line break lands in lines and sets the
    // totals apart from the LTV.
    AppendValue(lines, "SuccessShowRatioOfAllAds", _stats.GetSuccessShowRatioOfAllAds()) += '\n';
    return AppendValue(lines, "Cumulative LTV", _stats.CumulativeLtv());
}

// The four common figures are read first and each format prints its own selection under its own
// labels. The footer gives just impressions and clicks; rewarded adds the loaded, rewarded and
// cancelled counts.
std::string AdsReport::Stats(AdType format) const {
    const int impressions = _stats.GetImpressionsOfAdType(format);
    const int desired = _stats.GetDesiredImpressionsOfAdType(format);
    const int clicks = _stats.GetClicksOfAdType(format);
    const float ratio = _stats.GetSuccessShowRatioOfAdType(format);

    std::string lines;
    switch (format) {
        case AdType::Footer:
            lines += '\n';
            AppendValue(lines, "impressionBanner", impressions);
            return AppendValue(lines, "clickBanner", clicks);
        case AdType::Mrec:
            AppendValue(lines, "MediumRect Impressions", impressions);
            AppendValue(lines, "MediumRect Desired Impressions", desired);
            AppendValue(lines, "clickMrec", clicks);
            return AppendValue(lines, "MediumRect Show Ratio", ratio);
        case AdType::Interstitial:
            AppendValue(lines, "Interstitial Impressions", impressions);
            AppendValue(lines, "Interstitial Desired Impressions", desired);
            AppendValue(lines, "Interstitial Show Ratio", ratio);
            return AppendValue(lines, "clickInterstitial", clicks);
        case AdType::Rewarded: break;
    }
    AppendValue(lines, "Rewarded Impressions", impressions);
    AppendValue(lines, "Rewarded Desired Impressions", desired);
    AppendValue(lines, "rewardedVideoReady", _stats.GetLoadedAdCount(format));
    AppendValue(lines, "rewardUser", _stats.UserRewardedCount());
    AppendValue(lines, "rewardCancelled", _stats.UserCancelledRewardedCount());
    return AppendValue(lines, "Rewarded Show Ratio", ratio);
}

// An empty Amazon id is shown as requests being disabled, while the main id is printed as it is,
// even when empty.
std::string AdsReport::UnitIds(AdType format) const {
    const FormatState state = StateOf(_ads, format);
    return Format("Ad Unit ID: {0}\nAmazon Ad Unit ID: {1}\n", state.UnitId,
                  state.AmazonUnitId.empty() ? "Requests disabled for this type" : state.AmazonUnitId);
}

std::string AdsReport::PostBidding(AdType format) const {
    const auto* data = _mediation.RuntimeData();
    // Two things can be absent: the runtime data as a whole, or the ad units within it. Either way
    // this is empty, and the call below falls back to a default-constructed set, so the text can
    // be made before any settings arrive.
    const auto waterfalls = data ? data->waterfallAdUnits : std::nullopt;
    return PostBiddingText(_mediation.MediationType(),
                           waterfalls.value_or(TessoraCore::Ads::Types::WaterfallAdUnitSet()), format);
}

// Bans are joined one to a line under the format's name, or replaced by a fixed phrase when there
// are none.
std::string AdsReport::Bans(AdType format) const {
    const auto bans = _bans.BansOn(format);
    return Format("<b>{0} bans:</b>\n{1}\n", format, bans.empty() ? "No bans added" : Join("\n", bans));
}

std::string AdsReport::Probabilities() const {
    std::string lines = "Interstitial Probabilities:\n";
    const auto& pacing = _ads.RuntimeData();
    // Without a loaded config there is nothing to look up, so the heading is followed by a notice
    // and the loop is skipped.
    if (!pacing) return lines + "Config not yet loaded\n";

    using enum Ads::InterstitialShowEvent;
    // The events are listed by hand and printed in this order; a new event appears in the report
    // only once it is added here.
    for (const auto moment : {NewGame, EndGameBeforeResults, EndGameAfterResults, BackFromBackground, CloseMenu,
                              EndRoundBeforeResults, EndRoundAfterResults, BackToMainMenu}) {
        lines += Format("{0}: {1}\n", moment, pacing->GetInterstitialProbability(moment));
    }
    return lines;
}

std::string AdsReport::Versions() const {
    std::string lines;
    AppendValue(lines, "TessoraMediationVersion", _mediation.Version());
    AppendValue(lines, "MediationNetworkSDKVersion", _mediation.MediationNetworkSDKVersion());
    return lines + Format("Adapters Status\n{0}\n", _mediation.AdaptersStatus());
}

// Visibility is given for the footer and mrec only, the same two formats for which StateOf fills
// IsVisible.
std::string AdsReport::State() const {
    std::string lines;
    AppendValue(lines, "Footer Loaded", _ads.IsFooterLoaded());
    AppendValue(lines, "Footer Visible", _ads.IsFooterVisible());
    AppendValue(lines, "Mrec Loaded", _ads.IsMrecLoaded());
    AppendValue(lines, "Mrec Visible", _ads.IsMrecVisible());
    AppendValue(lines, "Interstitial Loaded", _ads.IsInterstitialLoaded());
    return AppendValue(lines, "Rewarded Loaded", _ads.IsRewardedLoaded());
}

// A format that is not loaded gets no adapter line. A loaded but hidden mrec gives three entries:
// "MRec Loaded", "MRec info" and "MRec Visible".
std::string AdsReport::Info(AdType format) const {
    const FormatState state = StateOf(_ads, format);
    std::string lines;
    AppendValue(lines, Format("{0} Loaded", state.Name), state.IsLoaded);
    if (state.IsLoaded) {
        // An empty adapter name reads "N/A", except for rewarded, which keeps the "Adapter: " form
        // with nothing after it.
        const bool isUnknown = state.AdapterName.empty() && format != AdType::Rewarded;
        AppendValue(lines, Format("{0} info", state.Name),
                    isUnknown ? "N/A" : Format("Adapter: {0}", StripNamespace(state.AdapterName)));
    }
    // Tests whether a value is present, not whether it is true, so a hidden footer still gets its
    // line.
    if (state.IsVisible) AppendValue(lines, Format("{0} Visible", state.Name), *state.IsVisible);
    return lines;
}

}  // namespace Tessora::Modules::Advertisement
