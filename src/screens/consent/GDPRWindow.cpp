/*
 * Uncovers the consent panel at the start, sets the time scale to 1, and hides the panel once the
 * awaited gate opens.
 */
#include "screens/consent/GDPRWindow.h"

#include "core/utilities/TessoraCommons.h"
#include "engine/time/Time.h"

namespace EuchreGame::UI {

void GDPRWindow::OnStart() {
    foreground->SetActive(false);
    Time::SetScale(1);
    StartTask(HidePanelAtTheGate());
}

Task<> GDPRWindow::HidePanelAtTheGate() {
    co_await Tessora::Utilities::TessoraCommons::CanProceedToGameplay();
    consentPanel->Object().SetActive(false);
}

}  // namespace EuchreGame::UI
