/*
 * Builds the end-of-round window and fills in the handles that FinishRoundWindow animates. Each
 * team's tile is made by the same code and returned as a bundle, which is then copied to that
 * side's members. Ribbons and titles for both outcomes lie in the same place, and the window
 * activates one pair for each hand.
 */
#include <string>
#include <utility>

#include "kit/Surfaces.h"
#include "rules/Rules.h"
#include "screens/results/FinishRoundWindow.h"
#include "screens/results/ResultParts.h"
#include "screens/windows/PanelPlacement.h"
#include "screens/windows/TeamLook.h"
#include "screens/windows/WindowFrame.h"

namespace EuchreGame::UI {

using namespace ResultParts;

namespace {

// From the middle of a team's tile.
constexpr float TileHeight = 216;
// Y grows upwards. A tile 216 high reaches from -108 to 108, which puts the stars at 58 above the
// points and the total at -78 near the bottom.
constexpr float StarsY = 58;
constexpr float StarPitch = 25;
constexpr Vec2 PointsPosition{0, -1};
constexpr Vec2 TotalPosition{0, -78};
constexpr float PointsSize = 28;

// Carries one team's parts from AddTeam to AddTeams, which knows whether they belong to the Us or
// the Them members.
struct TeamParts {
    FinishRoundStars Stars;
    Handle<Label> Points;
    Handle<Label> Total;
    Handle<Label> Flyer;
    Handle<SceneObject> Bend;
};

ParticleSettings StarBurst() {
    return {.Picture = Sprite::Load("table/star-particle"),
            .Burst = 8,
            .Life = {0.3f, 0.55f},
            .Speed = {30, 70},
            .Size = {7, 13},
            .EndScale = 0.4f};
}

FinishRoundStars AddStars(SceneObject& tile) {
    constexpr Vec2 size{27, 27};
    FinishRoundStars stars;
    for (int trick = 1; trick <= Rules::CardsHandAmount; ++trick) {
        // Centres the row on the tile: with five tricks, number 3 lands at x 0 and numbers 1 and 5
        // at -50 and 50. Neighbours overlap slightly, as the pitch is 25 and a star is 27 wide.
        const Vec2 position{StarPitch * (static_cast<float>(trick) - (Rules::CardsHandAmount + 1) / 2.0f), StarsY};
        // The empty star stays visible for good. The won star covers it in the same spot, and is
        // the only one that DisableStars hides.
        AddPicture(tile, "table/star-empty", position, size);
        stars.entries.push_back({.amount = trick,
                                 .star = AddPicture(tile, "table/star-won", position, size).Object(),
                                 .particles = AddParticles(tile, position, StarBurst())});
    }
    return stars;
}

void AddCaption(SceneObject& tile, std::string text, float y) {
    Label& caption = Kit::AddText(tile, std::move(text), Kit::TextRole::Caption, TextAlign::Center);
    caption.Box().SetSize({120, 18}).SetAnchoredPosition({0, y});
}

TeamParts AddTeam(SceneObject& line, TeamType team) {
    SceneObject& tile = AddTeamTile(line, team, TileHeight);
    AddCaption(tile, "This hand", PointsPosition.Y + 26);
    Kit::AddSeparator(tile).Box().SetSize({112, 1}).SetAnchoredPosition({0, -27});
    AddCaption(tile, "Total", TotalPosition.Y + 33);

    SceneObject& bend = tile.AddChild("Bend");
    // An invisible marker whose position bends the flight. Us curves out to the left and Them to
    // the right, as mirror images.
    bend.Box().SetAnchoredPosition({team == TeamType::Us ? -70.0f : 70.0f, -30});
    const Color ink = LookOf(team).Ink;
    // The flyer shares position, size and ink with the points, so when it takes off the points
    // themselves seem to leave.
    return {.Stars = AddStars(tile),
            .Points = AddFigure(tile, "Points", PointsPosition, PointsSize, ink),
            .Total = AddFigure(tile, "Total", TotalPosition, 40, Kit::Colors::Text),
            .Flyer = AddFigure(tile, "Flyer", PointsPosition, PointsSize, ink),
            .Bend = bend};
}

void AddTeams(FinishRoundWindow& window, SceneObject& panel) {
    // The added top space keeps the tiles clear of the part of the ribbon that hangs down into the
    // panel.
    SceneObject& line = Kit::AddLine(panel, "Teams", Kit::Gap, {.Top = RibbonRoom + Kit::Gap});
    const TeamParts us = AddTeam(line, TeamType::Us);
    window.starsUs = us.Stars;
    window.currentScoreUs = us.Points;
    window.scoreUs = us.Total;
    window.m_DummyScoreUsBezier = us.Flyer;
    window.m_TargetUsBezierTransform = us.Bend;

    const TeamParts them = AddTeam(line, TeamType::Them);
    window.starsThem = them.Stars;
    window.currentScoreThem = them.Points;
    window.scoreThem = them.Total;
    window.m_DummyScoreThemBezier = them.Flyer;
    window.m_TargetThemBezierTransform = them.Bend;
}

void AddTitles(FinishRoundWindow& window, SceneObject& panel) {
    SceneObject& crest = AddCrest(panel, "Titles");
    window.winMask = AddRibbon(crest, true).Object();
    window.loseMask = AddRibbon(crest, false).Object();
    // One patch of glitter for each end of the ribbon, and after the loop a wide one above its
    // middle.
    for (const float x : {-145.0f, 145.0f}) {
        window.glitterParticles.emplace_back(AddParticles(crest, {x, -6}, Glitter({70, 80}, 9)));
    }
    window.glitterParticles.emplace_back(AddParticles(crest, {0, 32}, Glitter({240, 36}, 12)));
    window.win = AddRibbonTitle(crest, "You won the hand!");
    window.lose = AddRibbonTitle(crest, "You lost the hand");
}

}  // namespace

FinishRoundWindow& AddFinishRoundWindow(SceneObject& canvas, std::shared_ptr<const Configurations> configs,
                                        SceneObject& mrec) {
    auto& window = AddWindow<FinishRoundWindow>(canvas, Backdrop::Blocking);
    window.configs = std::move(configs);
    // The MREC's area matters twice: the ad is shown there, and the panel's placement takes it
    // into account together with the ribbon's overhang.
    window.m_MrecRectTransformReference = mrec;

    SceneObject& panel = Kit::AddPanel(*window.content);
    panel.Add<PanelPlacement>(mrec, RibbonOverhang);
    AddTeams(window, panel);
    AddTitles(window, panel);
    window.continueButton = Kit::AddPrimaryButton(panel, "Continue");
    window.continueButton->Object().SetName("NextHand");
    return window;
}

}  // namespace EuchreGame::UI
