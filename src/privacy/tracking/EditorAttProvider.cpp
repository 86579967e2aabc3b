/*
 * Stands in for the system prompt with a popup and keeps a record in the data cache. `Initialize`
 * loads that record, `ShowAttPopup` opens the popup while no record exists, and a click on either
 * button ends in `OnPopupClosed`, which reports the answer and saves the record.
 */
#include "privacy/tracking/EditorAttProvider.h"

#include "core/native/Native.h"
#include "core/storage/DataCache.h"
#include "engine/scene/Scenes.h"

namespace Tessora::Modules::ATT::Providers {

using TessoraCore::Utilities::Native;

bool EditorAttProvider::DoesHandleAtt() const {
    return Native::IsEditor() && Native::IsIos();
}

bool EditorAttProvider::IsAttAccepted() const {
    return DataCache::HasData(PrefsKey);
}

void EditorAttProvider::Initialize() {
    _data = DataCache::LoadData<Data>(PrefsKey).value_or(Data());
}

bool EditorAttProvider::ShowAttPopup() {
    if (IsAttAccepted()) return false;
    auto& popup = SceneObject::Instantiate(std::string(EditorAttPopupPath), Scenes::FindTemplate(EditorAttPopupPath));
    // A scene change while the question is open must not take the popup away, or no answer would
    // be raised.
    popup.KeepAcrossScenes();
    _editorAttPopupView = popup.Get<EditorAttPopupView>();
    _editorAttPopupView->OnAllowTracking.Add(this, [this] { OnPopupClosed(true); });
    _editorAttPopupView->OnDenyTracking.Add(this, [this] { OnPopupClosed(false); });
    return true;
}

void EditorAttProvider::OnPopupClosed(bool attAccepted) {
    _editorAttPopupView->OnAllowTracking.Clear();
    _editorAttPopupView->OnDenyTracking.Clear();
    // Listeners run before the record is saved, so the answer reaches them only through the
    // argument.
    OnAttPopupClosed.Raise(attAccepted);
    _data.WasAttShown = true;
    DataCache::SaveData(PrefsKey, _data);
    _editorAttPopupView->Object().Destroy();
}

}  // namespace Tessora::Modules::ATT::Providers
