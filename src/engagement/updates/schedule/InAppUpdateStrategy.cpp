/*
 * Keeps the schedule of offers as two integers, the last step used and the days it came late,
 * behind functions handed in by the owner. SetupData has to run before the first TryShowPopup.
 */
#include "engagement/updates/schedule/InAppUpdateStrategy.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Tessora::Modules::InAppUpdates {
namespace {

template <class Function>
Function Required(Function function, const char* name) {
    if (!function) throw std::invalid_argument(name);
    return function;
}

}  // namespace

InAppUpdateStrategy::InAppUpdateStrategy(Getter intGetter, Setter intSetter, Checker valueExistenceChecker,
                                         Deleter intDeleter, std::vector<int> daysToShow)
    : _intGetter(Required(std::move(intGetter), "intGetter")),
      _intSetter(Required(std::move(intSetter), "intSetter")),
      _valueExistenceChecker(Required(std::move(valueExistenceChecker), "valueExistenceChecker")),
      _intDeleter(Required(std::move(intDeleter), "intDeleter")),
      _daysToShow(std::move(daysToShow)) {}

// With steps 3, 7 and 7 the due days are 3, 10 and 17. A first call on day 5 uses step 0 and
// stores a surplus of 2, so step 1 is due on day 12. If that comes on day 14, the surplus becomes
// 4 and step 2 is due on day 21.
bool InAppUpdateStrategy::TryShowPopup(int timeDiffSinceLastCheck) {
    const int used = _intGetter(AlreadyUsedIndex);
    const int surplus = _intGetter(SurplusDaysAfterPopupShown);

    std::int64_t dueDay = 0;  // the steps are remote values, of any size
    for (std::size_t step = 0; step < _daysToShow.size(); ++step) {
        dueDay += _daysToShow[step];
        // A plain comparison would turn a used index of -1 into a huge unsigned number and skip
        // every step.
        if (std::cmp_less_equal(step, used) || timeDiffSinceLastCheck < dueDay + surplus) continue;
        _intSetter(SurplusDaysAfterPopupShown, static_cast<int>(timeDiffSinceLastCheck - dueDay));
        _intSetter(AlreadyUsedIndex, used + 1);
        return true;
    }
    return false;
}

void InAppUpdateStrategy::SetupData() {
    // Only missing keys are written, which keeps the progress of earlier runs. The index needs -1,
    // as the getter's 0 would count step 0 as used.
    if (!_valueExistenceChecker(AlreadyUsedIndex)) _intSetter(AlreadyUsedIndex, -1);
    if (!_valueExistenceChecker(SurplusDaysAfterPopupShown)) _intSetter(SurplusDaysAfterPopupShown, 0);
}

void InAppUpdateStrategy::DeleteData() {
    _intDeleter(AlreadyUsedIndex);
    _intDeleter(SurplusDaysAfterPopupShown);
}

}  // namespace Tessora::Modules::InAppUpdates
