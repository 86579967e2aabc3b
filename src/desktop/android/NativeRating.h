// Stands in for the rating plug-in: the app's five-star dialog, and the store's review flow.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "desktop/Device.h"

namespace Desktop {

class NativeRating {
public:
    static constexpr std::string_view Section = "NativeRating";

    struct Behaviour {
        bool HasStore = true;
        /// Any other than 0 fails the review flow.
        int ReviewErrorCode = 0;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (HasStore, ReviewErrorCode), (), ())
    };

    NativeRating(const Device& device, Behaviour behaviour);

private:
    using Object = const Platform::JavaObject&;
    using Text = const std::string&;

    void ShowRatingDialog(Object activity, Text title, Text message, Text positive, Text negative, Text neutral,
                          Object listener);
    void LaunchReviewFlow(Object activity, Object listener) const;
    void ShowReviewDialog(Object listener) const;

    std::function<void()> Answering(Object listener, const char* callback) const;

    const Device& _device;
    const Behaviour _behaviour;
    std::atomic<DialogQueue::Ticket> _ratingDialog = 0;
};

}  // namespace Desktop
