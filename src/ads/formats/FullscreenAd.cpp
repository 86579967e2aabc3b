#include "ads/formats/FullscreenAd.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "framework/contracts/ads/AdMessages.h"
#include "framework/contracts/ads/VisibilityBanExtensions.h"
#include "kit/Theme.h"

namespace Tessora::Modules::Advertisement::Types {

using namespace TessoraCore::Ads;
using namespace TessoraCore::Ads::Visibility;

namespace {

void CallLogged(const std::function<void(bool)>& answer, bool wasAdShown, std::string_view errorText) {
    try {
        answer(wasAdShown);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", errorText, error.what());
    }
}

/// Whether the front-most thing at that point is the game's, behind the layer of the full-screen ads.
bool ReachesTheGame(Vec2 point) {
    for (SceneObject* object = HitTest(point); object; object = object->Parent()) {
        if (const Canvas* canvas = object->Find<Canvas>()) {
            return canvas->Root().Settings().SortOrder < Kit::Layers::FullScreenAds;
        }
    }
    return true;  // the table, or nothing at all
}

}  // namespace

FullscreenAd::FullscreenAd(AdType type, ErrorTexts errorTexts, IMediator& mediator, UI::AdsBlocker& blocker,
                           IAdVisibilityBanManager& banManager)
    : _mediator(mediator), _blocker(blocker), _banManager(banManager), _type(type), _errorTexts(errorTexts) {}

void FullscreenAd::Follow(MediationFullscreen& wrapper, std::string adUnitId) {
    _wrapper = &wrapper;
    wrapper.OnAdLoaded.Add(this, [this] { SendLoaded(*_wrapper); });
    wrapper.OnPaidEvent.Add(this, [this, unit = std::move(adUnitId)](std::int64_t micros, const std::string& currency,
                                                                     const std::string& adapter) {
        _mediator.Send(AdPaid(_type, micros, adapter, unit, currency));
    });
}

void FullscreenAd::SendLoaded(const MediationFormat& source) {
    _mediator.Send(AdLoaded{_type, source.LoadedAdapterName(), source.LoadedCreativeId()});
}

bool FullscreenAd::TryShow(MediationFullscreen& wrapper) {
    try {
        if (!wrapper.Show()) return false;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
    // Its close comes after those that the earlier shows still owe.
    _show = AcceptedShow{.Wrapper = &wrapper, .Number = wrapper.ShowCount(), .Close = wrapper.ShowCount()};
    return true;
}

bool FullscreenAd::TakeOpening(const MediationFullscreen& wrapper) {
    if (!_show || _show->Wrapper != &wrapper) return false;
    // One ad is on screen at a time, the latest that the plug-in accepted: the earlier ones are gone, and a close that
    // the plug-in lost is owed no more.
    if (_show->Number != wrapper.ShowCount()) {
        _show.reset();
        return false;
    }
    _show->Close = wrapper.CloseCount() + 1;
    _show->HasOpened = true;
    return true;
}

bool FullscreenAd::IsShowOnScreen(const MediationFullscreen& wrapper) const {
    return _show && _show->Wrapper == &wrapper && _show->HasOpened;
}

bool FullscreenAd::TakeClose(const MediationFullscreen& wrapper) {
    if (!_show || _show->Wrapper != &wrapper || wrapper.CloseCount() < _show->Close) return false;
    _show.reset();
    return true;
}

void FullscreenAd::Refuse(const Answer& answer) const {
    CallLogged(answer, false, _errorTexts.OnRefusal);
}

void FullscreenAd::OpenRequest(Answer answer) {
    _closeOrFailCallback = std::move(answer);
    _hasOpened = false;
    AwaitPlugin(OutsideWait::Limit, OutsideWait::Counts::AllTime);
    _blocker.ShowBlocker(Handler<>(this, &FullscreenAd::OnTapBehindTheAd));
}

void FullscreenAd::OnTapBehindTheAd() {
    // A tap that counts shows that no ad covers the game, whether or not its close is ever reported.
    EndRequest(false, _errorTexts.OnRefusal);
}

Task<> FullscreenAd::AwaitTapOnTheGame() {
    const auto isOnTheGame = [](const InputEvent& event) {
        return event.What == InputEvent::Kind::Press && ReachesTheGame(event.Position);
    };
    do {
        co_await NextFrame();
    } while (!std::ranges::any_of(Input::Events(), isOnTheGame));
    OnTapBehindTheAd();
}

void FullscreenAd::AnnounceOpening() {
    // Once a tap has answered, only the close would lift the ban, and an ad this late may never report it.
    if (_closeOrFailCallback) BanFooterAndMrec(_banManager, FullscreenAdVisibilityBan);
    NoteOpening();
    _mediator.Send(AdOpened{_type});
}

void FullscreenAd::NoteOpening() {
    // The close has its time from the first opening: a plug-in that keeps telling of openings gets no more.
    if (!_closeOrFailCallback || std::exchange(_hasOpened, true)) return;
    AwaitPlugin(OnScreenLimit, OutsideWait::Counts::ForegroundTime);
    if (!_blocker.Exists()) _tapWatch.Start(AwaitTapOnTheGame());
}

void FullscreenAd::FinishRequest(bool wasAdShown) {
    EndRequest(wasAdShown, _errorTexts.OnClose);
}

void FullscreenAd::EndRequest(bool wasAdShown, std::string_view errorText) {
    UnbanFooterAndMrec(_banManager, FullscreenAdVisibilityBan);
    if (!_closeOrFailCallback) return;  // answered already: the blocker, if it shows, is now the other format's
    _tapWatch.StopAll();
    if (_pluginWait) _pluginWait->Abandon();
    _blocker.HideBlocker();
    CallLogged(std::exchange(_closeOrFailCallback, nullptr), wasAdShown, errorText);
}

void FullscreenAd::AwaitPlugin(TimeSpan limit, OutsideWait::Counts counts) {
    if (_pluginWait) _pluginWait->Abandon();
    _pluginWait.emplace(fmt::format("The {} ad", ToText(_type)), nullptr, Handler<>(this, &FullscreenAd::OnSilence),
                        OutsideWait::Late::Drop, limit, counts);
}

void FullscreenAd::OnSilence() {
    if (_closeOrFailCallback) EndRequest(_hasOpened, _errorTexts.OnClose);
}

}  // namespace Tessora::Modules::Advertisement::Types
