#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "store/platform/IInitDeeplinkReceiver.h"

namespace vorlApp::store::Deeplinks::Internal {

// The object the platform's deep-link code hands each link to, by its name. It creates itself
// before the first scene loads and lives across scene loads; one attached by hand, or a second
// one, is refused. The first handler set stays.
class DeeplinkReceiver final : public engine::Component, public IInitDeeplinkReceiver {
public:
    // The name the platform addresses the receiver by.
    static constexpr const char* OBJECT_NAME = "DeeplinkReceiver";

    // Before the first scene: the receiver's own object, kept across scene loads.
    static void AutoInitSelf();
    static DeeplinkReceiver* Registered();

    // Called by the platform with the link text.
    void OnDeeplink(const std::string& link);
    void SetDeeplinkHandler(Handler handler) override;

    // Tests only (the test support's reset of the statics).
    static void ResetForTests();

protected:
    // As it is added: only the receiver that creates itself, and only the first, registers.
    void Awake() override;
    void OnDestroy() override;

private:
    static inline bool s_isAutoInitSelf = false;
    static inline engine::WeakRef<DeeplinkReceiver> s_deeplinkReceiver;
    Handler deeplinkHandler;
};

} // namespace vorlApp::store::Deeplinks::Internal
