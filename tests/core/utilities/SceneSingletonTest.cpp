/*
 * Follows singletons through creation, duplicates, scene changes, destruction and quitting. Dealer
 * is the kind that must be placed and may ask to be kept, Janitor the kind that is found or made
 * on demand. Destruction takes effect as frames run, so the tests run frames before they look at
 * the result.
 */
#include "core/utilities/PreloadedAssetSingleton.h"
#include "core/utilities/SceneSingleton.h"
#include "engine/scene/Stage.h"
#include "support/EngineTest.h"

namespace {

struct Dealer : SceneSingleton<Dealer> {
    explicit Dealer(bool isKept = false) { DontDestroyOnSceneLoad = isKept; }

    void OnAwake() override { ++Awakenings; }
    // A throw here must not stop the singleton from giving up its place.
    void OnDestruction() override {
        if (FailsToLeave) throw std::runtime_error("boom");
    }

    int Awakenings = 0;
    bool FailsToLeave = false;
};

struct Janitor : PersistentSceneSingleton<Janitor> {
    void OnAwake() override { ++Awakenings; }

    int Awakenings = 0;
};

using SceneSingletonTest = EngineTest;

TEST_F(SceneSingletonTest, TheFirstOneStaysUntilItIsDestroyed) {
    Dealer& first = SceneObject::Create("First").Add<Dealer>();
    // A handle turns false once its object is gone, where a reference would dangle.
    const Handle<SceneObject> second = SceneObject::Create("Second");
    // The duplicate is never awakened, and its whole object is gone after the next frames.
    EXPECT_EQ(second->Add<Dealer>().Awakenings, 0);
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Dealer::Instance(), &first);
    EXPECT_EQ(first.Awakenings, 1);

    first.FailsToLeave = true;
    first.Object().Destroy();
    RunFrames();
    EXPECT_THAT(TakeUncaught(), testing::SizeIs(1));
    EXPECT_FALSE(Dealer::Instance());
    EXPECT_EQ(SceneObject::Create("Third").Add<Dealer>().Awakenings, 1);
}

TEST_F(SceneSingletonTest, AKeptOneLeavesItsParentAndOutlivesTheScene) {
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    // The parent dies with the scene, so the child survives only by having left it.
    parent->AddChild("Dealer").Add<Dealer>(true);
    Stage::Current().UnloadScene();
    EXPECT_FALSE(parent);
    EXPECT_TRUE(Dealer::Instance());
}

TEST_F(SceneSingletonTest, APersistentOneIsFoundOrCreatedUntilTheAppQuits) {
    Janitor& placed = SceneObject::Create("Placed").Add<Janitor>();
    // This accessor doesn't search, so it stays empty until Instance has found the placed one.
    EXPECT_FALSE(Janitor::UnsafeInstance());
    EXPECT_EQ(Janitor::Instance(), &placed);
    Stage::Current().UnloadScene();
    EXPECT_EQ(Janitor::Instance()->Awakenings, 1);

    Janitor::Instance()->Object().Destroy();
    RunFrames();
    EXPECT_THAT(Janitor::Instance()->Object().Name(), testing::EndsWith(".Janitor"));

    Application::Events().Quitting.Raise();
    // The living instance can still be reached after quitting; once destroyed, it is not replaced.
    Janitor::Instance()->Object().Destroy();
    RunFrames();
    EXPECT_FALSE(Janitor::Instance());
}

TEST_F(SceneSingletonTest, TheFirstAssetEnabledIsTheInstance) {
    struct Palette : PreloadedAssetSingleton<Palette> {
    } first, second;
    first.OnEnable();
    second.OnEnable();
    EXPECT_EQ(Palette::Instance(), &first);
}

}  // namespace
