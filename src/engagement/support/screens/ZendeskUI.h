// The root of the support screens: which page is open, the way back, and the loading indicator.
#pragma once

#include <vector>

#include "core/utilities/BackButtonController.h"
#include "engine/scene/Component.h"

namespace Zendesk::UI {

class ZendeskErrorUI;
class ZendeskSupportUI;
namespace HelpCenter {
class ZendeskHelpCenterUI;
}

/// Every way out of support goes through `CloseButton`.
class ZendeskUI : public Component, public Tessora::Utilities::BackButton::IBackButtonListener {
public:
    /// Shows a page in place of the open one, which `GoBack` returns to.
    void ShowPage(SceneObject& page);
    /// From the first page, it closes support.
    void GoBack();
    virtual void CloseButton();

    void StartLoading() const { loadingIndicator->SetActive(true); }
    void FinishLoading() const { loadingIndicator->SetActive(false); }

    void OnBackButtonPressed() override;

    Handle<ZendeskSupportUI> zendeskSupportUI;
    Handle<HelpCenter::ZendeskHelpCenterUI> zendeskHelpCenterUI;
    Handle<ZendeskErrorUI> zendeskErrorUI;
    Handle<SceneObject> loadingIndicator;
    /// Hidden on the first page, where the back button does the same.
    std::vector<Handle<SceneObject>> closeButtons;

private:
    void ShowLastPage() const;

    std::vector<Handle<SceneObject>> _pages;
};

}  // namespace Zendesk::UI
