/*
 * Builds the hidden overlay of the opening animation: a panel for each team's score and the target
 * they share, plus handles to the four seat labels. Nothing moves here:
 * `StartGameElementsAnimation` receives the parts and the two durations, and `table.Introduction`
 * passes it on.
 */
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/Theme.h"
#include "table/scene/TableParts.h"

namespace EuchreGame::TableParts {
namespace {

constexpr Vec2 ScoreSize{230, 200};

// The line's box is 1.4 times the text size, so size 44 gets 61.6 units of height and size 96 gets
// 134.4.
void AddScoreLine(SceneObject& score, std::string text, float size, float y, Color color) {
    const TextStyle style{
        .Size = size, .Weight = FontWeight::Bold, .Align = TextAlign::Center, .Vertical = VerticalAlign::Middle};
    score.AddChild("Text")
        .Add<Label>(std::move(text), style, color)
        .Box()
        .SetSize({ScoreSize.X, 1.4f * size})
        .SetAnchoredPosition({0, y});
}

/// A team's name over the score that it starts with.
SceneObject& AddScore(SceneObject& parent, const std::string& team, Color color) {
    SceneObject& score = parent.AddChild("Introduce" + team);
    // A copy, so the radius and border below leave the shared panel shape as it is.
    RoundedShape shape = Kit::Shapes::Panel;
    shape.Radius = 32;
    shape.BorderWidth = 3;
    shape.BorderColor = color;
    score.Add<Image>(Color::White(), shape).SetCatchesInput(false);
    // `AddIntroduction` relies on this group being here when it fetches it.
    score.Add<UiGroup>();
    score.Box().SetSize(ScoreSize);
    AddScoreLine(score, team, 44, 52, color);
    AddScoreLine(score, "0", 96, -28, Kit::Colors::Text);
    return score;
}

}  // namespace

void AddIntroduction(const TableLayout& layout, TableScene& table) {
    SceneObject& object = table.GameCanvas->AddChild("Introduction");
    // Switched off before its parts are added, so none of them shows until the object is
    // activated.
    object.SetActive(false);
    object.Box().Fill();

    auto& introduction = object.Add<StartGameElementsAnimation>();
    introduction.m_PlayerDummyScore = AddScore(object, "Us", Kit::Colors::Accent);
    introduction.m_EnemyDummyScore = AddScore(object, "Them", Kit::Colors::MutedText);
    introduction.m_PlayerDummyCanvasGroup = introduction.m_PlayerDummyScore->Get<UiGroup>();
    introduction.m_EnemyDummyCanvasGroup = introduction.m_EnemyDummyScore->Get<UiGroup>();

    // The middle of the top edge, until the top bar gives its own scores' places.
    SceneObject& target = object.AddChild("ScoreTarget");
    target.Box().Place({0.5f, 1}, {}, {});
    introduction.m_PlayerScoreTargetRectTransform = target;
    introduction.m_OpponentScoreTargetRectTransform = target;

    // An absent seat would not fail here: `[]` would add an empty entry, and the animation would
    // get an empty handle. The labels must therefore be built first.
    introduction.m_TopLabelAnchorOrientationView = table.Seats[Seat::Top].Label;
    introduction.m_BottomLabelAnchorOrientationView = table.Seats[Seat::Bottom].Label;
    introduction.m_LeftLabelAnchorOrientationView = table.Seats[Seat::Left].Label;
    introduction.m_RightLabelAnchorOrientationView = table.Seats[Seat::Right].Label;
    introduction.m_TimeToReachBigScale = layout.IntroductionGrowSeconds;
    introduction.m_TimeToReachSmallScale = layout.IntroductionSettleSeconds;
    table.Introduction = introduction;
}

}  // namespace EuchreGame::TableParts
