// The two teams' totals in the top bar.
#pragma once

#include "engine/ui/Label.h"
#include "rules/match/IGame.h"

namespace EuchreGame::UI {

/// A hand's points reach it only once their window has been left.
class HeaderScore final : public Component {
public:
    void Clear() const;
    void UpdatePlayerScores() const;
    void DisplayScores(const IGame& game) const;

    Handle<Label> textValueUs;
    Handle<Label> textValueThem;

private:
    void OnStart() override;
    void OnLoadGame(const IGame& game) const { DisplayScores(game); }
};

}  // namespace EuchreGame::UI
