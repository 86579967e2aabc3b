// Keeps a child of a canvas fitted to the safe area, and reports changes of the screen.
#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Tessora::Utilities {

class SafeAreaRectResizer final : public Component {
public:
    static Event<>& OnResolutionOrOrientationChanged();
    /// In the order of their creation. The first one watches the screen for all of them.
    static std::vector<Handle<SafeAreaRectResizer>> Resizers();

    /// When left empty, the child named "SafeArea".
    Handle<SceneObject> safeAreaTransform;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ApplySafeArea() const;
};

}  // namespace Tessora::Utilities
