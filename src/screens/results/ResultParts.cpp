/*
 * Builds the pieces of a result window from plain scene objects. Pictures, figures and particles
 * are placed by offset from their parent's middle, and the ribbon and its title use the same
 * scheme on a crest, whose middle is the panel's top edge. The functions keep no state, so the
 * caller holds on to the returned parts that it wants to change later.
 */
#include "screens/results/ResultParts.h"

#include <utility>

#include "kit/Content.h"
#include "screens/windows/TeamLook.h"

namespace EuchreGame::UI::ResultParts {
namespace {

constexpr Vec2 RibbonSize{356, 68};
// With a height of 68 the picture spans from 20 above the panel's edge to 48 below it.
constexpr float RibbonY = -14;
/// The ribbon's band lies above its tails.
constexpr float TitleY = RibbonY + 6;

}  // namespace

SceneObject& AddCrest(SceneObject& panel, std::string name) {
    SceneObject& crest = panel.AddChild(std::move(name));
    // Without this the panel's column would give the crest a slot of its own and shift the rows.
    crest.Add<LayoutItem>(LayoutItemSettings{.IsIgnored = true});
    // Half the width and the full height give the middle of the top edge. The crest has no size,
    // so its children's offsets count from that point.
    crest.Box().Place({0.5f, 1}, {}, {});
    return crest;
}

Image& AddPicture(SceneObject& parent, std::string_view sprite, Vec2 position, Vec2 size) {
    auto& picture = parent.AddChild("Picture").Add<Image>(Sprite::Load(sprite));
    picture.Box().SetSize(size).SetAnchoredPosition(position);
    // Pictures are decoration and must not take touches from the controls around them.
    picture.SetCatchesInput(false);
    return picture;
}

Label& AddFigure(SceneObject& parent, std::string name, Vec2 position, float size, Color color) {
    TextStyle style = Kit::StyleOf(Kit::TextRole::Title, TextAlign::Center);
    style.Size = size;
    style.Wraps = false;
    auto& label = parent.AddChild(std::move(name)).Add<Label>(std::string(), style, color);
    // The box follows the text size: 28 gives 56 by 35. Wrapping is off, so a longer number stays
    // on one line.
    label.Box().SetSize({size * 2, size * 1.25f}).SetAnchoredPosition(position);
    return label;
}

UiParticles& AddParticles(SceneObject& parent, Vec2 position, ParticleSettings settings) {
    auto& particles = parent.AddChild("Particles").Add<UiParticles>(std::move(settings));
    particles.Box().SetAnchoredPosition(position);
    return particles;
}

Image& AddRibbon(SceneObject& parent, bool isWin) {
    return AddPicture(parent, isWin ? "results/ribbon-won" : "results/ribbon-lost", {0, RibbonY}, RibbonSize);
}

Label& AddRibbonTitle(SceneObject& parent, std::string text) {
    Label& title = Kit::AddText(parent, std::move(text), Kit::TextRole::Title, TextAlign::Center);
    title.SetStyle(Kit::OneLine(title.Style()));
    title.Box().SetSize({260, 36}).SetAnchoredPosition({0, TitleY});
    return title;
}

SceneObject& AddTeamTile(SceneObject& parent, TeamType team, float height) {
    const TeamLook look = LookOf(team);
    SceneObject& tile = parent.AddChild("Team" + look.Name);
    Kit::FixHeight(tile, height);
    Kit::Stretch(tile);
    RoundedShape shape = Kit::Shapes::Field;
    shape.BorderColor = look.Ink.WithAlpha(0.4f);
    tile.Add<Image>(Color::White(), shape);

    const float nameSize = Kit::StyleOf(Kit::TextRole::Body).Size;
    Label& name = AddFigure(tile, "Name", {0, height / 2 - 20}, nameSize, look.Ink);
    // The box that AddFigure derives from the text size suits short numbers, so a team's name gets
    // a wider one. Its middle lies 20 below the tile's top, at 88 for a height of 216.
    name.Box().SetSize({100, 22});
    name.SetText(look.Name);
    return tile;
}

ParticleSettings Glitter(Vec2 area, float rate) {
    // The burst fills the area at once instead of leaving it to the steady rate: a rate of 9
    // starts with 9 sparks. The cast drops fractions.
    return {.Picture = Sprite::Load("table/star-particle"),
            .Burst = static_cast<int>(rate),
            .Rate = rate,
            .Loops = true,
            .Area = area,
            .Life = {0.6f, 1.3f},
            .Speed = {4, 22},
            .Size = {9, 24},
            .Spin = {-90, 90},
            .Gravity = {0, -12},
            .EndScale = 0.3f};
}

}  // namespace EuchreGame::UI::ResultParts
