/*
 * Builds and feeds a small readout of frame rate, frame time and memory. Build puts the canvas,
 * the positioning and the overlay itself on one root object. From then on OnFrame adds up frames
 * until a sample is full, writes one line and starts a new sample, while the positioning moves the
 * strip once, at its start.
 */
#include "debug/profiler/ProfilerOverlay.h"

#include <algorithm>

#include "base/text/Format.h"
#include "core/utilities/screen/DeviceNotchUtility.h"
#include "core/utilities/text/ColorUtilities.h"
#include "debug/program/ProcessMemory.h"
#include "engine/app/Screen.h"
#include "engine/time/Time.h"
#include "kit/Content.h"
#include "kit/Surfaces.h"

namespace TessoraCore::DebugSystem {
namespace {

using namespace TessoraCore::Utilities::ColorUtilities;
using SafeArea::Notch::DeviceNotchUtility;

constexpr float SampleSeconds = 0.5f;
constexpr Vec2 StripSize{300, 16};

// Green from 50, yellow from 25, red below. The colour goes by the unrounded rate, so 49.8 reads
// "50 fps" in yellow.
std::string RateText(float framesPerSecond) {
    const ColorTag& tag = framesPerSecond >= 50 ? ToGreen : framesPerSecond >= 25 ? ToYellow : ToRed;
    return tag(Format("<b>{0:F0} fps</b>", framesPerSecond));
}

// Empty when the memory cannot be read; the rest of the readout is still shown.
std::string MemoryText() {
    const auto memory = ProcessMemory::Read();
    return memory ? Format("{0} MB (peak {1})", memory->ResidentMegabytes, memory->PeakMegabytes) : "";
}

}  // namespace

void ProfilerOverlay::Build(SceneObject& root) {
    root.KeepAcrossScenes();
    // One step below the system dialogs, so that they cover the strip.
    root.Add<Canvas>(CanvasSettings{.SortOrder = Kit::Layers::SystemDialogs - 1, .Units = CanvasUnits::Pixels});
    SceneObject& place = root.AddChild("Place");
    place.Box().Fill();
    // OnStart follows this handle without a check, so it has to be set here.
    root.Add<ProfilerOverlayPositioning>().rectToAdjust = place;

    auto& strip =
        Kit::AddZoom(place, Screen::Density()).AddChild("Strip").Add<Image>(Kit::Colors::Sunken, Kit::Shapes::Pill);
    strip.SetCatchesInput(false);
    strip.Box().Place({0.5f, 1}, {}, StripSize);

    Label& readout = Kit::AddText(strip.Object(), "Measuring…");
    readout.SetStyle(Kit::OneLine({.Size = 12, .Align = TextAlign::Center, .Vertical = VerticalAlign::Middle}));
    readout.Box().Fill({8, 0});
    root.Add<ProfilerOverlay>().Readout = readout;
}

void ProfilerOverlay::OnFrame() {
    ++_sample.Frames;
    // Unscaled time, so slowing or pausing the game does not distort the figures.
    _sample.Seconds += Time::UnscaledDelta();
    _sample.LongestFrame = std::max(_sample.LongestFrame, Time::UnscaledDelta());
    if (_sample.Seconds < SampleSeconds) return;

    // Frames is at least 1 here, as it was raised above. With 30 frames in 0.5 s the mean is 16.7
    // ms, shown as 60 fps.
    const float meanFrame = _sample.Seconds / static_cast<float>(_sample.Frames);
    Readout->SetText(Format("{0}   {1:F1} ms (worst {2:F0})   {3}", RateText(1 / meanFrame), meanFrame * 1000,
                            _sample.LongestFrame * 1000, MemoryText()));
    _sample = {};
}

void ProfilerOverlayPositioning::OnStart() {
    if (!DeviceNotchUtility::HasTopNotch()) return;
    UiRect& box = rectToAdjust->Box();
    // Subtracting moves the box down: from 0, a notch of 80 pixels gives -81.
    box.SetAnchoredPosition(box.AnchoredPosition() - Vec2{0, DeviceNotchUtility::TopNotchHeight() + 1});
}

}  // namespace TessoraCore::DebugSystem
