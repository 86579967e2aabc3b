// Of an object's portrait and landscape variants, shows the one that suits the table.
#pragma once

#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/OrientationManager.h"
#include "engine/scene/Component.h"

class OrientationObjectActivator final : public Component {
public:
    /// Either may be empty.
    Handle<SceneObject> m_PhoneObject;
    Handle<SceneObject> m_TabletObject;

protected:
    void OnCreate() override {
        Apply();
        OrientationManager::OnScreenChanged().Add(this, &OrientationObjectActivator::Apply);
    }

private:
    void Apply() const {
        if (m_PhoneObject) m_PhoneObject->SetActive(DeviceData::IsPortrait());
        if (m_TabletObject) m_TabletObject->SetActive(!DeviceData::IsPortrait());
    }
};
