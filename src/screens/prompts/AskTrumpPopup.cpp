/*
 * Asks the user to name trump or pass, and sends the answer to the game controller before closing.
 * OnCreate binds each button to its decision once; Show then adjusts the same buttons to the
 * situation at every opening. A stuck dealer, as IsStuck decides, gets a message in place of the
 * pass button. The builder sets the button handles, which OnCreate dereferences, so they have to
 * be in place before it runs.
 */
#include "screens/prompts/AskTrumpPopup.h"

#include <stdexcept>
#include <utility>

#include "base/text/Strings.h"
#include "engine/resources/Resources.h"
#include "game/AnimationTimings.h"
#include "game/GameController.h"
#include "kit/Controls.h"
#include "screens/prompts/PromptParts.h"
#include "screens/windows/WindowFrame.h"

namespace EuchreGame::UI {
namespace {

/// Looks like a card's face, so that the suit has the colour that it has in the hand.
Button& AddSuitButton(SceneObject& parent, Suit suit) {
    constexpr RoundedShape face{.Radius = 14,
                                .Bottom = Color::Hex(0xE4E9EE),
                                .ShadowColor = Color::Hex(0, 0.35f),
                                .ShadowBlur = 4,
                                .ShadowOffset = {0, -2}};
    SceneObject& object = parent.AddChild(EnumName(suit));
    Kit::FixHeight(object, 54);
    Kit::Stretch(object);
    object.Add<Image>(Color::White(), face);
    // The picture's path comes from the enumerator's name, so Suit::Hearts loads suits/hearts;
    // renaming an enumerator would mean renaming its picture.
    object.AddChild("Symbol").Add<Image>(Sprite::Load("suits/" + ToLower(EnumName(suit)))).Box().SetSize({38, 38});
    return Kit::MakeButton(object);
}

}  // namespace

void AskTrumpPopup::Show(Suit suit, bool isDealer, bool /*isPartnerOfDealer*/) {
    AnimationHelper::SetFirstPlayAfterBidding(true);
    // The same buttons serve every opening, so any scale left on them goes back to 1 before they
    // show.
    ResetSuitButtons();
    Window::Show();
    UpdateSuitButton(suit, isDealer);
    UpdatePassButton(isDealer);
    UpdateGoingAloneButton();
}

void AskTrumpPopup::OnCreate() {
    AddAnswer(*pass, {this, [this] { Answer(TrumpDecisionType::Pass); }});
    for (const Suit suit : SuitHelper::GetAllSuits()) {
        // The suit is captured by value, since the loop variable is gone by the time of a tap.
        AddAnswer(ButtonOf(suit), {this, [this, suit] { Answer(TrumpDecisionTypeHelper::SuitToDecision(suit)); }});
    }
}

Button& AskTrumpPopup::ButtonOf(Suit suit) const {
    switch (suit) {
        case Suit::Diamonds: return *pickUpDiamonds;
        case Suit::Hearts: return *pickUpHearts;
        case Suit::Clubs: return *pickUpClubs;
        case Suit::Spades: return *pickUpSpades;
    }
    // Reached only for a value that matches none of the cases; a function that returns a reference
    // has no empty result to give.
    throw std::out_of_range("suit");
}

void AskTrumpPopup::ResetSuitButtons() const {
    for (const Suit suit : SuitHelper::GetAllSuits()) ButtonOf(suit).Pose().SetLocalScale(Vec3::All(1));
}

void AskTrumpPopup::UpdateSuitButton(Suit suit, bool isDealer) const {
    // An earlier opening may have hidden a different suit, so all of them come back first.
    for (const Suit shown : SuitHelper::GetAllSuits()) ButtonOf(shown).Object().SetActive(true);
    if (!IsStuck(isDealer)) ButtonOf(suit).Object().SetActive(false);
}

void AskTrumpPopup::UpdatePassButton(bool isDealer) const {
    pass->Object().SetActive(!IsStuck(isDealer));
    stuckDealerMessage->SetActive(IsStuck(isDealer));
}

void AskTrumpPopup::UpdateGoingAloneButton() const {
    // Going alone is chosen afresh at each opening, not carried over from the last hand.
    goAlone->SetOn(false);
    goAlone->SetInteractable(true);
}

void AskTrumpPopup::Answer(TrumpDecisionType decision) {
    // The switch is read at the tap, before the popup closes.
    GameController::Instance()->ExecuteTrumpDecision(decision, IsGoingAlone(), UserId());
    Hide();
}

AskTrumpPopup& BuildAskTrumpPopup(SceneObject& parent, std::shared_ptr<Configurations> configurations) {
    auto& popup = AddWindow<AskTrumpPopup>(parent, Backdrop::None);
    popup.configurations = std::move(configurations);
    SceneObject& panel = AddPromptPanel(*popup.content);
    AddQuestion(panel, "Choose trump", TextAlign::Center);

    SceneObject& suits = Kit::AddLine(panel, "Suits", PromptGap);
    popup.pickUpSpades = AddSuitButton(suits, Suit::Spades);
    popup.pickUpHearts = AddSuitButton(suits, Suit::Hearts);
    popup.pickUpClubs = AddSuitButton(suits, Suit::Clubs);
    popup.pickUpDiamonds = AddSuitButton(suits, Suit::Diamonds);

    SceneObject& options = Kit::AddLine(panel, "Options", Kit::Margin);
    popup.pass = Named("PassTrump", Kit::AddSecondaryButton(options, "Pass"));
    // Shares the line with the pass button; UpdatePassButton shows one or the other.
    popup.stuckDealerMessage = Kit::AddText(options, "The dealer must name a suit.", Kit::TextRole::Caption).Object();
    Kit::Stretch(*popup.stuckDealerMessage);
    popup.goAlone = AddGoAloneSwitch(options);
    Kit::Stretch(popup.goAlone->Object(), 1.3f);
    return popup;
}

}  // namespace EuchreGame::UI
