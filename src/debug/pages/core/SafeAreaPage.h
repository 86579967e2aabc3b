// A developer page that shows how much of the screen the notches and the footer banner take.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/time/DateTime.h"
#include "debug/menu/DebugMenuPage.h"
#include "framework/bus/IMediator.h"

namespace TessoraCore::DebugSystem::Pages {

class SafeAreaPage final : public DebugMenuPage {
public:
    SafeAreaPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, Mediator::IMediator& mediator);

    static constexpr std::string_view Title = "Safe Area";

private:
    struct HeightChange {
        int Pixels;
        DateTime ReceivedAt;
    };
    /// What a marker bar at that edge of the screen keeps clear of.
    struct Edge {
        bool IsTop;
        bool IncludesNotch = false;
        bool IncludesFooter = false;
    };

    void BuildPage() override;
    void AddEdgeRows(Edge& edge, const std::string& name);

    void ToggleSafeArea();
    std::string HeightLines() const;
    void AddRect(const Edge& edge);
    void RemoveAllRects();

    std::vector<HeightChange> _heightHistory;
    Edge _top{.IsTop = true};
    Edge _bottom{.IsTop = false};
    Handle<SceneObject> _canvas;
    Handle<SceneObject> _objectVisualizer;
};

}  // namespace TessoraCore::DebugSystem::Pages
