#include "framework/lifecycle/NextSceneLoader.h"

#include <string>

#include "base/Log.h"
#include "engine/app/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/ads/AdsConfiguration.h"
#include "framework/modules/Services.h"

namespace TessoraCore::Initialization {

using namespace CoreConfigurations;
using Ads::Configurations::AdsConfiguration;

namespace {

constexpr int NextSceneIndex = 1;

template <class T>
bool CheckEnabledModule() {
    if (Services::Configurations()->Get<T>().IsEnabled()) return true;
    Log::Write(Application::Facts().IsEditor ? LogLevel::Error : LogLevel::Warning,
               T::ShortName(TypeId::Of<T>()) + " is disabled. Skipping wait in init scene.");
    return false;
}

template <class Interface>
Wait WaitForService(Handle<Interface> (*service)()) {
    return WaitUntil([service] { return static_cast<bool>(service()); }, Application::ExitToken());
}

}  // namespace

void NextSceneLoader::OnStart() {
    StartTask(LoadNextScene());
}

Task<> NextSceneLoader::LoadNextScene() {
    const auto& core = Services::Configurations()->Get<CoreConfiguration>();
    if (core.EnableTessoraSceneCamera) {
        if (const auto background = Scenes::FindTemplate(core.TessoraSceneBackgroundTemplate)) {
            SceneObject::Instantiate(core.TessoraSceneBackgroundTemplate, background);
        }
        _camera->Object().SetActive(true);
    }

    co_await WaitForService(Services::Inventory);
    if (core.WaitForModule != InitSceneWaitableModule::None && CheckEnabledModule<AdsConfiguration>()) {
        co_await (core.WaitForModule == InitSceneWaitableModule::Ads ? WaitForService(Services::Ads)
                                                                     : WaitForService(Services::BannerHeightProvider));
    }
    Scenes::Load(NextSceneIndex);
}

}  // namespace TessoraCore::Initialization
