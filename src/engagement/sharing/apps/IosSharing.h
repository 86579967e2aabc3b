// The sharing plug-in's functions on iOS, a class for each social app.
#pragma once

#include <string>
#include <utility>

#include "base/Event.h"
#include "base/Global.h"
#include "platform/ISocialPosts.h"
#include "platform/Platform.h"

namespace Tessora::Modules::NativeSharing::iOS {

// The three handlers share one type and callers fill them by position, as in `{onSuccess,
// onCancel, onFailure}`. Changing the order of the fields would still compile, but would report
// one outcome as another.
struct PostCallbacks {
    Handler<> OnSuccess;
    Handler<> OnCancel;
    Handler<> OnFailure;
};

/// For an app that tells how a post has ended: to the events, and to the callbacks of the latest post.
template <Platform::SocialApp App>
class ReportingSharing {
public:
    static Event<>& OnPostSuccessful() { return Global<State>::Get().Successful; }
    static Event<>& OnPostCanceled() { return Global<State>::Get().Canceled; }
    static Event<>& OnPostFailed() { return Global<State>::Get().Failed; }

    /// Starts to listen to the plug-in. Posting does so too.
    static void Initialize() { Platform::Get<Platform::ISocialPosts>().Listen(App, OnOutcome); }

protected:
    // Listening comes first and the callbacks are stored before the post goes out, so an outcome
    // that arrives at once finds both in place. A post without callbacks stores empty ones, which
    // keeps it from reporting to those of an earlier post.
    static void Post(const Platform::SocialPost& post, PostCallbacks callbacks = {}) {
        Initialize();
        Global<State>::Get().Pending = std::move(callbacks);
        Platform::Get<Platform::ISocialPosts>().Post(App, post);
    }

private:
    // Nested in the template, so each `App` has a `State` of its own: a Twitter outcome cannot
    // raise Instagram's events or use up its callbacks.
    struct State {
        Event<> Successful;
        Event<> Canceled;
        Event<> Failed;
        PostCallbacks Pending;
    };

    static void OnOutcome(Platform::PostOutcome outcome) {
        // Takes the callbacks out before anyone is told. A handler may therefore start a new post
        // from inside its call without its fresh callbacks being cleared afterwards, and a
        // repeated outcome does not reach the old ones twice.
        const PostCallbacks pending = std::exchange(Global<State>::Get().Pending, {});
        switch (outcome) {
            case Platform::PostOutcome::Successful: return Tell(OnPostSuccessful(), pending.OnSuccess);
            case Platform::PostOutcome::Canceled: return Tell(OnPostCanceled(), pending.OnCancel);
            case Platform::PostOutcome::Failed: return Tell(OnPostFailed(), pending.OnFailure);
        }
    }

    // Subscribers of the event hear before the post's own callback does.
    static void Tell(const Event<>& event, const Handler<>& callback) {
        event.Raise();
        callback();
    }
};

class InstagramSharing : public ReportingSharing<Platform::SocialApp::Instagram> {
public:
    static void ShareImage(const std::string& imagePath, const std::string& message) {
        Post({.Text = message, .ImagePath = imagePath});
    }
};

class TwitterSharing : public ReportingSharing<Platform::SocialApp::Twitter> {
public:
    static void ShareMessage(const std::string& message, PostCallbacks callbacks) {
        Post({.Text = message}, std::move(callbacks));
    }
    // Expects the picture itself as Base64 text, unlike the other apps here, which take a path.
    static void ShareImage(const std::string& imageBase64, const std::string& message) {
        Post({.Text = message, .ImageBase64 = imageBase64});
    }
    static void ShareGif(const std::string& message, const std::string& giffUrl, PostCallbacks callbacks) {
        Post({.Text = message, .GifUrl = giffUrl}, std::move(callbacks));
    }
};

class WhatsAppSharing : public ReportingSharing<Platform::SocialApp::WhatsApp> {
public:
    static void ShareMessage(const std::string& message, PostCallbacks callbacks) {
        Post({.Text = message}, std::move(callbacks));
    }
    static void ShareImage(const std::string& imagePath) { Post({.ImagePath = imagePath}); }
};

// Stands outside `ReportingSharing`: it neither listens nor takes callbacks, so a Messenger post
// has no outcome to wait for.
class MessengerSharing {
public:
    static void ShareMessage(const std::string& textToShare) {
        Platform::Get<Platform::ISocialPosts>().Post(Platform::SocialApp::Messenger, {.Text = textToShare});
    }
};

}  // namespace Tessora::Modules::NativeSharing::iOS
