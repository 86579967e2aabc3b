// What the buttons of both panels share: a promoted app's icon over its name.
#pragma once

#include "base/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/contracts/crosspromo/GameEntry.h"

namespace Tessora::Modules::CrossPromotion::Ui {

using TessoraCore::CrossPromo::GameEntry;

/// The button of an empty entry shows nothing and reports nothing.
class AppIconButton : public Component {
public:
    Handle<Image> icon;
    Handle<Button> button;
    Handle<Label> appName;

    const GameEntry& AppData() const { return _appData; }

    void UpdateView();
    void Show() { Object().SetActive(true); }
    /// Also ends its impressions, for good.
    void Hide();

protected:
    /// From now on, each opening of the panel reports an impression and refreshes the view.
    void Present(GameEntry entry, Event<>& onPanelOpen);

    virtual void ReportImpression() const = 0;
    virtual void OnClick() = 0;

private:
    void DispatchImpression();

    GameEntry _appData;
    bool _reportsImpressions = true;
};

/// Gives a button's object its control and its name, and `iconHolder` the icon.
void AddAppIconParts(AppIconButton& app, SceneObject& iconHolder);

}  // namespace Tessora::Modules::CrossPromotion::Ui
