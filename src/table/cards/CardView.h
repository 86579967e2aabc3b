// One card on the table.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/input/Pointer.h"
#include "rules/cards/Card.h"
#include "table/cards/CardColor.h"
#include "table/cards/CardMotion.h"

namespace EuchreGame {

// Holds which card a view stands for and whether it may be tapped, and leaves movement to a
// CardMotion and looks to a CardColor. Setting the rank or suit changes the stored card alone; the
// object's name waits for UpdateView. Both helpers are made in OnCreate, because they need the
// finished component, so no call that forwards to them may come before it.
class CardView final : public Component, public PressListener {
public:
    using UnFlipType = CardMotion::UnFlipType;

    static constexpr std::string_view Name = "CardView";

    explicit CardView(std::shared_ptr<const Configurations> config) : m_EuchreConfig(std::move(config)) {}

    // A reference to the live card, so what it shows changes with SetRank and SetSuit.
    const Card& Shown() const { return _card; }
    EuchreGame::Rank Rank() const { return _card.Rank; }
    EuchreGame::Suit Suit() const { return _card.Suit; }
    /// The face follows when the theme next announces its card set.
    void SetRank(EuchreGame::Rank rank) { _card.Rank = rank; }
    void SetSuit(EuchreGame::Suit suit) { _card.Suit = suit; }
    /// Names the object after its card: "CardViewJS".
    void UpdateView();

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool value, bool changeColor);

    // Brings the tint into line with the stored flag, for instance after SetInteractable was told
    // to leave the colour alone.
    void SetColorBasedOnCardCurrentInteractableState() { _color->SetColor(_isInteractable); }
    void SetColor(Color tint) { _color->SetColor(tint); }
    /// White, without the highlight.
    void ResetColor();
    void EnableHighlight() { _color->EnableHighlight(); }
    void DisableHighlight() { _color->DisableHighlight(); }
    bool IsHighlighted() const { return _color->IsHighlighted(); }
    void SetCardViewable(bool state);
    const Sprite& GetSprite() const { return _color->GetSprite(); }

    void TurnFaceUp(bool isImmediate, UnFlipType type = UnFlipType::Left) { _motion->TurnFaceUp(isImmediate, type); }
    void TurnFaceDown(bool isImmediate) { _motion->TurnFaceDown(isImmediate); }
    void MoveTo(Vec3 worldSpace, bool isImmediate) { _motion->MoveTo(worldSpace, isImmediate); }
    // The two overloads differ only in bool and float, so an int or a double as second argument is
    // ambiguous and does not compile: write 0.5f, not 0.5.
    void MoveTo(Vec3 worldSpace, float seconds) { _motion->MoveTo(worldSpace, seconds); }
    void RotateTo(Vec3 targetRotation, bool isImmediate) { _motion->RotateTo(targetRotation, isImmediate); }
    /// Lays it face up on the origin of `place`, at that one's size, at once.
    void PutOn(SceneObject& place);

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    std::shared_ptr<const Configurations> m_EuchreConfig;
    Card _card;
    // A new view ignores taps until SetInteractable turns them on.
    bool _isInteractable = false;
    std::optional<CardMotion> _motion;
    std::optional<CardColor> _color;
};

}  // namespace EuchreGame
