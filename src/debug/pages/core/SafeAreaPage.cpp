/*
 * Places marker bars near the top and bottom of the screen, inset by the notch and the footer as
 * the switches choose, and lists the footer heights received from the bus. AddRect reads an edge's
 * switches at the press, so a later change leaves the existing bars where they are. All bars share
 * one canvas, which RemoveAllRects destroys together with them.
 */
#include "debug/pages/core/SafeAreaPage.h"

#include <cmath>
#include <utility>

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "core/native/Native.h"
#include "core/utilities/screen/DeviceNotchUtility.h"
#include "core/utilities/screen/SafeAreaObjectVisualizer.h"
#include "engine/app/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/SharedMessages.h"

namespace TessoraCore::DebugSystem::Pages {
namespace {

using SafeArea::Notch::DeviceNotchUtility;

constexpr int MarkerOrder = 999;
constexpr float MarkerHeight = 25;
constexpr Color MarkerColor{1, 0, 1, 1};

}  // namespace

SafeAreaPage::SafeAreaPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, Mediator::IMediator& mediator)
    : DebugMenuPage(debugSystem, refs) {
    // Takes in the remembered messages as well as new ones, so heights sent before this page
    // existed are listed too.
    Mediator::MediatorExtensions::ReadHistoryAndListen(
        mediator, this, [this](const Mediator::FooterHeightChanged& change) {
            // The time is that of receipt: a height from the history carries the moment this page
            // read it, not the moment it was sent.
            _heightHistory.push_back({change.NewHeight, Clock::LocalNow()});
        });
}

void SafeAreaPage::BuildPage() {
    AddButton("Toggle Safe Area", {this, &SafeAreaPage::ToggleSafeArea});
    AddLongText("Notch Utility", TextSource(DeviceNotchUtility::DebugString));
    AddLongText("BannerHeightProvider", [this] { return HeightLines(); });
    AddEdgeRows(_top, "Top");
    AddEdgeRows(_bottom, "Bottom");
    AddButton("Remove all Rects", {this, &SafeAreaPage::RemoveAllRects});
}

void SafeAreaPage::AddEdgeRows(Edge& edge, const std::string& name) {
    AddSwitch(Format("Include {0} Notch", name), edge.IncludesNotch);
    AddSwitch(Format("Include {0} Footer", name), edge.IncludesFooter);
    // The edge is captured by reference, so it has to be a member of the page, as _top and _bottom
    // are, and not a local.
    AddButton("Add Rect on " + ToLower(name), [this, &edge] { AddRect(edge); });
}

void SafeAreaPage::ToggleSafeArea() {
    // The exchange empties the handle as the outline is destroyed, so the next press creates a new
    // one.
    if (_objectVisualizer) return std::exchange(_objectVisualizer, nullptr)->Destroy();
    _objectVisualizer = SceneObject::Create("Safe Area Outline");
    _objectVisualizer->Add<SafeArea::SafeAreaObjectVisualizer>();
}

std::string SafeAreaPage::HeightLines() const {
    std::string lines;
    for (const auto& [pixels, time] : _heightHistory) lines += Format("Height {0} at {1:HH:mm:ss}\n", pixels, time);
    return lines;
}

void SafeAreaPage::AddRect(const Edge& edge) {
    // Uses the default ad height, not the latest one received, and drops the fraction: 150.75
    // becomes 150.
    float inset = edge.IncludesFooter ? std::trunc(TessoraCore::Utilities::Native::AdDefaultHeightInPx()) : 0;
    if (edge.IncludesNotch) {
        inset += edge.IsTop ? DeviceNotchUtility::TopNotchHeight() : DeviceNotchUtility::BottomNotchHeight();
    }
    // Created for the first bar, and again for the first one after RemoveAllRects.
    if (!_canvas) {
        _canvas = SceneObject::Create("Canvas");
        _canvas->Add<Canvas>(CanvasSettings{.SortOrder = MarkerOrder, .Units = CanvasUnits::Pixels});
    }

    auto& bar = _canvas->AddChild("Test Rect").Add<Image>(MarkerColor);
    bar.SetCatchesInput(false);
    // Anchored to the middle of its edge and moved inward. A notch of 80 and a footer of 150 give
    // an inset of 230: the top bar goes to -230, the bottom one to +230.
    bar.Box().Place({0.5f, edge.IsTop ? 1.0f : 0.0f}, {0, edge.IsTop ? -inset : inset},
                    {Screen::Size().X / 2, MarkerHeight});
}

void SafeAreaPage::RemoveAllRects() {
    if (_canvas) std::exchange(_canvas, nullptr)->Destroy();
}

}  // namespace TessoraCore::DebugSystem::Pages
