/*
 * Holds the chosen card back as one index over all the backs together. An accepted choice is saved
 * first, then raised with the sprite found under it.
 */
#include "table/themes/CardsBackTheme.h"

#include "base/Global.h"
#include "table/themes/StoredSelection.h"

namespace EuchreGame {

Event<Sprite, int>& CardsBackTheme::OnChangeCardBack() {
    struct Changed : Event<Sprite, int> {};
    return Global<Changed>::Get();
}

void CardsBackTheme::OnAwake() {
    _data = StoredSelection::Load<Data>(DataCacheKey, BackCount());
}

void CardsBackTheme::SetCardBack(int index) {
    if (!StoredSelection::Select(DataCacheKey, _data, index, BackCount())) return;
    OnChangeCardBack().Raise(GetCardBackSprite(), index);
}

}  // namespace EuchreGame
