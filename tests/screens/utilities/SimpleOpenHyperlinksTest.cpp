/*
 * Taps a label that holds a link and plain words, and checks which addresses reach the URL opener.
 * An opener that just notes them is installed in place of the platform's, before the component is
 * added.
 */
#include <memory>
#include <string>
#include <vector>

#include "kit/Surfaces.h"
#include "screens/utilities/SimpleOpenHyperlinks.h"
#include "support/EngineTest.h"

namespace {

struct NotingOpener final : Platform::IUrlOpener {
    void Open(std::string_view url) override { Opened.emplace_back(url); }

    std::vector<std::string> Opened;
};

using SimpleOpenHyperlinksTest = EngineTest;

}  // namespace

TEST_F(SimpleOpenHyperlinksTest, OpensOnlyTheLinkUnderTheFinger) {
    const auto opener = std::make_shared<NotingOpener>();
    Platform::Install<Platform::IUrlOpener>(opener);
    SceneObject& canvas = SceneObject::Create("Canvas");
    Kit::MakeCanvas(canvas, 0);
    Label& label = Kit::AddText(canvas, R"(<link="https://example.com/rules">The rules</link> and other words)");
    label.Box().SetSize({200, 20});
    label.Object().Add<SimpleOpenHyperlinks>();
    RunFrames();

    const Rect area = Canvas::ScreenRect(label.Object());
    // 0.7 of the width lands on the plain words and 0.1 on the link. A single entry after both
    // taps shows that the first opened nothing.
    TapAt(area.Min() + area.Size() * Vec2{0.7f, 0.5f});
    TapAt(area.Min() + area.Size() * Vec2{0.1f, 0.5f});
    EXPECT_THAT(opener->Opened, testing::ElementsAre("https://example.com/rules"));
}
