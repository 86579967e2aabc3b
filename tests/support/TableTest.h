// The fixture for tests of the table: the shipped table over the game's logic, with no windows.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/GameTest.h"
#include "table/TableHooks.h"
#include "table/cards/CardViewRegistry.h"
#include "table/hands/HandRegistry.h"
#include "table/themes/Themes.h"

namespace EuchreGame {

/// Every seat is human and Right deals first, unless `Arrange` says otherwise.
class TableTest : public GameTest {
protected:
    void BuildScene() override {
        const GameAssets assets = GameAssets::Load();
        for (const Seat seat : EnumValues<Seat>) assets.Settings->GetProfile(seat).PlayerType = PlayerType::Human;
        assets.Settings->HasDesiredDealer = true;
        assets.Settings->DealerSeat = Seat::Right;
        if (Arrange) Arrange(*assets.Settings);

        SceneObject::Instantiate("Game", [&](SceneObject& game) {
            AddThemesAndSounds(game, assets.Settings);
            AddGameLogic(game, assets);
            Table = BuildTable(assets.Settings);
            Wire<ITableHooks>(std::make_shared<TableHooks>(Table));
            AddToScene(game);
        });
    }
    virtual void AddToScene(SceneObject& /*game*/) {}

    /// Hearts are turned up, and each seat holds one suit but for Bottom's left bower.
    static void ScriptSuits() {
        Script({"JD TH QH KH AH", "9S TS QS KS AS", "9D TD QD KD AD", "9C TC QC KC AC"}, "9H");
    }

    void RunToBidding() {
        ASSERT_TRUE(RunUntil([] { return CurrentGame().CurrentStateId() == "BiddingState"; }));
    }
    void StartBidding() {
        ScriptSuits();
        StartPlaying();
        RunToBidding();
    }

    static int InTurn() { return CurrentGame().DealerLogic().GetCurrentPlayer().Id(); }
    static void Pass(int times) {
        for (int i = 0; i < times; ++i) {
            if (CurrentGame().CurrentStateId() == "BiddingState") {
                Controller().ExecuteBidDecision(BidDecisionType::Pass, false, InTurn());
            } else {
                Controller().ExecuteTrumpDecision(TrumpDecisionType::Pass, false, InTurn());
            }
        }
    }
    static void OrderUp(bool isAlone = false) {
        Controller().ExecuteBidDecision(BidDecisionType::OrderUp, isAlone, InTurn());
    }
    static void Discard(std::string_view text) {
        Controller().DiscardCard(CardOf(text)->Rank, CardOf(text)->Suit, CurrentGame().DealerLogic().GetDealer().Id());
    }
    /// In turn, half a second apart; returns in the frame of the last.
    void Play(std::string_view cards) {
        for (const CardPtr& card : CardsOf(cards)) {
            RunFor(0.5);
            Controller().PlayCard(card->Suit, card->Rank, InTurn());
        }
    }

    static CardView& View(std::string_view card) { return *CardViewRegistry::Instance()->GetCard(CardOf(card)); }
    static HandView& HandAt(Seat seat) { return *HandRegistry::Instance()->GetHandView(seat); }
    static SpriteRenderer& FaceOf(const CardView& view) { return view.Object().Get<SpriteRenderer>(); }
    static bool IsFaceUp(const Component& card) { return (card.Pose().Rotation() * Vec3{0, 0, 1}).Z > 0.99f; }
    static bool IsInSight(const SpriteRenderer& sprite) {
        return sprite.IsLive() && sprite.Bounds().Overlaps(Camera::Main()->View());
    }

    TableScene Table;
};

}  // namespace EuchreGame
