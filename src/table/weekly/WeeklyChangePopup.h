// Offers this week's card back, or a holiday's in the week of its date.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "table/themes/pickers/Popup.h"
#include "table/weekly/SpecialEvents.h"
#include "table/weekly/WeeklyEventProperties.h"

namespace EuchreGame {

class WeeklyChangePopup final : public Popup {
public:
    /// All of them show the offered back.
    std::vector<Handle<Image>> cardBackSprite;
    Handle<Image> cardFaceSprite;
    Handle<Button> okButton;
    Handle<Button> noButton;

    /// Backs by date, and backs by an event's id.
    std::optional<SpecialEvents> fixedEvents;
    std::optional<SpecialEvents> specialEvents;
    WeeklyEventProperties properties;

    /// With the back's position in the weekly list, before the popup starts to close.
    Event<const ThumbnailData&> onWeeklyEventAccepted;

    void Initialise() override;

    /// Opens the offer. Throws, and stays closed, when the back to offer is not among `allGameSprites`.
    void SetupView(const std::vector<Sprite>& allGameSprites, Sprite currentCardFaceSprite,
                   std::string_view specialEventId = {});

private:
    void SetWeeklyEvent(const std::vector<Sprite>& allGameSprites);
    void SetFixedEvent(std::span<const Sprite> allGameSprites, const Sprite& fixedEvent);
    void SetSpecialEvent(std::span<const Sprite> allGameSprites, std::string_view specialEventId);
    /// False when the sprite is not in the list.
    bool TryOffer(std::span<const Sprite> allGameSprites, const Sprite& sprite);
    void SetUpAcceptEventButton(const Sprite& selectedSprite, int index);
};

}  // namespace EuchreGame
