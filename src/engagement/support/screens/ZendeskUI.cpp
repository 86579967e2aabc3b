/*
 * Keeps the open pages as a stack whose last entry is the visible one. ShowPage adds to it, GoBack
 * takes the last one off, and CloseButton empties it and ends the listening for the back button
 * that ShowPage began.
 */
#include "engagement/support/screens/ZendeskUI.h"

#include "engagement/support/screens/ZendeskErrorUI.h"

namespace Zendesk::UI {

using Tessora::Utilities::BackButton::BackButtonController;

void ZendeskUI::ShowPage(SceneObject& page) {
    if (!_pages.empty()) _pages.back()->SetActive(false);
    // A page that is already open moves to the end instead of standing there twice: with A and B
    // open, showing A gives B, A.
    std::erase(_pages, &page);
    _pages.emplace_back(page);
    ShowLastPage();
    BackButtonController::Instance().Register(*this);
}

void ZendeskUI::GoBack() {
    // Also covers an empty stack, on which back() must not be called.
    if (_pages.size() <= 1) return CloseButton();
    _pages.back()->SetActive(false);
    _pages.pop_back();
    ShowLastPage();
}

void ZendeskUI::CloseButton() {
    for (const Handle<SceneObject>& page : _pages) page->SetActive(false);
    _pages.clear();
    zendeskErrorUI->Hide();
    FinishLoading();
    BackButtonController::Instance().Unregister(*this);
}

void ZendeskUI::OnBackButtonPressed() {
    // With an error on screen, the back button leaves support instead of going back one page.
    zendeskErrorUI->IsShown() ? CloseButton() : GoBack();
}

void ZendeskUI::ShowLastPage() const {
    zendeskErrorUI->Hide();
    FinishLoading();
    for (const Handle<SceneObject>& button : closeButtons) button->SetActive(_pages.size() > 1);
    _pages.back()->SetActive(true);
}

}  // namespace Zendesk::UI
