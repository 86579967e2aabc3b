/*
 * Loads the chosen card face design, and saves a new choice before announcing it. The event reads
 * the set through `_data.id`, so it can only follow a successful Select.
 */
#include "table/themes/CardsFrontTheme.h"

#include "base/Global.h"
#include "table/themes/StoredSelection.h"

namespace EuchreGame {

Event<const CardSet&, int>& CardsFrontTheme::OnChangeCardFront() {
    struct Changed : Event<const CardSet&, int> {};
    return Global<Changed>::Get();
}

void CardsFrontTheme::OnAwake() {
    _data = StoredSelection::Load<Data>(DataCacheKey, _database->CardSetCount());
}

void CardsFrontTheme::SetCardFront(int index) {
    if (StoredSelection::Select(DataCacheKey, _data, index, _database->CardSetCount())) TriggerCardFontTheme();
}

}  // namespace EuchreGame
