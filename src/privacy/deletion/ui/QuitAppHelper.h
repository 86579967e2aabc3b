// The scene that is left after a deletion. Its one button quits the app.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace Tessora::Modules::DeleteAccount {

class QuitAppHelper final : public Component {
public:
    /// The scene is there before the wipe, which may still fail, so it claims nothing until this is called.
    void ShowAccountDeleted();

    Handle<Button> quitAppButton;
    Handle<Label> title;
    Handle<Label> message;

private:
    void OnStart() override;
};

void BuildQuitScene();

}  // namespace Tessora::Modules::DeleteAccount
