/*
 * Applies the theme, the tint and the trump highlight to the renderers of one card. The
 * constructor finds the renderers and subscribes to the two theme events, so a new theme reaches
 * the card without a call from its view. Choosing the tint through `SetColor(bool)` settles the
 * highlight on the way, whereas the overload that takes a colour leaves it alone.
 */
#include "table/cards/CardColor.h"

#include <utility>

#include "game/GameController.h"
#include "game/data/GameData.h"
#include "table/cards/CardView.h"
#include "table/themes/CardsBackTheme.h"
#include "table/themes/CardsFrontTheme.h"

namespace EuchreGame {
namespace {

// Stands in for the configured tint while there is no `GameController`.
constexpr Color DefaultDisabledColor{0.8f, 0.8f, 0.8f, 1};

// Read afresh at each call, since the trump belongs to the current round.
Suit GetTrumpSuit() {
    return GameData::Instance()->CurrentGame().CurrentRound().TrumpInfo.Trump;
}

}  // namespace

CardColor::CardColor(const CardView& view, const Configurations& config)
    : _cardView(view),
      m_Config(config),
      _cardFront(view.Object().Get<SpriteRenderer>()),
      _cardBack(view.Object().Child(0).Get<SpriteRenderer>()) {
    // The first child is required, the second is not. Without it, or without a renderer on it, the
    // handle stays empty and the highlight calls do nothing.
    if (view.Object().ChildCount() > 1) _cardHighlight = view.Object().Child(1).Find<SpriteRenderer>();
    DisableHighlight();
    CardsBackTheme::OnChangeCardBack().Add(this, &CardColor::ChangeCardBack);
    CardsFrontTheme::OnChangeCardFront().Add(this, &CardColor::ChangeCardFront);
}

void CardColor::SetColor(bool value) {
    SetColor(value ? GetEnabledColor() : GetDisabledColor());
}

Color CardColor::GetEnabledColor() {
    // With the option off the highlight is left as it is, while the disabled colour switches it
    // off in either case.
    if (m_Config.ShowTrumpHighlight) SetHighlight();
    return Color::White();
}

Color CardColor::GetDisabledColor() {
    DisableHighlight();
    const Handle<GameController> controller = GameController::Instance();
    return controller ? controller->GameplayConfigs.AmountOfBlackWhenCardDisabled : DefaultDisabledColor;
}

void CardColor::SetHighlight() {
    if (_cardHighlight) ShowHighlight(IsTrump());
}

bool CardColor::IsTrump() const {
    // Judges the card that the view shows at this moment, so the highlight has to be set again
    // after the card or the trump changes.
    return _cardView.Shown().IsTrump(GetTrumpSuit());
}

void CardColor::SetCardSpriteRenderingTo(bool state) {
    _cardFront->SetEnabled(state);
    _cardBack->SetEnabled(state);
}

void CardColor::ShowHighlight(bool isShown) {
    if (_cardHighlight) _cardHighlight->SetEnabled(isShown);
}

void CardColor::ChangeCardFront(const CardSet& cardSet, int /*index*/) {
    if (_cardFront) _cardFront->SetSprite(cardSet.GetSprite(_cardView.Rank(), _cardView.Suit()));
}

void CardColor::ChangeCardBack(Sprite sprite, int /*index*/) {
    if (_cardBack) _cardBack->SetSprite(std::move(sprite));
}

}  // namespace EuchreGame
