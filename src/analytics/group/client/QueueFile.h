// The text of "Wendrix.data", in which events wait while the client is stopped.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/group/client/Package.h"

namespace Farrowby::QueueFile {

/// Leaves out the keys.
std::string Serialize(std::span<const QueuedEvent> events);

/// Takes any text, and skips what could not be sent. An event gets the given keys unless it has a usable pair.
std::vector<QueuedEvent> Deserialize(std::string_view text, const EnvironmentProperties& keys);

}  // namespace Farrowby::QueueFile
