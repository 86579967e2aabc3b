#include "debug/pages/SharingDebugMenu.h"

namespace Tessora::Modules::Sharing {

namespace {

constexpr const char* TestTitle = "Test title";
constexpr const char* TestText = "Test text to share";

}  // namespace

void SharingDebugMenu::BuildPage() {
    AddButton("Share", [this] { _shareManager.Share({}, {}, {}, {}, {}); });
    // The module makes its platform at once, and keeps it as long as it lives.
    ISharePlatform& platform = *_shareManager._sharePlatform;
    AddButton("Share WhatsApp", [&platform] { platform.Share(SharingApp::whatsapp, TestText, {}, {}); });
    AddButton("Share Facebook", [&platform] { platform.Share(SharingApp::facebook, TestText, {}, {}); });
    AddButton("Share chooser", [&platform] { platform.ShowChooser(TestTitle, TestText, {}, {}, {}); });
}

}  // namespace Tessora::Modules::Sharing
