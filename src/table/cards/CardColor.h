// How one card view looks: its themed face and back, its tint and its trump highlight.
#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "rules/configs/Configurations.h"

namespace EuchreGame {

class CardView;
struct CardSet;

/// The view's own renderer draws the face, that of its first child the back, and that of a second child, if it has
/// one, the highlight.
class CardColor final : public Trackable {
public:
    CardColor(const CardView& view, const Configurations& config);

    /// The look of a card that may be tapped, or of one that may not.
    void SetColor(bool value);
    void SetColor(Color tint) { _cardFront->SetTint(tint); }

    void EnableHighlight() { ShowHighlight(true); }
    void DisableHighlight() { ShowHighlight(false); }
    /// On exactly when the card is trump in the current hand.
    void SetHighlight();
    bool IsHighlighted() const { return _cardHighlight && _cardHighlight->IsEnabled(); }
    bool IsTrump() const;

    const Sprite& GetSprite() const { return _cardFront->GetSprite(); }
    void SetCardSpriteRenderingTo(bool state);

private:
    /// These two also bring the highlight in line.
    Color GetEnabledColor();
    Color GetDisabledColor();
    void ShowHighlight(bool isShown);
    void ChangeCardFront(const CardSet& cardSet, int index);
    void ChangeCardBack(Sprite sprite, int index);

    const CardView& _cardView;
    const Configurations& m_Config;
    Handle<SpriteRenderer> _cardFront;
    Handle<SpriteRenderer> _cardBack;
    Handle<SpriteRenderer> _cardHighlight;
};

}  // namespace EuchreGame
