/*
 * Gives the one global dispatcher its thread and then its frames. The first start-up hook records
 * the thread that calls it as the main one, so it must be called there; the second creates the
 * updater whose frames drain the queue.
 */
#include "core/threading/ThreadManager.h"

#include "base/Global.h"
#include "core/threading/InternalThreadManager.h"

namespace TessoraCore::Utilities::Threading {

IThreadManager& ThreadManager::Instance() {
    return Global<InternalThreadManager>::Get();
}

void ThreadManager::SetMainThread(std::thread::id mainThreadId) {
    Global<InternalThreadManager>::Get().SetMainThreadId(mainThreadId);
}

void ThreadManager::Initialize(ThreadManagerUpdater& frameUpdatable, bool queueMainThreadCalls) {
    Global<InternalThreadManager>::Get().Initialize(frameUpdatable, queueMainThreadCalls);
}

void ThreadManagerStartup::InitializeAfterCodeLoaded() {
    ThreadManager::SetMainThread(std::this_thread::get_id());
}

void ThreadManagerStartup::InitializeAfterSceneLoad() {
    SceneObject& object = SceneObject::Create("ThreadManagerUpdater");
    // The updater has to outlive the scene it was made in, or queued calls would stop being run.
    object.KeepAcrossScenes();
    ThreadManager::Initialize(object.Add<ThreadManagerUpdater>());
}

}  // namespace TessoraCore::Utilities::Threading
