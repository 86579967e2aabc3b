/*
 * Runs the top bar once it is built: it opens windows from the buttons, follows the covers, and
 * fits the bar to orientation and notch. Whether the buttons react is derived from TopBarCovers
 * alone, both for the bar's own taps and for the theme pickers, so no caller has to restore an
 * earlier state. The fitting runs at creation, again two frames after the start, and at each
 * screen change. It sets the same values each time except for the ad's place, which moves in steps
 * and is therefore counted.
 */
#include "screens/topbar/TopHUD.h"

#include <utility>

#include "base/ScopeExit.h"
#include "core/native/Native.h"
#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/DeviceNotchUtility.h"
#include "core/utilities/screen/OrientationManager.h"
#include "framework/contracts/ads/IAds.h"
#include "framework/contracts/adsreminder/IPersonalizedAdsReminder.h"
#include "framework/modules/Services.h"
#include "screens/menus/settings/SettingsMainPanel.h"
#include "screens/windows/WindowRegistry.h"
#include "table/animation/AnimationHelper.h"
#include "table/themes/BackgroundTheme.h"
#include "table/weekly/ThemeOverrider.h"

namespace EuchreGame::UI {

using TessoraCore::Services;
using TessoraCore::SafeArea::Notch::DeviceNotchUtility;
using TessoraCore::Utilities::Native;

namespace {

// The strip's upper edge lies 35 + 120 above the bar, so a drop of 155 brings it level with the
// canvas's top.
constexpr float PlainY = -155;
constexpr float NotchY = -240;
constexpr int MostMrecFixes = 2;

void AdjustRectTransformFor(UiRect& rt, float valueToFixBy) {
    rt.SetAnchoredPosition({valueToFixBy, rt.AnchoredPosition().Y});
}

}  // namespace

void TopHUD::SetTopHUDButtonsInteractableStateTo(bool state) const {
    for (const Handle<Button>& button : {statistics, newGame, settings, m_MoreGamesButton}) {
        button->SetInteractable(state);
    }
}

void TopHUD::OnCreate() {
    // The bar covers itself from a tap until what the tap opens covers it.
    const auto listen = [this](Button& button, void (TopHUD::*press)() const) {
        AnimationHelper::AddListenerWithBounce(
            button,
            {this,
             [this, press] {
                 // Runs on leaving the lambda, after the press handler and even if that throws.
                 // Uncovering first would raise the change with nothing else on the list yet, and
                 // the buttons would come alive for a moment.
                 const ScopeExit uncover([this] { TopBarCovers::Set(*this, false); });
                 (this->*press)();
             }},
            {this, [this] { TopBarCovers::Set(*this, true); }}, /*setIgnoreTimescale=*/false, /*isHUD=*/true);
    };
    listen(*statistics, &TopHUD::OnPressStatistics);
    listen(*newGame, &TopHUD::OnPressNewGame);
    listen(*settings, &TopHUD::OnPressSettings);
    TopBarCovers::OnChanged().Add(this, &TopHUD::FollowCovers);
    // The covers outlive a scene, so one may be there already, and the event tells only of later
    // changes.
    FollowCovers();

    BackgroundTheme::OnChangeBackground().Add(this, &TopHUD::ChangeBackground);
    AdjustTopHudForOrientationsAndPhones();
    OrientationManager::OnScreenChanged().Add(this, &TopHUD::AdjustTopHudForOrientationsAndPhones);
    ShowAdIfNotOnSettings();
}

void TopHUD::OnStart() {
    FollowPickers();
    StartRoutine(AdjustOnceLaidOut());
}

/// They are kept from scene to scene, and the bar is made anew with each game scene.
void TopHUD::FollowPickers() const {
    const auto follow = [this](Popup* picker) {
        if (!picker) return;
        // The picker is the cover, and the bar is only the subscriber. A picker that does not
        // exist at the start is passed over and not looked for again.
        picker->onShow.Add(this, [picker] { TopBarCovers::Set(*picker, true); });
        picker->onClosed.Add(this, [picker] { TopBarCovers::Set(*picker, false); });
    };
    follow(ThemeOverrider::DynamicChangeController().Get());
    follow(ThemeOverrider::WeeklyChangeController().Get());
}

void TopHUD::OnEnable() {
    // This may be called back after the bar is gone, so it holds a handle and checks it rather
    // than trusting `this`.
    Services::PersonalizedAdsReminder()->ExecuteWhenInitialized([self = Handle<TopHUD>(this)] {
        if (self) self->HandleNotificationVisibility();
    });
}

void TopHUD::OnDisable() {
    if (const auto reminder = Services::PersonalizedAdsReminder()) {
        reminder->OnPopupShown().Remove(this, &TopHUD::EnableNotification);
    }
}

void TopHUD::OnPressStatistics() const {
    WindowRegistry::Instance()->ShowStatisticsWindow(false);
}

void TopHUD::OnPressNewGame() const {
    WindowRegistry::Instance()->ShowNewGameWindow();
}

void TopHUD::OnPressSettings() const {
    WindowRegistry::Instance()->ShowSettingsWindow();
}

Task<> TopHUD::AdjustOnceLaidOut() {
    co_await WaitFrames(2);
    AdjustTopHudForOrientationsAndPhones();
}

void TopHUD::AdjustTopHudForOrientationsAndPhones() {
    const bool isPortrait = DeviceData::IsPortrait();
    const bool hasTopNotch = DeviceNotchUtility::HasTopNotch();
    // Landscape decides here, whatever the method's name says of tablets. A real tablet is asked
    // about only below, where it keeps the ad's place from moving.
    if (!isPortrait) AdjustTopBarElementsForTablet();
    Box().SetAnchoredPosition({0, isPortrait && hasTopNotch ? NotchY : PlainY});
    if (hasTopNotch && !Native::IsTablet()) AdjustMrecForLongPhones();
}

void TopHUD::AdjustTopBarElementsForTablet() const {
    AdjustRectTransformFor(newGame->Box(), m_NewGameButtonTabletPositionFix);
    AdjustRectTransformFor(settings->Box(), m_SettingsButtonTabletPositionFix);
    AdjustRectTransformFor(statistics->Box(), m_StatisticsButtonTabletPositionFix);
}

void TopHUD::AdjustMrecForLongPhones() {
    // Each step starts from the current place, so without a limit every screen change would push
    // the ad further down. Two steps of 70 make 140 at most, and on a phone with a notch the first
    // two fittings usually use them up.
    if (_mrecFixes == MostMrecFixes) return;
    ++_mrecFixes;
    m_Mrec->Box().SetAnchoredPosition(m_Mrec->Box().AnchoredPosition() - Vec2{0, AMOUNT_TO_FIX_MREC});
}

void TopHUD::ChangeBackground(Sprite /*background*/, Sprite topHud, int /*index*/) const {
    m_TopHudBackground->SetSprite(std::move(topHud));
}

void TopHUD::ShowAdIfNotOnSettings() {
    if (!SettingsMainPanel::AppInSettings()) Services::Ads()->ShowFooter();
}

void TopHUD::HandleNotificationVisibility() {
    auto& reminder = *Services::PersonalizedAdsReminder();
    const bool isVisible = reminder.ShouldShowIndicator();
    SetNotificationVisibility(isVisible);
    // Only a hidden indicator has to wait for the popup. OnDisable takes the listener off again,
    // and OnEnable judges afresh.
    if (!isVisible) reminder.OnPopupShown().Add(this, &TopHUD::EnableNotification);
}

}  // namespace EuchreGame::UI
