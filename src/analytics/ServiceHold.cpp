/*
 * Queues deliveries until the hold opens, then runs them directly.
 */
#include "analytics/ServiceHold.h"

#include <exception>
#include <utility>

#include "base/Log.h"

namespace TessoraCore::Analytics {

void ServiceHold::Run(std::function<void()> delivery) {
    if (_isOpen) return delivery();
    _held.push_back(std::move(delivery));
}

void ServiceHold::Open() {
    if (_isOpen) return;
    // Uses an index and rereads the size, since a push_back during a delivery may move the
    // elements.
    for (std::size_t next = 0; next < _held.size(); ++next) {
        const std::function<void()> delivery = std::move(_held[next]);  // a delivery may add to the list
        try {
            delivery();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    _held.clear();
    // Set last, so that deliveries made during the loop queue up instead of overtaking older ones.
    _isOpen = true;
}

}  // namespace TessoraCore::Analytics
