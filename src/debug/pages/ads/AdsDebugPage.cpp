/*
 * Builds the developer controls for the ads: a general section, then one section per format that
 * joins the format's own rows with a shared set. Buttons act directly on the ads, mediation and
 * bans, while most texts are callbacks into the report. The stored x and y serve both the mrec
 * buttons and the placeholder, a coloured box that marks where the ad would go. Creating the
 * placeholder swaps which buttons are active; clicking it or closing the page removes it and swaps
 * them back.
 */
#include "debug/pages/ads/AdsDebugPage.h"

#include <utility>

#include "base/Log.h"
#include "core/utilities/text/ValueLines.h"
#include "debug/menu/DebugMenuSystem.h"
#include "engine/app/Screen.h"

namespace Tessora::Modules::Advertisement {
namespace {

using namespace TessoraCore::DebugSystem;
using TessoraCore::Ads::InterstitialAdState;
using TessoraCore::Ads::RewardedAdState;
using TessoraCore::Utilities::ColorUtilities::ToGray;

// Names for the bool position that ShowFooter and ShowMrec accept, so that a call shows which edge
// it asks for.
constexpr bool Top = true;
constexpr bool Bottom = false;

void LogInterstitial(InterstitialAdState state) {
    Log::Info("[TSAds]: Interstitial ad closed (state: {0})", state);
}

// NotShown logs one line and returns. Any other state counts as shown, and then anything but
// Rewarded is logged as cancelled.
void LogRewarded(RewardedAdState state) {
    if (state == RewardedAdState::NotShown) return Log::Info("[TSAds]: Could not show rewarded ad");
    Log::Info("[TSAds]: rewarded ad was shown");
    Log::Info(state == RewardedAdState::Rewarded ? "[TSAds]: Should reward the user"
                                                 : "[TSAds]: Rewarded ad cancelled");
}

}  // namespace

// Keeps references, so the modules must outlive the page. The stats are not stored here but handed
// on to the report.
AdsDebugPage::AdsDebugPage(DebugMenuSystem& debugSystem, Pages::DebugPageRefs& refs, Ads& ads,
                           Mediation::MediationManager& mediation, AdsStats& stats, IMediator& mediator,
                           TessoraCore::Ads::Visibility::AdVisibilityBanManager& bans)
    : DebugMenuPage(debugSystem, refs),
      _ads(ads),
      _mediation(mediation),
      _mediator(mediator),
      _bans(bans),
      _report(ads, mediation, stats, bans) {}

// The placeholder is a child of the menu's own object, so it is removed explicitly here. With no
// placeholder the removal returns before it touches the button handles, which are set only once
// the page is built.
void AdsDebugPage::Close() {
    DebugMenuPage::Close();
    RemovePlaceholder();
}

// The row functions run as arguments, so the rows of a section exist before they are gathered
// under its heading.
void AdsDebugPage::BuildPage() {
    DebugMenuPage::BuildPage();
    AddCollapsible("General", true, AddGeneralRows());
    AddFormatSection(AdType::Footer, AddFooterRows());
    AddFormatSection(AdType::Mrec, AddMrecRows());
    AddFormatSection(AdType::Interstitial, AddInterstitialRows());
    AddFormatSection(AdType::Rewarded, AddRewardedRows());
}

AdsDebugPage::Rows AdsDebugPage::AddGeneralRows() {
    // The mediation type is shown at any time; the versions go through Gated and give way to a
    // status line until start-up is done.
    const auto describeMediation = [this] {
        std::string lines;
        TessoraCore::Utilities::UiUtilities::AppendValue(lines, "Mediation Type", _mediation.MediationType());
        return ToGray(lines + Gated([this] { return _report.Versions(); }));
    };
    // The setting is flipped before the status update, so the update runs with the new value.
    const auto switchTestMode = [this] {
        _mediation.SetTestModeEnabled(!_mediation.IsTestModeEnabled());
        _mediation.UpdateTestDeviceStatus();
    };
    // A braced list is evaluated left to right, so rows are added in the order written. The
    // blocker's state and the Amazon line are read once, while building; the texts given as
    // lambdas are read when they are called. Revenue is in millionths of a dollar: 1'000'000 is $1
    // and 10'000 is $0.01.
    return {
        AddButton("Add $1 to LTV", [this] { SendDummyRevenue(1'000'000); }),
        AddDualButtons(
            "Add $0.1 to LTV", [this] { SendDummyRevenue(100'000); },  //
            "Add $0.01 to LTV", [this] { SendDummyRevenue(10'000); }),
        AddToggle("Fullscreen blocker visible", _ads.Blocker().IsVisible(),
                  [this](bool isOn) { _ads.Blocker().SetVisible(isOn); }),
        AddLongText("", describeMediation),
        AddText("Amazon Allowed", ToText(_mediation.ShouldStartAmazon())),
        AddText("Ads Muted", [this] { return MutedText(); }),
        AddLongText("Ad State", [this] { return Gated([this] { return _report.State(); }); }),
        AddLongText("Stats", [this] { return ToGray(_report.Stats()); }),
        AddText("Is test device:", [this] { return ToText(_mediation.IsTestModeEnabled()); }),
        AddDualButtons("Switch test device status", switchTestMode,  //
                       "Open Ad Debugger", [this] { _mediation.OpenAdDebugInspector(); }),
    };
}

AdsDebugPage::Rows AdsDebugPage::AddFooterRows() {
    // The first button passes nullopt and so names no edge; the centred pair passes Top or Bottom.
    return {
        AddDualButtons(
            "Show Footer", [this] { _ads.ShowFooter(std::nullopt); },  //
            "Hide footer", [this] { _ads.HideFooter(); }),
        AddDualButtons(
            "Show Footer Top Centered", [this] { _ads.ShowFooter(Top); },  //
            "Show Footer Bottom Centered", [this] { _ads.ShowFooter(Bottom); }),
        AddButton("Remove all Footer visibility bans", [this] { _bans.RemoveAllBans(AdType::Footer); }),
        AddLongText("Events", [this] { return _report.Stats(AdType::Footer); }),
    };
}

AdsDebugPage::Rows AdsDebugPage::AddMrecRows() {
    // The handler captures a reference parameter that is bound to the member _x or _y, so it still
    // points at the page's field after this function returns. Passing a local variable here would
    // leave the stored handler dangling.
    const auto addCoordinate = [this](std::string label, int& coordinate) -> Handle<Control> {
        return AddTextWithInput<int>(std::move(label), Utilities::InputValidations::Int,
                                     [&coordinate](int value) { coordinate = value; })
            .ChangeKeyboardType(ContentType::Integer);
    };
    // Changes only the stored point; a placeholder already on screen stays put until it is moved.
    // Halves are whole pixels: a 1080 by 1921 screen gives 540 and 960.
    const auto centre = [this] {
        _x = Screen::Width() / 2;
        _y = Screen::Height() / 2;
    };
    // Two entries also store their control in a member while the list is built, for switching them
    // on and off later.
    const Rows rows = {
        AddButton("Set x,y to center of screen", centre),
        addCoordinate("X", _x),
        addCoordinate("Y", _y),
        AddDualButtons(
            "Show mrec at x,y", [this] { _ads.ShowMrec(_x, _y, true); },  //
            "Show mrec center of screen", [this] { _ads.ShowMrec(Screen::Width() / 2, Screen::Height() / 2, true); }),
        AddDualButtons(
            "Show Mrec Top Centered", [this] { _ads.ShowMrec(Top); },  //
            "Show Mrec Bottom Centered", [this] { _ads.ShowMrec(Bottom); }),
        AddDualButtons(
            "Hide mrec", [this] { _ads.HideMrec(); },  //
            "Remove all Mrec visibility bans", [this] { _bans.RemoveAllBans(AdType::Mrec); }),
        _createPlaceholderButton = AddButton("Create Mrec Placeholder", {this, &AdsDebugPage::CreatePlaceholder}),
        _placeholderButtons = AddDualButtons("Move Placeholder to x,y", {this, &AdsDebugPage::MovePlaceholder},
                                             "Show Mrec at Placeholder", [this] { _ads.ShowMrec(_placeholder, true); }),
        AddLongText("Stats", [this] { return ToGray(_report.Stats(AdType::Mrec)); }),
    };
    // Has to follow the list, which sets both handles. It gives the starting state: Create is
    // active, Move and Show at Placeholder are not.
    ShowPlaceholderButtons(false);
    return rows;
}

AdsDebugPage::Rows AdsDebugPage::AddInterstitialRows() {
    return {
        AddButton("Show Interstitial", [this] { _ads.ShowInterstitial(1.0f, LogInterstitial); }),
        AddLongText("Stats", [this] { return ToGray(_report.Stats(AdType::Interstitial)); }),
    };
}

AdsDebugPage::Rows AdsDebugPage::AddRewardedRows() {
    return {
        AddButton("Show Rewarded", [this] { _ads.ShowRewarded(LogRewarded); }),
        AddLongText("Stats", [this] { return ToGray(_report.Stats(AdType::Rewarded)); }),
    };
}

// Takes the rows by value, so the shared ones can be appended to the caller's list before the
// section is made.
void AdsDebugPage::AddFormatSection(AdType format, Rows rows) {
    // The units come with the remote settings, which may hold any text.
    rows.emplace_back(
        AddLongText("Current Ad Unit Ids", [this, format] { return _report.UnitIds(format); }).SetValuePlain());
    // Computed once, when the page is built, unlike the neighbouring texts, which are callbacks.
    rows.emplace_back(AddLongText("PostBidding Data", _report.PostBidding(format)).SetValuePlain());
    rows.emplace_back(AddLongText("Ad Bans", [this, format] { return _report.Bans(format); }));
    if (format == AdType::Interstitial) {
        rows.emplace_back(AddLongText("Configs", [this] { return _report.Probabilities(); }));
    }
    // The outer lambda outlives this function and so copies the format; the inner one may capture
    // by reference, because Gated calls it before returning.
    rows.emplace_back(
        AddLongText("Info", [this, format] { return Gated([&] { return ToGray(_report.Info(format)); }); }));
    AddCollapsible(EnumName(format), false, rows);
}

// Both the ads and the mediation must be past post-initialization. Until then the source is not
// called at all, so a report that needs started modules is not run early.
std::string AdsDebugPage::Gated(const TextSource& text) const {
    const bool hasStarted = MenuSystem.IsModulePostInitialized(TypeId::Of<Ads>()) &&
                            MenuSystem.IsModulePostInitialized(TypeId::Of<Mediation::MediationManager>());
    return hasStarted ? text() : ToGray("STATUS: Ads module not finalized");
}

// Derived from the last sound message, with its sense turned round: sound on means not muted. With
// no message yet the answer is "Unknown" rather than a guess.
std::string AdsDebugPage::MutedText() const {
    const auto sound = _mediator.TryGetLastMessage<TessoraCore::Mediator::SoundStateChanged>();
    return sound ? ToText(!sound->IsOn) : "Unknown";
}

// Goes out as an ordinary AdPaid message, so a listener such as the paid events page handles it
// like the revenue of a real ad.
void AdsDebugPage::SendDummyRevenue(std::int64_t microDollars) {
    _mediator.Send(TessoraCore::Ads::AdPaid(AdType::Rewarded, microDollars, "USD", "dummy", "USD"));
}

void AdsDebugPage::CreatePlaceholder() {
    constexpr Color magenta{1, 0, 1, 1};
    constexpr float outgrowsAdBy = 1.02f;

    ShowPlaceholderButtons(true);
    // The handle must be set before MovePlaceholder below, which dereferences it unchecked.
    _placeholder = MenuSystem.Object().AddChild("Mrec Placeholder");
    _placeholder->Add<Image>(magenta);
    _placeholder->Add<Button>().OnClick.Add(this, &AdsDebugPage::RemovePlaceholder);
    MovePlaceholder();
    // Pixels become canvas units by dividing by the scale factor, and the extra 2% leaves a rim
    // visible around the ad. At scale 2 a width of 600 pixels becomes 600 * 1.02 / 2 = 306 units.
    _placeholder->Box().SetSizeDelta(_ads.MrecSizeInPixels() * (outgrowsAdBy / MenuSystem.ParentCanvas->ScaleFactor()));
}

// Needs an existing placeholder; its button is inactive while there is none. The point is divided
// by the canvas scale, so x = 540 at scale 2 lands at 270.
void AdsDebugPage::MovePlaceholder() {
    const Vec2 point{static_cast<float>(_x), static_cast<float>(_y)};
    _placeholder->Box().SetAnchors({}, {}).SetAnchoredPosition(point / MenuSystem.ParentCanvas->ScaleFactor());
}

void AdsDebugPage::RemovePlaceholder() {
    if (!_placeholder) return;
    // The member is emptied before the object is destroyed, so a later call, such as Close after a
    // click, finds nothing left to remove.
    std::exchange(_placeholder, {})->Destroy();
    ShowPlaceholderButtons(false);
}

// Keeps one of the two rows active and the other inactive. Both handles must already have been set
// by AddMrecRows.
void AdsDebugPage::ShowPlaceholderButtons(bool hasPlaceholder) {
    _createPlaceholderButton->Object().SetActive(!hasPlaceholder);
    _placeholderButtons->Object().SetActive(hasPlaceholder);
}

}  // namespace Tessora::Modules::Advertisement
