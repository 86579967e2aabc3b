// The design of the card faces that the user has chosen.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "base/Counts.h"
#include "base/Event.h"
#include "core/utilities/SceneSingleton.h"
#include "table/themes/catalogues/CardSet.h"

namespace EuchreGame {

class CardsFrontTheme : public SceneSingleton<CardsFrontTheme> {
public:
    static constexpr std::string_view DataCacheKey = "cards-front-theme";

    /// The counters are carried along as they were read.
    struct Data {
        int id = 0;
        int defaultThemeTimesClicked = 0;
        int cardTheme2TimesClicked = 0;
        int cardTheme3TimesClicked = 0;

        /// The index is checked against the catalogue at the launch, which alone knows its size.
        static bool Accepts(const FieldNote& /*note*/, std::same_as<int> auto count) { return IsSoundCount(count); }
    };

    explicit CardsFrontTheme(std::shared_ptr<const CardSetDatabase> database) : _database(std::move(database)) {}

    /// With the set and its index. Also raised once when the scene starts.
    static Event<const CardSet&, int>& OnChangeCardFront();

    /// An index outside the catalogue is ignored.
    void SetCardFront(int index);
    int GetIndex() const { return _data.id; }

    const CardSet& GetCardSet() const { return _database->GetCardSet(_data.id); }

    /// Raises the event again, for a view whose rank or suit has changed.
    void TriggerCardFontTheme() const { OnChangeCardFront().Raise(GetCardSet(), _data.id); }

private:
    void OnAwake() override;
    void OnStart() override { SetCardFront(_data.id); }

    std::shared_ptr<const CardSetDatabase> _database;
    Data _data;
};
BOOST_DESCRIBE_STRUCT(CardsFrontTheme::Data, (),
                      (id, defaultThemeTimesClicked, cardTheme2TimesClicked, cardTheme3TimesClicked))

}  // namespace EuchreGame
