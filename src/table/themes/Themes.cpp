/*
 * Adds the theme objects, the sounds and the theme controller under one parent. The catalogues are
 * read once and shared, so an index means the same entry to a theme and to the controller.
 */
#include "table/themes/Themes.h"

#include <utility>

#include "table/sounds/Sounds.h"
#include "table/themes/BackgroundTheme.h"
#include "table/themes/CardsBackTheme.h"
#include "table/themes/CardsFrontTheme.h"
#include "table/themes/PlayerNamesTheme.h"
#include "table/themes/catalogues/ThemeCatalogues.h"

namespace EuchreGame {

ThemeController& AddThemesAndSounds(SceneObject& parent, std::shared_ptr<Configurations> configurations) {
    const ThemeCatalogues catalogues = ThemeCatalogues::Load();
    parent.AddChild("BackgroundTheme").Add<BackgroundTheme>(catalogues.Backgrounds);
    parent.AddChild("CardsBackTheme").Add<CardsBackTheme>(catalogues.CardBacks);
    parent.AddChild("CardsFrontTheme").Add<CardsFrontTheme>(catalogues.CardSets);
    parent.AddChild("PlayerNamesTheme").Add<PlayerNamesTheme>();

    SceneObject& speaker = parent.AddChild("Sounds");
    // Sounds keeps a handle to the audio source, so the source is added first, while the arguments
    // are evaluated.
    speaker.Add<Sounds>(speaker.Add<AudioSource>(), Sounds::Clips::Load());

    return parent.AddChild("ThemeController").Add<ThemeController>(catalogues, std::move(configurations));
}

}  // namespace EuchreGame
