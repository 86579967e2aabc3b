/*
 * Checks that the top bar is given back when whatever covers it is destroyed without being hidden
 * first. A table pairs a way to make a cover with a way to switch it on, and one loop runs both
 * through the same steps on a fresh engine. The fixture listens for changes and keeps the last
 * verdict, so the test sees both what the bar was told and what it would hear if it asked.
 */
#include <optional>

#include "kit/Surfaces.h"
#include "screens/topbar/TopBarCovers.h"
#include "screens/windows/Window.h"
#include "screens/windows/WindowFrame.h"
#include "support/DesktopTest.h"

using namespace EuchreGame;
namespace TopBarCovers = UI::TopBarCovers;

namespace {

// Has no behaviour of its own, so it covers the bar just through the call to `Set`.
struct Picker final : Component {};

class TopBarCoversTest : public DesktopTest {
protected:
    void OnEngineStarted() override {
        DesktopTest::OnEngineStarted();
        Canvas = SceneObject::Create("Canvas");
        Canvas->Add<EuchreGameEvents>();
        Kit::MakeCanvas(*Canvas, 0);
        // Empty until the first change. An empty optional equals neither true nor false, so a bar
        // that was never told fails both checks.
        Judged.reset();
        TopBarCovers::OnChanged().Add([this] { Judged = TopBarCovers::IsCovered(); });
    }

    Handle<SceneObject> Canvas;
    /// What the bar was last told.
    std::optional<bool> Judged;
};

}  // namespace

TEST_F(TopBarCoversTest, ACoverThatIsDestroyedWithoutAWordGivesTheBarBackInTheNextFrame) {
    const struct {
        const char* holder;
        Component& (*make)(SceneObject& canvas);
        void (*cover)(Component& holder);
    } cases[] = {
        {"a window, through its cover",
         [](SceneObject& canvas) -> Component& { return UI::AddWindow<UI::Window>(canvas, UI::Backdrop::Blocking); },
         [](Component& window) { dynamic_cast<UI::Window&>(window).Show(); }},
        {"a component that sets itself",
         [](SceneObject& canvas) -> Component& { return canvas.AddChild("Picker").Add<Picker>(); },
         [](Component& picker) { TopBarCovers::Set(picker, true); }},
    };
    for (const auto& c : cases) {
        Restart();
        RunFrames();
        Component& cover = c.make(*Canvas);
        RunFor(0.3);
        c.cover(cover);
        RunFor(0.3);
        ASSERT_EQ(Judged, true) << c.holder;
        // Neither `Hide` nor `Set` with false is called, so the release has to come from the
        // destruction.
        cover.Object().Destroy();
        RunFrames(2);
        EXPECT_FALSE(TopBarCovers::IsCovered()) << c.holder;
        EXPECT_EQ(Judged, false) << c.holder;
    }
}
