// The text of "Wendrix.data", in which events wait while the client is stopped.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/group/client/Package.h"

namespace Farrowby::QueueFile {

/// Leaves out the keys.
std::string Serialize(std::span<const QueuedEvent> events);

struct Contents {
    std::vector<QueuedEvent> events;
    /// The elements that could not be sent, and have been left out.
    std::size_t droppedCount = 0;
};

/// Takes any text. An event gets the given keys unless it has a usable pair.
Contents Deserialize(std::string_view text, const EnvironmentProperties& keys);

}  // namespace Farrowby::QueueFile
