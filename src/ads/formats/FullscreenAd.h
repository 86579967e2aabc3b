// What interstitial and rewarded ads share. Above all this: a request is answered exactly once, by a refusal, by the
// ad's close, by a tap on the blocker or by the plug-in's silence, and its answer may make the next request.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ads/blocker/AdsBlocker.h"
#include "ads/formats/Vocabulary.h"
#include "base/Handle.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/tasks/TaskScope.h"

namespace Tessora::Modules::Advertisement::Types {

class FullscreenAd : public Trackable {
public:
    /// How long an ad that has opened may stay on screen before its close is taken as lost. The player watches it,
    /// so it is longer than the wait for the plug-in, and counts only while the app is in the foreground; a tap on the
    /// blocker behind it counts sooner.
    static constexpr TimeSpan OnScreenLimit = TimeSpan::FromMinutes(2);

    float ExpectedImpressionRevenue() const { return _wrapper ? _wrapper->ExpectedImpressionRevenue() : 0; }
    std::string LoadedAdapterName() const { return _wrapper ? _wrapper->LoadedAdapterName() : ""; }

protected:
    /// Never empty.
    using Answer = std::function<void(bool wasAdShown)>;

    /// How the log lines begin that tell of an answer that threw.
    struct ErrorTexts {
        std::string_view OnRefusal;
        std::string_view OnClose;
    };

    FullscreenAd(AdType type, ErrorTexts errorTexts, IMediator& mediator, UI::AdsBlocker& blocker,
                 IAdVisibilityBanManager& banManager);
    ~FullscreenAd() = default;

    /// From now on the wrapper's loads and revenue are told on the bus.
    void Follow(MediationFullscreen& wrapper, std::string adUnitId);
    void SendLoaded(const MediationFormat& source);

    /// Whether a request of either format is still waiting for its answer.
    bool IsRequestOpen() const { return _closeOrFailCallback || _blocker.IsBlocking(); }
    /// An error of the plug-in is logged, and counts as a refusal. A show that the plug-in accepts is this object's
    /// until its close, even once its request has been answered.
    bool TryShow(MediationFullscreen& wrapper);
    /// Whether the opening that the wrapper tells of now is that of this object's show.
    bool TakeOpening(const MediationFullscreen& wrapper);
    /// Whether the close that the wrapper tells of now is that of this object's show, which it ends.
    bool TakeClose(const MediationFullscreen& wrapper);
    /// Whether this object's show of the wrapper has opened and not yet closed: what the wrapper tells of meanwhile,
    /// a reward say, is that show's.
    bool IsShowOnScreen(const MediationFullscreen& wrapper) const;

    void Refuse(const Answer& answer) const;
    /// Blocks the screen, and keeps the request for `FinishRequest`, the player's tap or the plug-in's silence. Each
    /// gives the screen back. The plug-in has the shared limit to open the ad, and then the same again to close it.
    void OpenRequest(Answer answer);
    /// Hides the footer and the rectangle only while the request waits for its answer.
    void AnnounceOpening();
    /// The ad is on screen: the request gives the plug-in `OnScreenLimit` for the close.
    void NoteOpening();
    /// The ad has closed: gives the screen back, and answers unless a tap has done so.
    void FinishRequest(bool wasAdShown);
    /// Whether the request waits for its answer: once a tap or the plug-in's silence has given one, a close gives none.
    bool IsAnswerOwed() const { return static_cast<bool>(_closeOrFailCallback); }

    IMediator& _mediator;
    UI::AdsBlocker& _blocker;
    IAdVisibilityBanManager& _banManager;
    /// Null until the ads are initialized.
    MediationFullscreen* _wrapper = nullptr;

private:
    /// The plug-in tells of one close for each show that it has accepted, in turn, so a show knows its own.
    struct AcceptedShow {
        const MediationFullscreen* Wrapper = nullptr;
        /// The wrapper's count of shows that this one made.
        int Number = 0;
        /// The wrapper's count of closes that this show's close makes. A close before it is that of an earlier show,
        /// whose request was answered without it: it is late, and belongs to no request.
        int Close = 0;
        bool HasOpened = false;
    };

    void AwaitPlugin(TimeSpan limit, OutsideWait::Counts counts);
    /// Answers as a tap on the blocker does: no ad covers the game.
    void OnTapBehindTheAd();
    /// Without the blocker nothing else would take a tap once the player has closed an ad whose close the plug-in
    /// never tells of: a press that reaches the game shows that the ad has gone.
    Task<> AwaitTapOnTheGame();
    /// Answers with what the plug-in has said so far: whether the ad opened.
    void OnSilence();
    /// The one end of a request, whichever of the close, a tap or the silence comes first: the ban is lifted, the
    /// waits and the blocker go, and the request is answered. What comes after it only lifts the ban again.
    void EndRequest(bool wasAdShown, std::string_view errorText);

    const AdType _type;
    const ErrorTexts _errorTexts;
    Answer _closeOrFailCallback;
    std::optional<OutsideWait::Request<>> _pluginWait;
    bool _hasOpened = false;
    std::optional<AcceptedShow> _show;
    TaskScope _tapWatch;
};

}  // namespace Tessora::Modules::Advertisement::Types
