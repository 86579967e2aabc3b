// A plain list of every stored figure, those that the statistics page leaves out included.
#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "screens/windows/Window.h"

namespace EuchreGame::UI {

class StatisticsWindow final : public Window {
public:
    /// `parent` is in the kit's units.
    static StatisticsWindow& AddTo(SceneObject& parent);

private:
    void OnShow() override;

    /// In the order of the window's table of figures.
    std::vector<Handle<Label>> _values;
};

}  // namespace EuchreGame::UI
