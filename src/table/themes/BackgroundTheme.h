// The table background that the user has chosen.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "base/Counts.h"
#include "base/Event.h"
#include "core/utilities/SceneSingleton.h"
#include "table/themes/catalogues/BackgroundDatabase.h"

namespace EuchreGame {

class BackgroundTheme : public SceneSingleton<BackgroundTheme> {
public:
    static constexpr std::string_view DataCacheKey = "background-theme";

    /// The counters are carried along as they were read.
    struct Data {
        int id = 0;
        int TimesClicked_DefaultBackground = 0;
        int TimesClicked_BlueBackground = 0;
        int TimesClicked_GreenBackground = 0;
        int TimesClicked_PurpleBackground = 0;
        int TimesClicked_RedBackground = 0;

        /// The index is checked against the catalogue at the launch, which alone knows its size.
        static bool Accepts(const FieldNote& /*note*/, std::same_as<int> auto count) { return IsSoundCount(count); }
    };

    explicit BackgroundTheme(std::shared_ptr<const BackgroundDatabase> database) : _database(std::move(database)) {}

    /// With the background, the top bar's strip and the index. Also raised once when the scene starts.
    static Event<Sprite, Sprite, int>& OnChangeBackground();

    /// An index outside the catalogue is ignored.
    void SetBackground(int index);
    int GetIndex() const { return _data.id; }

    Sprite GetBackgroundSprite() const { return _database->GetBackgroundSprite(_data.id); }
    Sprite GetTopBarBackgroundSprite() const { return _database->GetTopHudBackgroundSprite(_data.id); }
    Sprite GetBackgroundSpriteThumbnail() const { return _database->GetBackgroundSpriteThumbnail(_data.id); }

private:
    void OnAwake() override;
    void OnStart() override { SetBackground(_data.id); }

    std::shared_ptr<const BackgroundDatabase> _database;
    Data _data;
};
BOOST_DESCRIBE_STRUCT(BackgroundTheme::Data, (),
                      (id, TimesClicked_DefaultBackground, TimesClicked_BlueBackground, TimesClicked_GreenBackground,
                       TimesClicked_PurpleBackground, TimesClicked_RedBackground))

}  // namespace EuchreGame
