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

/// One element of the text that `Serialize` writes, and the text from such elements, in their order: a queue that
/// keeps each event's element writes the file without serializing it again.
std::string SerializeElement(const QueuedEvent& event);
std::string JoinElements(std::span<const std::string_view> elements);

struct Contents {
    std::vector<QueuedEvent> events;
    /// The elements that could not be sent, and have been left out.
    std::size_t droppedCount = 0;
    /// The text is not one array and nothing more: the events are those of the elements that could be read whole.
    bool isDamaged = false;
};

/// Takes any text. An event gets the given keys unless it has a usable pair. Where the text around the elements is
/// damaged (cut short, a brace too many or too few, garbage between them), every element that is whole is still read.
Contents Deserialize(std::string_view text, const EnvironmentProperties& keys);

}  // namespace Farrowby::QueueFile
