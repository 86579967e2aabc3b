/*
 * Reads the layout from JSON into a default `TableLayout` and returns it by value.
 */
#include "table/scene/TableLayout.h"

#include "base/json/Serialization.h"
#include "engine/resources/Resources.h"

namespace EuchreGame {

TableLayout TableLayout::Load() {
    TableLayout layout;
    FromJson(Resources::LoadJson("table/layout.json"), layout);
    return layout;
}

}  // namespace EuchreGame
