#include "debug/pages/SharingDebugMenu.h"

namespace Tessora::Modules::Sharing {

namespace {

constexpr const char* TestTitle = "Test title";
constexpr const char* TestText = "Test text to share";

}  // namespace

void SharingDebugMenu::BuildPage() {
    AddButton("Share", [this] { _shareManager.Share({}, {}, {}, {}, {}); });
    AddButton("Share WhatsApp", [this] { GetSharePlatform().Share(SharingApp::whatsapp, TestText, {}, {}); });
    AddButton("Share Facebook", [this] { GetSharePlatform().Share(SharingApp::facebook, TestText, {}, {}); });
    AddButton("Share chooser", [this] { GetSharePlatform().ShowChooser(TestTitle, TestText, {}, {}, {}, {}); });
}

// The module makes its platform at once, and keeps it as long as it lives.
ISharePlatform& SharingDebugMenu::GetSharePlatform() const {
    return *_shareManager._sharePlatform;
}

}  // namespace Tessora::Modules::Sharing
