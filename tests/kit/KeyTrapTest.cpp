/*
 * Opens two canvases with a key trap each, the front one first, and checks that typing and Back go
 * to the front one until it is inactive.
 */
#include "kit/KeyTrap.h"
#include "kit/Surfaces.h"
#include "support/EngineTest.h"

using namespace Kit;

namespace {

using KeyTraps = EngineTest;

TEST_F(KeyTraps, TheFrontMostDialogHasTheKeyboardWhicheverOpenedFirst) {
    std::vector<std::string> backs;
    const auto open = [&backs](const std::string& name, int layer) -> SceneObject& {
        SceneObject& root = MakeCanvas(SceneObject::Create(name), layer).Object();
        // The name is copied, since the callback outlives this call.
        root.Add<KeyTrap>([&backs, name] { backs.push_back(name); });
        return root;
    };
    SceneObject& front = open("Front", Layers::SystemDialogs);
    TextInput& field = AddTextField(AddPanel(front), "Name");
    field.BeginEdit();
    open("Behind", Layers::ServicePages);
    RunFrames();
    Type("Ann");
    EXPECT_EQ(field.Text(), "Ann");

    PressKey(Key::Back);  // ends the edit
    PressKey(Key::Back);
    front.SetActive(false);
    RunFrames();
    // With the front canvas inactive, this press reaches the other trap.
    PressKey(Key::Back);
    EXPECT_THAT(backs, testing::ElementsAre("Front", "Behind"));
}

}  // namespace
