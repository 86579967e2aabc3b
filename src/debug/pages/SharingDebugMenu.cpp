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
    // The look-up has logged a member that it does not find. The platform lives as long as the module.
    ISharePlatform* platform = GetReflectedField<ISharePlatform*>(_shareManager, "_sharePlatform");
    if (!platform) {
        AddText("Share platform", "not found");
        return;
    }
    AddButton("Share WhatsApp", [platform] { platform->Share(SharingApp::whatsapp, TestText, {}, {}); });
    AddButton("Share Facebook", [platform] { platform->Share(SharingApp::facebook, TestText, {}, {}); });
    AddButton("Share chooser", [platform] { platform->ShowChooser(TestTitle, TestText, {}, {}, {}); });
}

}  // namespace Tessora::Modules::Sharing
