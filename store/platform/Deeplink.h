#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/event/Subscription.h"

namespace vorlApp::store::Deeplinks {

// The links the app was opened with. A link that arrives before anyone listens waits; the first
// listener gets every waiting link, oldest first, and later listeners only what comes after.
class Deeplink {
public:
    using Listener = std::function<void(const std::string& link)>;

    // Adds a listener to the event Received; the token removes it.
    [[nodiscard]] static engine::Subscription Received(Listener listener);
    static void OnDeeplinkReceived(const std::string& link);
    // Once the first scene has loaded: hands the registered receiver its handler.
    static void AutoInit();

    // Tests only (the test support's reset of the statics): no event, no waiting links.
    static void ResetForTests();

private:
    static inline std::deque<std::string> s_deferredDeeplinks;
    static inline std::unique_ptr<engine::Event<const std::string&>> s_deeplinkReceived;
};

} // namespace vorlApp::store::Deeplinks
