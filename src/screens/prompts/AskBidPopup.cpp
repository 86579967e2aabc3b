/*
 * Asks whether to order up the candidate card and passes the answer to the game controller. The
 * candidate arrives by event, from the bidding or from a loaded game, and has to be there before
 * Show, which reads its suit and picture, as OnShow does to highlight the hand. A pass is sent at
 * once; an order closes the popup first and is sent after a delay. The builder creates the parts
 * and fills the handles that these methods use.
 */
#include "screens/prompts/AskBidPopup.h"

#include <string>
#include <utility>

#include "base/text/Format.h"
#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/OrientationManager.h"
#include "game/AnimationTimings.h"
#include "game/GameController.h"
#include "kit/Controls.h"
#include "screens/prompts/PromptParts.h"
#include "screens/windows/WindowFrame.h"
#include "table/cards/CardViewRegistry.h"
#include "table/themes/CardsFrontTheme.h"

namespace EuchreGame::UI {
namespace {

/// The landscape table has less height under the up card and width to spare, so there the panel is a single line.
class PanelShape final : public Component {
    static constexpr float LineWidth = 540;

    void OnCreate() override {
        Apply();
        // The event reports only later changes, hence the direct call above for the first layout.
        OrientationManager::OnScreenChanged().Add(this, &PanelShape::Apply);
    }

    void Apply() const {
        const bool isLine = !DeviceData::IsPortrait();
        // Both layouts sit on the same panel, so one has to be off whenever the other is on.
        Object().Get<VerticalLayout>().SetEnabled(!isLine);
        Object().Get<RowLayout>().SetEnabled(isLine);
        Box().SetSize({isLine ? LineWidth : PromptWidth, Box().Size().Y});
    }
};

SceneObject& AddBidPanel(SceneObject& parent) {
    SceneObject& panel = AddPromptPanel(parent);
    panel.Add<RowLayout>(LinearLayoutSettings{
        .Padding = Insets::All(Kit::Gap), .Spacing = Kit::Margin, .ChildAlignment = Alignment::Center});
    // Added last, because Apply looks up both layouts on this panel.
    panel.Add<PanelShape>();
    return panel;
}

}  // namespace

void AskBidPopup::Show(bool isDealerPartner) {
    AnimationHelper::SetFirstPlayAfterBidding(true);
    Window::Show();
    question->SetText(Format("{0} as trump?", Candidate->Suit));
    candidate->SetSprite(CardViewRegistry::Instance()->GetCard(Candidate)->GetSprite());

    const bool mustGoAlone = IsCanadianLoner() && isDealerPartner;
    // The switch is set even when it is hidden: on if the partner must go alone, off otherwise, so
    // that an earlier hand's choice does not carry over.
    goAlone->SetOn(mustGoAlone);
    goAlone->Object().SetActive(!mustGoAlone);
    canadianLonerWarningMessage->SetActive(mustGoAlone);
    tmpTextOrderUpButton->SetText(std::string(mustGoAlone ? OrderUpAloneText : OrderUpTrumpText));
}

void AskBidPopup::OnCreate() {
    AddAnswer(*pass, {this, &AskBidPopup::Pass});
    AddAnswer(*pickUpTrump, {this, &AskBidPopup::OrderUp});
}

void AskBidPopup::OnStart() {
    Window::OnStart();
    GameEvents().OnDecideTrumpCandidate.Add(this, [this](const ConstCardPtr& card) { Candidate = card; });
    GameEvents().OnLoadGame.Add(this,
                                [this](const IGame& game) { Candidate = game.CurrentRound().TrumpInfo.Candidate(); });
    CardsFrontTheme::OnChangeCardFront().Add(this, [this](const CardSet& faces, int) {
        // The card faces can change before any candidate has been set.
        if (Candidate) candidate->SetSprite(faces.GetSprite(Candidate->Rank, Candidate->Suit));
    });
}

void AskBidPopup::OnShow() {
    BiddingPopup::OnShow();
    m_BottomPlayerHandView->HighlightCardsOfSuit(Candidate->Suit);
}

void AskBidPopup::OnHide() {
    m_BottomPlayerHandView->DisableHandInput(false);
    m_BottomPlayerHandView->ResetCardsColor();
}

void AskBidPopup::Pass() {
    GameController::Instance()->ExecuteBidDecision(BidDecisionType::Pass, IsGoingAlone(), UserId());
    Hide();
}

void AskBidPopup::OrderUp() {
    Hide();
    // Until the delay ends the order exists only in this routine, so stopping the popup's routines
    // meanwhile would lose it. The switch and the user's id are read after the wait, not at the
    // tap.
    StartRoutine(SendOrderUp());
}

Task<> AskBidPopup::SendOrderUp() {
    co_await WaitSeconds(OrderUpDelay);
    GameController::Instance()->ExecuteBidDecision(BidDecisionType::OrderUp, IsGoingAlone(), UserId());
}

AskBidPopup& BuildAskBidPopup(SceneObject& parent, std::shared_ptr<Configurations> configurations,
                              HandView& usersHand) {
    auto& popup = AddWindow<AskBidPopup>(parent, Backdrop::None);
    popup.configurations = std::move(configurations);
    popup.m_BottomPlayerHandView = usersHand;
    SceneObject& panel = AddBidPanel(*popup.content);

    SceneObject& subject = Kit::AddLine(panel, "Subject");
    Kit::Stretch(subject);
    popup.candidate = subject.AddChild("Candidate").Add<Image>(Sprite());
    Kit::FixSize(popup.candidate->Object(), {52, 72});

    SceneObject& terms = Kit::AddColumn(subject, "Terms", 0);
    Kit::Stretch(terms);
    popup.question = AddQuestion(terms, "", TextAlign::Left);
    popup.goAlone = AddGoAloneSwitch(terms);
    popup.canadianLonerWarningMessage =
        Kit::AddText(terms, "Canadian loner: the dealer's partner must go alone.", Kit::TextRole::Caption).Object();
    // Show makes either the switch or this message active, not both, and the message takes a fixed
    // height in the switch's place.
    Kit::FixHeight(*popup.canadianLonerWarningMessage, GoAloneHeight);

    SceneObject& answers = Kit::AddLine(panel, "Answers", PromptGap);
    Kit::Stretch(answers);
    popup.pass = Named("PassBid", Kit::AddSecondaryButton(answers, "Pass"));
    popup.pickUpTrump = Named("OrderUp", Kit::AddPrimaryButton(answers, std::string(AskBidPopup::OrderUpTrumpText)));
    Kit::Stretch(popup.pickUpTrump->Object(), 1.7f);
    // Kept because Show changes the caption when the partner must go alone.
    popup.tmpTextOrderUpButton = Kit::CaptionOf(*popup.pickUpTrump);
    return popup;
}

}  // namespace EuchreGame::UI
