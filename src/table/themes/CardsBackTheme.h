// The card back that the user has chosen.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "base/Event.h"
#include "core/utilities/SceneSingleton.h"
#include "table/themes/catalogues/CardsBackDatabase.h"

namespace EuchreGame {

class CardsBackTheme : public SceneSingleton<CardsBackTheme> {
public:
    static constexpr std::string_view DataCacheKey = "cards-back-theme";

    struct Data {
        int id = 0;
    };

    explicit CardsBackTheme(std::shared_ptr<const CardsBackDatabase> database) : _database(std::move(database)) {}

    /// With the back and its index. Also raised once when the scene starts.
    static Event<Sprite, int>& OnChangeCardBack();

    /// An index outside the catalogue is ignored.
    void SetCardBack(int index);
    int GetIndex() const { return _data.id; }

    Sprite GetCardBackSprite() const { return _database->GetCardBack(_data.id); }
    const CardsBackDatabase& GetDatabase() const { return *_database; }

private:
    void OnAwake() override;
    void OnStart() override { SetCardBack(_data.id); }

    int BackCount() const { return static_cast<int>(_database->GetAllSprites().size()); }

    std::shared_ptr<const CardsBackDatabase> _database;
    Data _data;
};
BOOST_DESCRIBE_STRUCT(CardsBackTheme::Data, (), (id))

}  // namespace EuchreGame
