// Fits the settings' panel to the device.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

/// On a phone, moves the top bar and the content down from under the notch, once.
class SettingsNotchFixer final : public Component {
public:
    Handle<SceneObject> m_TopBarRectTransform;
    Handle<SceneObject> m_ContentRectTransform;

protected:
    void OnStart() override;
};

/// Takes the panel's picture away, for good, at the first change of screen that leaves a portrait table.
class SettingsPanelBackgroundOrientationFixer final : public Component {
public:
    Handle<Image> m_PanelBackgroundImage;

protected:
    void OnStart() override;

private:
    void RemovePanelBackground() const;
};
