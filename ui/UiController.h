#pragma once

#include <functional>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "models/ChangeSubscription.h"

namespace scene::ui {

// The root of the game scene's user interface. For now it holds the UI-ready gate: much of the
// client waits until the UI is ready, which it is from the first user model on, for the rest of
// the run; the root opens the gate itself once it has started and a user model is there. The
// layers (HUD, overlay, content) join it later.
class UiController : public engine::Component {
public:
    using InitializedDelegate = std::function<void()>;

    // The gate's add and remove. Add, while the UI is ready, calls the handler at once and keeps
    // nothing (the token is empty); otherwise it appends the handler to the waiting list, once per
    // call. Resetting or destroying the token takes that one registration off the list, so keep it
    // as long as whatever the handler touches.
    class InitializedEventSource {
    public:
        [[nodiscard]] engine::Subscription Add(InitializedDelegate handler) const;
    };
    static constexpr InitializedEventSource InitializedEvent{};

    // The UI root of the scene, if one exists.
    static UiController* Instance();
    static bool IsInitialized();
    // The first call marks the UI ready and calls the waiting handlers in registration order (one
    // that throws is logged, the others still run); later calls do nothing.
    static void SetInitialized();

    // Tests only (the test support's reset of the statics): forgets readiness and the waiting
    // handlers.
    static void ResetForTests();

protected:
    void Awake() override;
    // Follows the user model until the first one is there (at once when it already is).
    void Start() override;
    // The waiting list is emptied; readiness stays.
    void OnDestroy() override;

private:
    vorlApp::models::ChangeSubscription _userChanged;
};

} // namespace scene::ui
