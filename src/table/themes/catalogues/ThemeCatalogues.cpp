/*
 * Parses three JSON resources into the catalogues. Each is held by a shared pointer to const, so
 * its users share one copy and cannot change it.
 */
#include "table/themes/catalogues/ThemeCatalogues.h"

#include <string_view>

#include "base/json/Serialization.h"
#include "engine/resources/Resources.h"

namespace EuchreGame {

namespace {

// The path must name a file of the matching type, as nothing but the caller ties the two together.
template <class Catalogue>
std::shared_ptr<const Catalogue> Read(std::string_view path) {
    return std::make_shared<Catalogue>(FromJson<Catalogue>(Resources::LoadJson(path)));
}

}  // namespace

ThemeCatalogues ThemeCatalogues::Load() {
    return {.Backgrounds = Read<BackgroundDatabase>("themes/backgrounds.json"),
            .CardBacks = Read<CardsBackDatabase>("themes/card-backs.json"),
            .CardSets = Read<CardSetDatabase>("themes/card-sets.json")};
}

}  // namespace EuchreGame
