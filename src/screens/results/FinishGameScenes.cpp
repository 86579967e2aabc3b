/*
 * Builds the win and lose scenes on the panel's crest and stores in the window what it needs to
 * play them. Each movement is a track: keyframes of time and value, and a function that applies
 * the value to one object. The tracks of a scene share one clip, so their times count from the
 * same start; the turning rays have a clip of their own, as it loops. The window plays the clips
 * and the confetti, while glitter and rain start by themselves when their scene's clip finishes.
 */
#include "screens/results/FinishGameScenes.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/UiGroup.h"
#include "kit/Theme.h"
#include "screens/results/ResultParts.h"
#include "screens/windows/PanelPlacement.h"

namespace EuchreGame::UI {

using namespace ResultParts;

namespace {

using Keyframes = std::vector<Keyframe>;

/// As in the picture, whose rays are all alike.
constexpr float RayCount = 16;

// A track and the object that it drives belong to one window, and end together.

AnimationTrack Height(SceneObject& object, Keyframes keyframes) {
    // Only Y is written and X is read back each time, so a Drift on the same object would not be
    // undone.
    return {[&box = object.Box()](float y) { box.SetAnchoredPosition({box.AnchoredPosition().X, y}); },
            std::move(keyframes)};
}

AnimationTrack Drift(SceneObject& object, Keyframes keyframes) {
    return {[&box = object.Box()](float x) { box.SetAnchoredPosition({x, box.AnchoredPosition().Y}); },
            std::move(keyframes)};
}

AnimationTrack Angle(SceneObject& object, Keyframes keyframes) {
    return {[&object](float degrees) { object.Pose().SetLocalEuler({0, 0, degrees}); }, std::move(keyframes)};
}

AnimationTrack Opacity(SceneObject& object, Keyframes keyframes) {
    // Each call adds a UiGroup, so an object should get one Opacity track at most.
    return {[&group = object.Add<UiGroup>()](float alpha) { group.SetAlpha(alpha); }, std::move(keyframes)};
}

AnimationTrack Unfurl(SceneObject& ribbon) {
    return {[&ribbon](float width) { ribbon.Pose().SetLocalScale({width, 1, 1}); },
            {{0, 0}, {0.3f, 1, Ease::OutCubic}}};
}

/// The part of a scene that the panel shrinks when it is short of room.
SceneObject& AddScenery(SceneObject& scene, const SceneObject& panel) {
    SceneObject& scenery = scene.AddChild("Scenery");
    // Without a size, the scenery is a single point from which its children's positions count.
    scenery.Box().SetSize({});
    panel.Get<PanelPlacement>().Scenery.emplace_back(scenery);
    return scenery;
}

/// What is put on it stands at the panel's top edge and seems to be behind the panel, as nothing shows below.
SceneObject& AddSky(SceneObject& scene) {
    SceneObject& sky = scene.AddChild("Sky");
    sky.Box().Place({0.5f, 0}, {}, {900, 900});
    sky.Add<ClipRect>();
    // A point at the middle of the sky's lower edge: a child at height 0 is on the panel's top
    // edge, and what lies below is clipped.
    SceneObject& ground = sky.AddChild("Ground");
    ground.Box().Place({0.5f, 0}, {}, {});
    return ground;
}

// Ends by itself: 70 pieces at once and 30 a second for 2.5 seconds make about 145.
ParticleSettings Fountain() {
    return {.Picture = Sprite::Load("results/confetti"),
            .Colors = {Kit::Colors::Accent, Kit::Colors::Text, Color::Hex(0xF0506E), Color::Hex(0x4CC9F0),
                       Color::Hex(0x6FDC8C), Color::Hex(0xFFE07A)},
            .Burst = 70,
            .Rate = 30,
            .Duration = 2.5f,
            .Area = {60, 10},
            .Life = {1.8f, 3},
            .Speed = {140, 380},
            .Direction = {50, 130},
            .Size = {8, 15},
            .Spin = {-420, 420},
            .Gravity = {0, -300}};
}

// Loops without a burst. At 22 drops a second that live 0.7 to 0.9 seconds, some 15 to 20 are in
// the air at a time.
ParticleSettings Rain() {
    return {.Picture = Sprite::Load("results/raindrop"),
            .Rate = 22,
            .Loops = true,
            .Area = {130, 6},
            .Life = {0.7f, 0.9f},
            .Speed = {130, 170},
            .Direction = {270, 270},
            .Size = {9, 13}};
}

void PlayWhenFinished(Animator& animator, UiParticles& particles) {
    // The clip's name is ignored, so this suits an animator with a single clip that does not loop.
    animator.OnFinished.Add(&particles, [&particles](const std::string&) { particles.Play(); });
}

}  // namespace

void AddWinScene(FinishGameWindow& window, SceneObject& panel) {
    constexpr float trophySize = 192;
    // The height of the trophy's middle at rest. Half its size is 96, so its foot ends 6 units
    // below RibbonOverhang and is tucked in there.
    constexpr float rest = RibbonOverhang + trophySize / 2 - 6;
    SceneObject& scene = AddCrest(panel, "Win");
    window.win = scene;
    SceneObject& scenery = AddScenery(scene, panel);

    SceneObject& rays = AddPicture(AddSky(scenery), "results/rays", {0, rest + 20}, {520, 520}).Object();
    // One loop turns the rays by 360 / 16 = 22.5 degrees, exactly one ray, so the jump back to 0
    // cannot be seen. A wrong RayCount would make it jerk.
    window.winRaysAnimator =
        rays.Add<Animator>().AddClip(std::string(FinishGameWindow::RaysClip),
                                     {.Tracks = {Angle(rays, {{0, 0}, {1.6f, -360 / RayCount}})}, .Loops = true});

    window.particleWinSystem = AddParticles(scenery, {0, rest + 50}, Fountain());
    SceneObject& trophy = AddPicture(scenery, "results/trophy", {}, {trophySize, trophySize}).Object();
    // Falls 260 units, lands at 0.32 s, then bounces 28 and 7 units high. Falls speed up and rises
    // slow down; the tilt below is upright again at the landings of 0.32 and 0.62 s.
    const Keyframes fall{{0, rest + 260},
                         {0.32f, rest, Ease::InQuad},
                         {0.47f, rest + 28, Ease::OutQuad},
                         {0.62f, rest, Ease::InQuad},
                         {0.7f, rest + 7, Ease::OutQuad},
                         {0.78f, rest, Ease::InQuad}};
    // The rays fade in here and not in their own clip, which would repeat the fade at every loop.
    window.winTrophyAnimator = trophy.Add<Animator>().AddClip(
        std::string(FinishGameWindow::TrophyClip),
        {.Tracks = {Height(trophy, fall), Angle(trophy, {{0, 14}, {0.32f, 0}, {0.47f, -4}, {0.62f, 0}}),
                    Opacity(trophy, {{0, 0}, {0.12f, 1}}), Opacity(rays, {{0.25f, 0}, {0.6f, 1}}),
                    Unfurl(AddRibbon(scene, true).Object())}});
    PlayWhenFinished(*window.winTrophyAnimator, AddParticles(scenery, {0, rest + 20}, Glitter({230, 150}, 8)));
}

void AddLoseScene(FinishGameWindow& window, SceneObject& panel) {
    SceneObject& scene = AddCrest(panel, "Lose");
    window.lose = scene;
    SceneObject& ground = AddSky(AddScenery(scene, panel));
    AnimationClip clip;

    const struct {
        const char* Face;
        float X;
        float Lean;
        float Sag;
    } cards[] = {{"9C", -30, 38, 2}, {"9D", 0, -7, 8}, {"TS", 30, -46, 0}};
    // Lean and Sag are the angle and height at which a card ends.
    for (const auto& [face, x, lean, sag] : cards) {
        Image& card = AddPicture(ground, std::string("cards/faces/classic/") + face, {x, 0}, {68, 94});
        // The card turns about the middle of its foot, so it leans over without leaving its place.
        card.Box().SetPivot({0.5f, 0});
        card.SetTint(Color::Hex(0xC9D6E4));
        // At -100 a card 94 high is wholly hidden below the edge. It rises to 14, waits until 0.6
        // s and sinks to its sag.
        clip.Tracks.push_back(Height(card.Object(), {{0, -100}, {0.35f, 14, Ease::OutCubic}, {0.6f, 14}, {1.1f, sag}}));
        // Starts as a tidy fan: x = -30 gives 10 degrees and x = 30 gives -10. From 0.6 s on each
        // card tips over to its lean.
        clip.Tracks.push_back(Angle(card.Object(), {{0.6f, -x / 3}, {1.1f, lean, Ease::OutBack}}));
    }

    // The cloud comes from the side: an ad may lie right above the scene.
    constexpr Vec2 cloudSize{176, 96};
    // 204 - 96 / 2 = 156, so the cloud's upper edge just reaches the scene's height.
    constexpr float cloudY = FinishGameSceneHeight - cloudSize.Y / 2;
    UiParticles& rain = AddParticles(ground, {0, cloudY - 30}, Rain());
    // Added after the rain, so that it covers the drops' starting point, 30 units below its
    // middle.
    SceneObject& cloud = AddPicture(ground, "results/cloud", {0, cloudY}, cloudSize).Object();
    clip.Tracks.push_back(Drift(cloud, {{0, -90}, {0.8f, 0, Ease::OutCubic}}));
    clip.Tracks.push_back(Opacity(cloud, {{0, 0}, {0.4f, 1}}));
    // The clip is moved away here, so every track has to be in it by now.
    window.loseAnimator = scene.Add<Animator>().AddClip(std::string(FinishGameWindow::LoseClip), std::move(clip));
    PlayWhenFinished(*window.loseAnimator, rain);
}

}  // namespace EuchreGame::UI
