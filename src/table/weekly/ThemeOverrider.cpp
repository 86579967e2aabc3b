/*
 * Makes the two theme popups at start-up and keeps their handles in one global object. The
 * accessors return references to those handles, which is how the start-up step fills them.
 */
#include "table/weekly/ThemeOverrider.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "base/Global.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"

namespace EuchreGame::ThemeOverrider {

namespace {

constexpr int WeeksInYear = 52;

struct Popups {
    Handle<DynamicChangePopup> Chooser;
    Handle<WeeklyChangePopup> Offer;
};

template <class Kind>
Kind& MakePopup(std::string_view path) {
    const ObjectTemplate build = Scenes::FindTemplate(path);
    if (!build) throw std::invalid_argument(fmt::format("There is no template \"{}\".", path));
    SceneObject& object = SceneObject::Instantiate(std::string(path), build);
    // The handles are kept for the whole run, so the popup must survive a change of scene.
    object.KeepAcrossScenes();
    auto& popup = object.Get<Kind>();
    // Comes last, as it uses the parts that the template has put in place.
    popup.Initialise();
    return popup;
}

}  // namespace

void InitialiseWeeklyEvents() {
    DynamicChangeController() = MakePopup<DynamicChangePopup>(DynamicPopupTemplate);
    WeeklyChangeController() = MakePopup<WeeklyChangePopup>(WeeklyPopupTemplate);
}

Handle<DynamicChangePopup>& DynamicChangeController() {
    return Global<Popups>::Get().Chooser;
}

Handle<WeeklyChangePopup>& WeeklyChangeController() {
    return Global<Popups>::Get().Offer;
}

int GetWeekNumberOfYear(DateTime date) {
    const int week = date.WeekOfYear();
    // Week 52 stays 52, and 53 becomes 1.
    return week > WeeksInYear ? 1 : week;
}

int GetCurrentWeekIndex() {
    return GetWeekNumberOfYear(Clock::LocalNow());
}

}  // namespace EuchreGame::ThemeOverrider
