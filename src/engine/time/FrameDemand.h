// How soon the app needs its next frame, for a frame loop that slows down while the picture stands still.
#pragma once

#include <optional>

/// A demand lasts for one frame, so whatever waits renews it each time that it is looked at. For the main thread only.
namespace FrameDemand {

void Now();
void Within(double realSeconds);
/// Demands nothing while game time stands still.
void WithinGameTime(double seconds);

/// The most urgent demand since the last call.
std::optional<double> TakeSeconds();

}  // namespace FrameDemand
