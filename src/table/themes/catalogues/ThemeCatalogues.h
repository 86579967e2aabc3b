// The three catalogues, as the themes and their pickers share them.
#pragma once

#include <memory>

#include "table/themes/catalogues/BackgroundDatabase.h"
#include "table/themes/catalogues/CardSet.h"
#include "table/themes/catalogues/CardsBackDatabase.h"

namespace EuchreGame {

struct ThemeCatalogues {
    /// Reads the shipped ones.
    static ThemeCatalogues Load();

    std::shared_ptr<const BackgroundDatabase> Backgrounds;
    std::shared_ptr<const CardsBackDatabase> CardBacks;
    std::shared_ptr<const CardSetDatabase> CardSets;
};

}  // namespace EuchreGame
