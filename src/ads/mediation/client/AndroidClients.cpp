/*
 * Carries the calls of the client interfaces over to Java, and the plug-in's callbacks back into
 * events. Each constructor first names its callbacks; a format client then registers itself at
 * once, while the control client is handed over only by Initialize. From then on requests go out
 * through MediationClass(), and what happens later comes back through the proxy. Apart from the
 * initialized flag no state is kept on this side, so a question such as IsLoaded is put to the
 * plug-in on each call.
 */
#include "ads/mediation/client/AndroidClients.h"

#include "ads/mediation/client/MediationUtil.h"

namespace Tessora::Modules::Advertisement::Mediation::Client::Implementation::Android {

using namespace MediationUtil;
using Platform::JavaObject;

MediationClient::MediationClient() : JavaProxy(NativeMediationCallbackJavaInterface) {
    OnCall("onMediationInitializedCallback", [this](const std::string& error) {
        // Set before the event is raised, so a listener that asks IsInitialized() already gets
        // true. With an error the flag stays as it was, and the listeners still get the text.
        if (error.empty()) _isInitialized = true;
        OnInitialized.Raise(error);
    });
    RaiseOnCall("onAdInspectorFailedToOpenCallback", OnAdInspectorFailedToOpen);
}

std::string MediationClient::Version() const {
    return MediationClass().Call<std::string>("GetVersion");
}

std::string MediationClient::MediationNetworkSDKVersion() const {
    return MediationClass().Call<std::string>("GetNetworkSDKVersion");
}

// Goes through the kept activity instead of the plug-in. The last step is Get, not Call, because
// density is a field of Android's DisplayMetrics; it is a scale factor, 1.0 at 160 dpi and 2.0 at
// 320 dpi.
float MediationClient::DeviceDensity() const {
    return CurrentActivity()
        .Call<JavaObject>("getResources")
        .Call<JavaObject>("getDisplayMetrics")
        .Get<float>("density");
}

std::string MediationClient::AdaptersStatus() const {
    return MediationClass().Call<std::string>("GetAdapterStatus");
}

void MediationClient::Initialize(std::string_view configJson, Api::AllowedFormats allowed) {
    // Goes first, so that the plug-in has the allowed formats by the time it initializes. The four
    // flags are passed by position, so their order has to match the Java method's parameters.
    MediationClass().Call("UpdateAllowedTypes", allowed.IsBannerAllowed, allowed.IsMrecAllowed,
                          allowed.IsInterstitialAllowed, allowed.IsRewardedAllowed);
    MediationClass().Call("Initialize", CurrentActivity(), configJson, *this);
}

void MediationClient::UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) {
    MediationClass().Call("UpdateConsentStatus", isInOptInCountry, isConsentGiven);
}

void MediationClient::EnableTestMode(bool enabled) {
    MediationClass().Call("EnableTestMode", enabled);
}

void MediationClient::SetAudioMuted(bool isMuted) {
    MediationClass().Call("SetAudioMuted", isMuted);
}

void MediationClient::OpenDebugInspector() {
    MediationClass().Call("OpenDebugInspector");
}

FormatProxy::FormatProxy(std::string_view interfaceName, const Api::IFormatClient& client) : JavaProxy(interfaceName) {
    RaiseOnCall("onAdLoaded", client.OnAdLoaded);
    RaiseOnCall("onPaidEvent", client.OnPaidEvent);
}

// The cast picks the IFormatClient overload; without it this constructor would delegate to itself.
FormatProxy::FormatProxy(std::string_view interfaceName, const Api::IFullscreenClient& client)
    : FormatProxy(interfaceName, static_cast<const Api::IFormatClient&>(client)) {
    RaiseOnCall("onAdOpening", client.OnAdOpening);
    RaiseOnCall("onAdClosed", client.OnAdClosed);
}

void FormatProxy::Register(std::string_view method) const {
    MediationClass().Call(method, *this);
}

BannerClient::BannerClient() : FormatProxy(NativeBannerCallbackJavaInterface, *this) {
    RaiseOnCall("onPresentScreen", OnAdPresentScreen);
    RaiseOnCall("onDismissScreen", OnAdDismissScreen);
    // Comes last: from here on the plug-in can call back, and the two screen callbacks have to be
    // known by then.
    Register("SetBannerCallback");
}

void BannerClient::PutOnTop() {
    MediationClass().Call("PutBannerOnTop");
}

void BannerClient::PutOnBottom() {
    MediationClass().Call("PutBannerOnBottom");
}

void BannerClient::SetPosition(int x, int y) {
    MediationClass().Call("SetBannerPosition", x, y);
}

void BannerClient::Show() {
    MediationClass().Call("ShowBanner");
}

void BannerClient::Hide() {
    MediationClass().Call("HideBanner");
}

float BannerClient::GetHeightInPixels() const {
    return MediationClass().Call<float>("GetBannerHeightInPixels");
}

float BannerClient::GetWidthInPixels() const {
    return MediationClass().Call<float>("GetBannerWidthInPixels");
}

MrecClient::MrecClient() : FormatProxy(NativeMrecCallbackJavaInterface, *this) {
    Register("SetMrecCallback");
}

void MrecClient::PutOnTop() {
    MediationClass().Call("PutMrecOnTopCenter");
}

void MrecClient::PutOnBottom() {
    MediationClass().Call("PutMrecOnBottomCenter");
}

void MrecClient::SetPosition(int x, int y) {
    MediationClass().Call("SetMrecPositionFromTopLeft", x, y);
}

void MrecClient::Show() {
    MediationClass().Call("ShowMrec");
}

// Show(10, 20) sends SetMrecPositionFromTopLeft with 10 and 20, then ShowMrecOnPosition without
// arguments.
void MrecClient::Show(int x, int y) {
    SetPosition(x, y);  // the plug-in's call takes no position
    MediationClass().Call("ShowMrecOnPosition");
}

void MrecClient::Hide() {
    MediationClass().Call("HideMrec");
}

float MrecClient::GetHeightInPixels() const {
    return MediationClass().Call<float>("GetMrecHeightInPixels");
}

float MrecClient::GetWidthInPixels() const {
    return MediationClass().Call<float>("GetMrecWidthInPixels");
}

// *this is an IFullscreenClient here, so the constructor that also names the opening and closing
// callbacks is taken, and nothing is left to add before registering.
InterstitialClient::InterstitialClient() : FormatProxy(NativeInterstitialCallbackJavaInterface, *this) {
    Register("SetInterstitialCallback");
}

bool InterstitialClient::IsLoaded() const {
    return MediationClass().Call<bool>("IsInterstitialLoaded");
}

bool InterstitialClient::Show() {
    return MediationClass().Call<bool>("ShowInterstitial");
}

RewardedClient::RewardedClient() : FormatProxy(NativeRewardedCallbackJavaInterface, *this) {
    RaiseOnCall("onRewardUser", OnUserEarnedReward);
    Register("SetRewardedCallback");
}

bool RewardedClient::IsLoaded() const {
    return MediationClass().Call<bool>("IsRewardedLoaded");
}

bool RewardedClient::Show() {
    return MediationClass().Call<bool>("ShowRewarded");
}

}  // namespace Tessora::Modules::Advertisement::Mediation::Client::Implementation::Android
