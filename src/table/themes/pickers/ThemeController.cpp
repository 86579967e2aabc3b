/*
 * Connects the theme popups to the themes in use. Show refreshes the current indexes, fills the
 * popup for the requested kind and then subscribes to it. A choice is reported, remembered here
 * and passed to the theme if there is one. Closing unsubscribes from both popups and lets the game
 * run again. The popups are shared and outlive a scene, so subscriptions must not be left on them.
 */
#include "table/themes/pickers/ThemeController.h"

#include <exception>
#include <vector>

#include "base/Log.h"
#include "engine/time/Time.h"
#include "rules/hooks/Wiring.h"
#include "table/themes/BackgroundTheme.h"
#include "table/themes/CardsBackTheme.h"
#include "table/themes/CardsFrontTheme.h"
#include "table/themes/pickers/IThemeAnalytics.h"
#include "table/weekly/ThemeOverrider.h"

namespace EuchreGame {

// The populating methods read the indexes, so these are refreshed first. Each of those methods
// subscribes only after its popup has been filled, so a failure while filling leaves no handler
// behind.
void ThemeController::Show(ThemeSelection themeSelection) {
    SetupIndexes();
    try {
        switch (themeSelection) {
            case ThemeSelection::BACK: return PopulateBack();
            case ThemeSelection::FRONT: return PopulateFront();
            case ThemeSelection::BG: return PopulateBgs();
            case ThemeSelection::WEEKLY: return PopulateWeekly();
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
        // After a failure there may be no popup to close, and so no close event to end the pause.
        Time::SetScale(1);
    }
}

// A theme that has no instance leaves its index at the last known value.
void ThemeController::SetupIndexes() {
    if (const auto theme = CardsBackTheme::Instance()) CardsBackCurrentIndex = theme->GetIndex();
    if (const auto theme = BackgroundTheme::Instance()) BackgroundCurrentIndex = theme->GetIndex();
    if (const auto theme = CardsFrontTheme::Instance()) CardSetCurrentIndex = theme->GetIndex();
}

void ThemeController::PopulateBack() {
    ThemeOverrider::DynamicChangeController()->SetupThumbnails(_catalogues.CardBacks->GetAllSprites(),
                                                               CardsBackCurrentIndex);
    FollowChooser("Cards Back", &ThemeController::ChangeCardBack);
}

void ThemeController::PopulateBgs() {
    ThemeOverrider::DynamicChangeController()->SetupThumbnails(_catalogues.Backgrounds->GetBackgroundSprites(),
                                                               BackgroundCurrentIndex);
    FollowChooser("Backgrounds", &ThemeController::ChangeBackground);
}

void ThemeController::PopulateFront() {
    std::vector<DynamicChangePopup::FrontThumbnailData> thumbnails;
    // Thumbnails keep the order of the database, so the position the user picks serves directly as
    // the index of the card set. Four cards, one of each suit, stand for a set.
    for (const CardSet& set : _catalogues.CardSets->database) {
        thumbnails.push_back({{set.GetSprite(Rank::King, Suit::Clubs), set.GetSprite(Rank::Queen, Suit::Diamonds),
                               set.GetSprite(Rank::Jack, Suit::Spades), set.GetSprite(Rank::Ace, Suit::Hearts)}});
    }
    ThemeOverrider::DynamicChangeController()->SetupFrontThumbnails(thumbnails, CardSetCurrentIndex);
    FollowChooser("Cards Front", &ThemeController::ChangeCardFront);
}

void ThemeController::PopulateWeekly() {
    // The offer previews its backs beside a queen of a random suit, taken from the card set now in
    // use.
    const Sprite face = _catalogues.CardSets->GetCardSet(CardSetCurrentIndex)
                            .GetSprite(Rank::Queen, ThemeOverrider::GetRandomEnumValue<Suit>());
    WeeklyChangePopup& offer = *ThemeOverrider::WeeklyChangeController();
    offer.SetupView(_catalogues.CardBacks->GetWeeklySprites(), face);
    offer.onWeeklyEventAccepted.Add(this, &ThemeController::ChangeWeeklyCardBack);
    offer.onClosed.Add(this, &ThemeController::ClosedDynamicChange);
}

// Card backs, fronts and backgrounds share one chooser, which reports only a position. The handler
// connected here decides which theme that position applies to, so just one may be connected at a
// time.
void ThemeController::FollowChooser(const char* title, ChoiceHandler onChoice) {
    DynamicChangePopup& chooser = *ThemeOverrider::DynamicChangeController();
    chooser.title->SetText(title);
    chooser.onChoiceSelected.Add(this, onChoice);
    chooser.onClosed.Add(this, &ThemeController::ClosedDynamicChange);
}

void ThemeController::ChangeCardBack(const ThumbnailData& choice) {
    ApplyCardBack(choice.index, false);
}

void ThemeController::ChangeWeeklyCardBack(const ThumbnailData& choice) {
    // The offer counts its own sprites from 0, while the theme's index counts the default backs
    // first. With 10 default backs, choice 2 of the offer becomes index 12.
    ApplyCardBack(choice.index + _catalogues.CardBacks->GetDefaultSpritesCount(), true);
}

void ThemeController::ApplyCardBack(int index, bool isWeekly) {
    Wired<IThemeAnalytics>().SendCardBackChange();
    CardsBackCurrentIndex = index;
    // Written on every change of back, so picking an ordinary one also turns the weekly option
    // off.
    SetWeeklyThemeOptionOnSettings(isWeekly);
    if (const auto theme = CardsBackTheme::Instance()) theme->SetCardBack(index);
}

void ThemeController::ChangeCardFront(const ThumbnailData& choice) {
    Wired<IThemeAnalytics>().SendCardFrontChange();
    CardSetCurrentIndex = choice.index;
    if (const auto theme = CardsFrontTheme::Instance()) theme->SetCardFront(choice.index);
}

void ThemeController::ChangeBackground(const ThumbnailData& choice) {
    Wired<IThemeAnalytics>().SendBackgroundChange();
    BackgroundCurrentIndex = choice.index;
    if (const auto theme = BackgroundTheme::Instance()) theme->SetBackground(choice.index);
}

// Does not know which picker was open, so it removes every handler that could have been connected.
// One left on the chooser would apply the next choice to the wrong theme as well.
void ThemeController::ClosedDynamicChange() {
    if (const auto chooser = ThemeOverrider::DynamicChangeController()) {
        chooser->onChoiceSelected.Remove(this, &ThemeController::ChangeCardFront);
        chooser->onChoiceSelected.Remove(this, &ThemeController::ChangeCardBack);
        chooser->onChoiceSelected.Remove(this, &ThemeController::ChangeBackground);
        chooser->onClosed.Remove(this, &ThemeController::ClosedDynamicChange);
    }
    if (const auto offer = ThemeOverrider::WeeklyChangeController()) {
        offer->onWeeklyEventAccepted.Remove(this, &ThemeController::ChangeWeeklyCardBack);
        offer->onClosed.Remove(this, &ThemeController::ClosedDynamicChange);
    }
    // The close event is raised as the closing slide begins, so the game runs again while the
    // popup is still moving out.
    Time::SetScale(1);
}

}  // namespace EuchreGame
