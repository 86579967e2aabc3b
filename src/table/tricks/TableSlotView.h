// Where one seat's card lies in the trick.
#pragma once

#include <memory>
#include <utility>

#include "rules/match/IGame.h"
#include "table/cards/CardView.h"

namespace EuchreGame {

class TableSlotView final : public Component {
public:
    struct ChangeColorVars {
        Handle<CardView> View;
        /// Who is winning the current trick so far.
        Seat WinnerSeat;
    };

    TableSlotView(Seat seat, std::shared_ptr<const Configurations> configurations)
        : _seat(seat), m_Configurations(std::move(configurations)) {}

    void SetCard(CardView& cardView, bool isImmediate);

    /// Fades the turn's card to white if it is winning the current trick, and to grey if not.
    static void ChangeColorOfCardBasedOnTurn(const Turn& turn);
    static ChangeColorVars GetChangeColorVarsForTurn(const Turn& turn);

protected:
    void OnStart() override;

private:
    void OnPlayCard(const IPlayerController& player, const ConstCardPtr& card);
    void OnLoadGame(const IGame& game);

    void Lay(const ConstCardPtr& card, bool isImmediate);
    void SetColorsOfTableCardsOnLoadGame(const Trick& trick) const;
    void GreyCardsInTrickDependingOnWhichIsWinning();
    static Task<> ChangeColorOfCardAfterDelay(Turn turn);

    Seat _seat;
    std::shared_ptr<const Configurations> m_Configurations;
};

}  // namespace EuchreGame
