// Decides on which days the player is offered an update.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/storage/PreferenceStore.h"

namespace Tessora::Modules::InAppUpdates {

class IInAppUpdateStrategy {
public:
    virtual ~IInAppUpdateStrategy() = default;

    /// Takes the whole days since the version was first seen. A true answer uses up one offer.
    virtual bool TryShowPopup(int timeDiffSinceLastCheck) = 0;
    virtual void SetupData() = 0;
    virtual void DeleteData() = 0;
};

/// One offer for each step of `daysToShow`, that many days after the offer before it.
class InAppUpdateStrategy final : public IInAppUpdateStrategy {
public:
    /// The last step that has been used.
    static constexpr std::string_view AlreadyUsedIndex = "InAppUpdates-UsedIndex";
    /// How many days late that step came, which the later ones are put off by.
    static constexpr std::string_view SurplusDaysAfterPopupShown = "InAppUpdates-SurplusDays";

    /// What each of those keys may hold: a step from none (-1) on, and days late.
    static KeyRange<int> RangeOf(std::string_view key) { return {.Min = key == AlreadyUsedIndex ? -1 : 0}; }

    /// Gives 0 for a missing key.
    using Getter = std::function<int(std::string_view key)>;
    using Setter = std::function<void(std::string_view key, int value)>;
    using Checker = std::function<bool(std::string_view key)>;
    using Deleter = std::function<void(std::string_view key)>;

    /// Throws std::invalid_argument, with its name, for an empty function.
    InAppUpdateStrategy(Getter intGetter, Setter intSetter, Checker valueExistenceChecker, Deleter intDeleter,
                        std::vector<int> daysToShow);

    bool TryShowPopup(int timeDiffSinceLastCheck) override;
    void SetupData() override;
    void DeleteData() override;

private:
    Getter _intGetter;
    Setter _intSetter;
    Checker _valueExistenceChecker;
    Deleter _intDeleter;
    std::vector<int> _daysToShow;
};

}  // namespace Tessora::Modules::InAppUpdates
