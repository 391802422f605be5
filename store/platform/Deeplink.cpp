/*
 * Passes links from the registered receiver on to listeners through an event that is created by
 * the first subscription. Whether that event exists decides if a link is emitted at once or
 * queued.
 */
#include "store/platform/Deeplink.h"

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "store/platform/DeeplinkReceiver.h"

namespace vorlApp::store::Deeplinks {

engine::Subscription Deeplink::Received(Listener listener)
{
    if (!s_deeplinkReceived)
        s_deeplinkReceived = std::make_unique<engine::Event<const std::string&>>("Deeplink.Received");
    // Subscribing comes before the queue is drained; otherwise the waiting links would be emitted
    // with nobody to hear them.
    engine::Subscription subscription = s_deeplinkReceived->Subscribe(std::move(listener));
    while (!s_deferredDeeplinks.empty()) {
        const std::string link = std::move(s_deferredDeeplinks.front());
        // The link leaves the queue before it is emitted, so a listener that subscribes again from
        // its callback does not get it twice.
        s_deferredDeeplinks.pop_front();
        s_deeplinkReceived->Emit(link);
    }
    return subscription;
}

void Deeplink::OnDeeplinkReceived(const std::string& link)
{
    if (s_deeplinkReceived)
        s_deeplinkReceived->Emit(link);
    else
        s_deferredDeeplinks.push_back(link);
}

void Deeplink::AutoInit()
{
    engine::Log::Info("Deeplink.AutoInit");
    if (Internal::IInitDeeplinkReceiver* receiver = Internal::DeeplinkReceiver::Registered())
        receiver->SetDeeplinkHandler(&Deeplink::OnDeeplinkReceived);
}

void Deeplink::ResetForTests()
{
    s_deferredDeeplinks.clear();
    s_deeplinkReceived.reset();
}

} // namespace vorlApp::store::Deeplinks
