/*
 * Builds the test ads out of scene objects. Each builder gets a root canvas from CreateLayer,
 * hangs a card or a notice under it and returns the root. A Placer keeps the card, or the safe
 * area's content, on its rectangle of the screen. InLayoutSlot destroys the banner and the
 * rectangle through their root, whereas the full-screen ad destroys itself when it is closed,
 * which is the sign that FullscreenSlot waits for.
 */
#include "desktop/ads/TestAdViews.h"

#include <utility>

#include <fmt/format.h>

#include "engine/app/Screen.h"
#include "engine/audio/AudioSource.h"
#include "engine/tasks/Wait.h"
#include "kit/Content.h"
#include "kit/Controls.h"
#include "kit/KeyTrap.h"
#include "kit/Surfaces.h"

namespace Desktop {

using namespace Kit;

namespace {

constexpr Vec2 BadgeSize{76, 26};
constexpr RoundedShape Card{
    .Radius = 8, .Top = Colors::Raised, .Bottom = Colors::Surface, .BorderWidth = 1, .BorderColor = Colors::Outline};

/// Keeps its object, a child of a canvas in dp, on a rectangle of the screen.
class Placer final : public Component {
public:
    explicit Placer(AdPlace place) : _place(std::move(place)) {}

private:
    // Places the object as soon as it is enabled, rather than leaving it unplaced until the first
    // late frame.
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override {
        const Rect pixels = _place();
        // The place is in pixels and the canvas in dp: at density 3, a corner at 60, 300 lands at
        // 20, 100.
        Box().Place({}, pixels.Min() / Screen::Density(), pixels.Size() / Screen::Density());
    }

    AdPlace _place;
};

// Sets up what all the ads share. The sort order decides how an ad's canvas stacks with the
// others.
SceneObject& CreateLayer(std::string name, int sortOrder) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.KeepAcrossScenes();
    MakeCanvas(root, sortOrder);
    return root;
}

void AddBadge(SceneObject& parent) {
    SceneObject& badge = parent.AddChild("Badge");
    FixSize(badge, BadgeSize);
    badge.Add<Image>(Colors::Accent, Shapes::Pill);
    TextStyle style = StyleOf(TextRole::Caption, TextAlign::Center);
    style.Weight = FontWeight::Bold;
    Label& text = AddText(badge, "TEST AD");
    text.SetStyle(style);
    text.SetTint(Colors::OnAccent);
    text.Box().Fill();
}

/// Covers `parent`, with the badge and the texts in its middle.
SceneObject& AddNotice(SceneObject& parent, std::string title, const std::string& creative) {
    SceneObject& column = parent.AddChild("Notice");
    column.Box().Fill({Margin, Margin});
    column.Add<VerticalLayout>(LinearLayoutSettings{.Spacing = Gap, .ChildAlignment = Alignment::Center});
    AddBadge(column);
    AddText(column, std::move(title), TextRole::Title, TextAlign::Center);
    AddText(column, "On a phone an ad would be here.", TextRole::Body, TextAlign::Center);
    AddText(column, creative, TextRole::Caption, TextAlign::Center);
    return column;
}

// The caller fills the returned card; the content moves with it, as the Placer sits on the card
// itself.
SceneObject& AddCard(SceneObject& root, std::string name, AdPlace place) {
    SceneObject& card = root.AddChild(std::move(name));
    card.Add<Image>(Color::White(), Card);
    card.Add<Placer>(std::move(place));
    return card;
}

// The parameters are taken by value because the routine runs on after BuildFullscreenTestAd has
// returned. With 5 seconds the label counts 5, 4, 3, 2, 1, each for a second, and then the reward
// is given; with 0 it is given at once.
Task<> CountDown(Handle<Label> label, int seconds, Handler<> onReward) {
    for (; seconds > 0; --seconds) {
        label->SetText(fmt::format("Reward in {}", seconds));
        co_await WaitRealSeconds(1);
    }
    label->SetText("Reward earned");
    onReward();
}

}  // namespace

SceneObject& BuildTestBanner(const std::string& creative, AdPlace place, Handler<> onTap) {
    SceneObject& root = CreateLayer("Banner ad", Layers::Banners);
    SceneObject& card = AddCard(root, "TestBanner", std::move(place));
    // The whole card is the button, so a tap anywhere on the banner calls onTap.
    MakeButton(card, std::move(onTap));
    SceneObject& line = AddLine(card, "Line", Gap, {.Left = Gap, .Right = Gap});
    line.Box().Fill();
    AddBadge(line);
    Stretch(AddText(line, "Banner").Object());
    AddText(line, creative, TextRole::Caption);
    return root;
}

SceneObject& BuildTestRectangle(const std::string& creative, AdPlace place) {
    SceneObject& root = CreateLayer("Rectangle ad", Layers::Banners);
    AddNotice(AddCard(root, "TestRectangle", std::move(place)), "Medium rectangle", creative);
    return root;
}

SceneObject& BuildFullscreenTestAd(const FullscreenTestAd& ad) {
    SceneObject& root = CreateLayer("Full-screen ad", Layers::FullScreenAds);
    // Shared by the key trap and the close button. Both live on or under root, which the captured
    // reference relies on.
    const auto close = [&root] { root.Destroy(); };
    root.Add<Image>(Colors::Sunken);
    root.Add<KeyTrap>(close);
    if (!ad.IsMuted) root.Add<AudioSource>().PlayOneShot("bid");

    SceneObject& safeArea = root.AddChild("Safe area");
    // The dark background stays on the root and covers the full screen, while the texts and the
    // close button keep to the safe area and follow it when it changes.
    safeArea.Add<Placer>(Screen::SafeArea);
    SceneObject& notice = AddNotice(safeArea, ad.OnReward ? "Rewarded ad" : "Interstitial", ad.Creative);
    // The presence of OnReward alone makes the ad a rewarded one, here as in the title above. The
    // label starts empty and CountDown writes its text.
    if (ad.OnReward) {
        Label& countdown = AddText(notice, "", TextRole::Title, TextAlign::Center);
        countdown.SetTint(Colors::Accent);
        countdown.StartRoutine(CountDown(countdown, ad.RewardSeconds, ad.OnReward));
    }

    SceneObject& disc = safeArea.AddChild("Corner");
    // Anchored to the far corner, {1, 1}, and moved back inside by Gap on both axes.
    disc.Box().Place({1, 1}, {-Gap, -Gap}, {TapSize, TapSize});
    disc.Add<Image>(Colors::Raised, Shapes::Pill);
    AddIconButton(disc, "CloseAd", "close", close);
    return root;
}

}  // namespace Desktop
