// Carries out on the table what the game flow asks of it.
#pragma once

#include <utility>

#include "game/hooks/ITableHooks.h"
#include "table/scene/TableScene.h"

namespace EuchreGame {

// Keeps no record of earlier calls: what is visible, enabled or playing is held by the table's own
// objects.
class TableHooks final : public ITableHooks {
public:
    // Takes the scene by value and moves it in, so a temporary can be handed over without a
    // further copy.
    explicit TableHooks(TableScene table) : _table(std::move(table)) {}

    void SetCardViewable(const ConstCardPtr& card, bool state) override;

    void EnableInput(Seat seat) override;
    void DisableAllInput(bool affectColor) override;
    void DisableHandInput(Seat seat, bool changeColor) override;
    void ResetCardsColor(Seat seat) override;
    void SetStateOfHandView(bool state) override;

    void SetShuffleVisible(bool isVisible) override;
    void ResetShuffleAnimation() override;
    void PlayShuffleAnimation(const DealAnimationInfo& info, bool playWholeAnimation) override;

    void SetCoinVisible(bool isVisible) override;
    void PlayCoinAnimation() override;
    void ShowStartGameElementsAnimation() override;

private:
    // Used by the shuffle, coin and introduction calls; those for cards and hands do not touch it.
    TableScene _table;
};

}  // namespace EuchreGame
