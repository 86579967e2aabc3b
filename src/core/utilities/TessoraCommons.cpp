/*
 * Wraps the mediator in plain static functions: the Emit and Open calls each send one message, and
 * the subscriptions unpack a message and hand the caller just its value. Nothing is kept here, and
 * the mediator is fetched anew on each call, so it has to be in place before the first one.
 */
#include "core/utilities/TessoraCommons.h"

#include <utility>

#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/modules/Services.h"

namespace Tessora::Utilities {

using namespace TessoraCore::GlobalEvents;
using TessoraCore::Services;

namespace {

// Both template arguments follow from the member pointer: &OnApplicationPause::IsPaused makes
// Message OnApplicationPause and Value bool, which also fixes the handler's type.
template <class Message, class Value>
void Relay(Value Message::* field, Handler<Value> action) {
    // The lambda holds its own copies, because it runs long after Relay has returned.
    Services::Mediator()->Listen<Message>([field, action](const Message& message) { action(message.*field); });
}

}  // namespace

Task<> TessoraCommons::CanProceedToGameplay() {
    // Whatever the request yields is dropped. An exception from it reaches whoever awaits this
    // task.
    co_await Services::Mediator()->Request<TessoraCore::Initialization::CanProceedToGameplay>();
}

void TessoraCommons::EmitRoundStarted(std::string mode) {
    Services::Mediator()->Send(TessoraCore::Analytics::RoundStarted(std::move(mode)));
}

void TessoraCommons::EmitRoundFinished(std::string mode, int score) {
    Services::Mediator()->Send(TessoraCore::Analytics::RoundFinished(std::move(mode), score));
}

void TessoraCommons::EmitSoundChanged(bool isOn) {
    Services::Mediator()->Send(TessoraCore::Mediator::SoundStateChanged(isOn));
}

void TessoraCommons::OpenMiniStorePanel(std::string crossPromoLocation) {
    Services::Mediator()->Send(TessoraCore::Mediator::OpenMiniStorePanel{std::move(crossPromoLocation)});
}

void TessoraCommons::OpenMoreGamesPanel() {
    Services::Mediator()->Send(TessoraCore::Mediator::OpenMoreGamesPanel());
}

void TessoraCommons::ApplicationPaused(Handler<bool> action) {
    Relay(&OnApplicationPause::IsPaused, std::move(action));
}

void TessoraCommons::ApplicationFocusChanged(Handler<bool> action) {
    Relay(&OnApplicationFocus::HasFocus, std::move(action));
}

void TessoraCommons::ApplicationQuit(Handler<> action) {
    // Listens directly instead of through Relay, as the handler takes no value and there is no
    // field to point at.
    Services::Mediator()->Listen<OnApplicationQuit>([action](const OnApplicationQuit&) { action(); });
}

void TessoraCommons::OrientationChanged(Handler<ScreenOrientation> action) {
    Relay(&OnOrientationChanged::Orientation, std::move(action));
}

void TessoraCommons::NetworkReachabilityChanged(Handler<NetworkReachability> action) {
    Relay(&OnNetworkReachabilityChanged::Reachability, std::move(action));
}

}  // namespace Tessora::Utilities
