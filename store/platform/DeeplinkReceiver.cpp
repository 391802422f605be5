/*
 * Keeps one registered receiver in a static weak reference and forwards each link it is given to a
 * single handler. AutoInitSelf has to run before Deeplink::AutoInit, which otherwise finds no
 * receiver to give its handler to.
 */
#include "store/platform/DeeplinkReceiver.h"

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace vorlApp::store::Deeplinks::Internal {

void DeeplinkReceiver::AutoInitSelf()
{
    engine::Log::Info("DeeplinkReceiver.AutoInitSelf");
    // Awake runs while the component is being added, so the flag must be up before AddComponent
    // and down again after it.
    s_isAutoInitSelf = true;
    auto& object = engine::GameObject::Create(OBJECT_NAME);
    object.AddComponent<DeeplinkReceiver>();
    engine::Object::DontDestroyOnLoad(object);
    s_isAutoInitSelf = false;
}

DeeplinkReceiver* DeeplinkReceiver::Registered()
{
    return s_deeplinkReceiver.Get();
}

void DeeplinkReceiver::Awake()
{
    if (!s_isAutoInitSelf) {
        core::Debug::LogError("DeeplinkReceiver must not be attached by hand: it is added automatically at run time");
        engine::Object::Destroy(this);
        return;
    }
    if (s_deeplinkReceiver && s_deeplinkReceiver.Get() != this) {
        core::Debug::LogError("Duplicate instances of DeeplinkReceiver");
        // The duplicate stays alive but unregistered; the new name keeps it from answering to the
        // name the platform uses.
        GetGameObject().SetName(GetGameObject().Name() + " (Duplicate)");
        return;
    }
    s_deeplinkReceiver = this;
}

void DeeplinkReceiver::OnDestroy()
{
    deeplinkHandler = nullptr;
    // A refused receiver is destroyed too and must not clear the registration of the real one.
    if (s_deeplinkReceiver.Get() == this)
        s_deeplinkReceiver.Reset();
}

void DeeplinkReceiver::OnDeeplink(const std::string& link)
{
    engine::Log::Info("DeeplinkReceiver: " + link);
    if (deeplinkHandler)
        deeplinkHandler(link);
}

void DeeplinkReceiver::SetDeeplinkHandler(Handler handler)
{
    engine::Log::Info("Set Deeplink Handler");
    if (!deeplinkHandler)
        deeplinkHandler = std::move(handler);
}

void DeeplinkReceiver::ResetForTests()
{
    s_isAutoInitSelf = false;
    s_deeplinkReceiver.Reset();
}

} // namespace vorlApp::store::Deeplinks::Internal
