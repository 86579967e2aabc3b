// Holds the app in the init scene until the services that the shell needs exist, and then loads the shell.
#pragma once

#include "base/Handle.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Component.h"

namespace TessoraCore::Initialization {

class NextSceneLoader : public Component {
public:
    /// On an inactive object, which is activated only when the core configuration asks for it.
    Handle<Camera> _camera;

private:
    void OnStart() override;
    Task<> LoadNextScene();
};

}  // namespace TessoraCore::Initialization
