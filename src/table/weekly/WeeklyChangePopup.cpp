/*
 * Chooses one card back to offer, shows it on the popup, and raises the acceptance event with its
 * position in the full list. SetupView looks for a special event first, then for a holiday, then
 * takes the plain weekly back. The three ways meet in SetUpAcceptEventButton, which fills the
 * images, arms the OK button and opens the popup as its last step, so an exception before that
 * leaves it unopened.
 */
#include "table/weekly/WeeklyChangePopup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "table/weekly/ThemeOverrider.h"

namespace EuchreGame {

void WeeklyChangePopup::Initialise() {
    Popup::Initialise();
    noButton->OnClick.Add(this, &Popup::OnClose);
}

void WeeklyChangePopup::SetupView(const std::vector<Sprite>& allGameSprites, Sprite currentCardFaceSprite,
                                  std::string_view specialEventId) {
    // Each setup adds a handler to OK, so the former one goes first; otherwise one tap would also
    // raise the event for earlier offers.
    okButton->OnClick.Clear();
    cardFaceSprite->SetSprite(std::move(currentCardFaceSprite));
    if (specialEvents && !specialEventId.empty()) return SetSpecialEvent(allGameSprites, specialEventId);
    if (fixedEvents) {
        const Sprite holiday = fixedEvents->GetAssetBasedOnCurrentWeek(ThemeOverrider::GetCurrentWeekIndex());
        // An empty sprite means a week without a holiday and falls through to the weekly back,
        // while a holiday that is absent from the list throws.
        if (holiday) return SetFixedEvent(allGameSprites, holiday);
    }
    SetWeeklyEvent(allGameSprites);
}

void WeeklyChangePopup::SetWeeklyEvent(const std::vector<Sprite>& allGameSprites) {
    // Weeks count from 1 and positions from 0, so week 3 offers position 2. Past the end of the
    // list, `at` throws std::out_of_range.
    const int position = ThemeOverrider::GetCurrentWeekIndex() - 1;
    SetUpAcceptEventButton(allGameSprites.at(position), position);
}

void WeeklyChangePopup::SetFixedEvent(std::span<const Sprite> allGameSprites, const Sprite& fixedEvent) {
    if (TryOffer(allGameSprites, fixedEvent)) return;
    throw std::invalid_argument(fmt::format("FixedEvent event of week {0} not found in list of all game sprites.",
                                            ThemeOverrider::GetCurrentWeekIndex()));
}

void WeeklyChangePopup::SetSpecialEvent(std::span<const Sprite> allGameSprites, std::string_view specialEventId) {
    const Sprite sprite = specialEvents->GetAssetBasedOnID(specialEventId);
    if (!sprite) throw std::invalid_argument(fmt::format("No special event found for id {}", specialEventId));
    if (TryOffer(allGameSprites, sprite)) return;
    throw std::invalid_argument(fmt::format("Special event {} not found in list of all game sprites.", specialEventId));
}

bool WeeklyChangePopup::TryOffer(std::span<const Sprite> allGameSprites, const Sprite& sprite) {
    const auto found = std::ranges::find(allGameSprites, sprite);
    if (found == allGameSprites.end()) return false;
    SetUpAcceptEventButton(sprite, static_cast<int>(found - allGameSprites.begin()));
    return true;
}

void WeeklyChangePopup::SetUpAcceptEventButton(const Sprite& selectedSprite, int index) {
    for (const auto& image : cardBackSprite) image->SetSprite(selectedSprite);
    // The offer is built now and captured by value, because `selectedSprite` can refer to a
    // caller's local that is gone when the player taps.
    okButton->OnClick.Add(this, [this, offer = ThumbnailData{selectedSprite, index}] {
        onWeeklyEventAccepted.Raise(offer);
        OnClose();
    });
    OnShow();
}

}  // namespace EuchreGame
