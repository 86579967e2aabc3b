/*
 * Takes the stored background index when the object awakes, and saves each accepted choice before
 * telling the listeners.
 */
#include "table/themes/BackgroundTheme.h"

#include "base/Global.h"
#include "table/themes/StoredSelection.h"

namespace EuchreGame {

Event<Sprite, Sprite, int>& BackgroundTheme::OnChangeBackground() {
    // The local type gives this event a global instance of its own, shared with no other event of
    // the same signature.
    struct Changed : Event<Sprite, Sprite, int> {};
    return Global<Changed>::Get();
}

void BackgroundTheme::OnAwake() {
    _data = StoredSelection::Load<Data>(DataCacheKey, _database->GetSpritesCount());
}

void BackgroundTheme::SetBackground(int index) {
    // Select must come first: both sprites are looked up by the id that it sets.
    if (!StoredSelection::Select(DataCacheKey, _data, index, _database->GetSpritesCount())) return;
    OnChangeBackground().Raise(GetBackgroundSprite(), GetTopBarBackgroundSprite(), index);
}

}  // namespace EuchreGame
