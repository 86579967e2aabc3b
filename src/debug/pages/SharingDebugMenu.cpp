#include "debug/pages/SharingDebugMenu.h"

#include "core/utilities/ReflectionExtensions.h"

namespace Tessora::Modules::Sharing {

using TessoraCore::Utilities::Extensions::ReflectionExtensions::GetReflectedField;

namespace {

constexpr const char* TestTitle = "Test title";
constexpr const char* TestText = "Test text to share";

}  // namespace

void SharingDebugMenu::BuildPage() {
    AddButton("Share", [this] { _shareManager.Share({}, {}, {}, {}, {}); });
    AddButton("Share WhatsApp", [this] { GetSharePlatform().Share(SharingApp::whatsapp, TestText, {}, {}); });
    AddButton("Share Facebook", [this] { GetSharePlatform().Share(SharingApp::facebook, TestText, {}, {}); });
    AddButton("Share chooser", [this] { GetSharePlatform().ShowChooser(TestTitle, TestText, {}, {}, {}); });
}

ISharePlatform& SharingDebugMenu::GetSharePlatform() const {
    return *GetReflectedField<ISharePlatform*>(_shareManager, "_sharePlatform");
}

}  // namespace Tessora::Modules::Sharing
