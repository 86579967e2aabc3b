/*
 * Builds one panel with the window fixers on it and checks where they put its parts, first at the
 * start on four devices, then after the screen changes under a running panel. BuildOn restarts and
 * refills the handles, so the checks read the latest panel.
 */
#include "screens/adaptation/MiddleWindowsPositionAdjuster.h"
#include "screens/adaptation/OrientationObjectActivator.h"
#include "screens/adaptation/SettingsFixers.h"
#include "support/DesktopTest.h"

namespace {

class WindowFixers : public DesktopTest {
protected:
    void BuildOn(const std::string& device) {
        UseDevice(device);
        Restart();
        OrientationManager::Create();
        SceneObject::Instantiate("Panel", [this](SceneObject& panel) {
            Middle = panel.AddChild("Middle");
            // 5 is the scene's own place, to which the window must return when no shift applies.
            Middle->Box().SetAnchoredPosition({0, 5});
            panel.Add<MiddleWindowsPositionAdjuster>().m_Content = Middle;

            PhoneOnly = panel.Add<OrientationObjectActivator>().m_PhoneObject = panel.AddChild("PhoneOnly");

            auto& fixer = panel.Add<SettingsNotchFixer>();
            fixer.m_TopBarRectTransform = panel.AddChild("Bar");
            // The bar is 60 high, so on a phone the content starts at -60, and with a notch at
            // -105, 45 lower. On both tablets it keeps its full height, at 0.
            fixer.m_TopBarRectTransform->Box().SetSize({100, 60});
            Content = fixer.m_ContentRectTransform = panel.AddChild("Content");
            Content->Box().Fill();

            Picture = panel.Add<Image>(Sprite::Load("icon"));
            panel.Add<SettingsPanelBackgroundOrientationFixer>().m_PanelBackgroundImage = Picture;
        });
        RunFrames(5);
    }

    Handle<SceneObject> Middle;
    Handle<SceneObject> PhoneOnly;
    Handle<SceneObject> Content;
    Handle<Image> Picture;
};

}  // namespace

TEST_F(WindowFixers, FitTheDeviceAtTheStart) {
    const struct {
        const char* device;
        float middle;
        bool isPortrait;
        float contentTop;
    } cases[] = {
        {"phone", 5, true, -60},
        {"phone-notch", -70, true, -105},
        {"tablet", 73, false, 0},
        {"tablet-small", 5, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        BuildOn(c.device);
        EXPECT_EQ(Middle->Box().AnchoredPosition().Y, c.middle);
        EXPECT_EQ(PhoneOnly->IsActive(), c.isPortrait);
        EXPECT_EQ(Content->Box().OffsetMax().Y, c.contentTop);
        EXPECT_TRUE(Picture->GetSprite());
    }
}

TEST_F(WindowFixers, FollowAChangeOfScreenButNeverBringThePictureBack) {
    BuildOn("tablet");
    Screen::SetShape({.Width = 800, .Height = 1280, .Dpi = 160});
    RunFrames(2);
    EXPECT_TRUE(PhoneOnly->IsActive());
    EXPECT_EQ(Middle->Box().AnchoredPosition().Y, 5) << "back where the scene put it";

    // At 320 dpi this measures 1280 by 800 in units of 1/160 inch: the screen before it, turned on
    // its side.
    Screen::SetShape({.Width = 2560, .Height = 1600, .Dpi = 320});
    RunFrames(2);
    EXPECT_FALSE(PhoneOnly->IsActive());
    EXPECT_EQ(Middle->Box().AnchoredPosition().Y, 73);
    // Being landscape again, as at the start, is not enough: the sprite dropped in the meantime
    // stays gone.
    EXPECT_FALSE(Picture->GetSprite());
}
