#include "ui/UiController.h"

#include <utility>

#include "engine/event/Event.h"
#include "engine/scene/WeakRef.h"
#include "models/User.h"

namespace scene::ui {
namespace {

struct Gate {
    bool initialized = false;
    engine::Event<> waiting{"UiController.InitializedEvent"};
    engine::WeakRef<UiController> instance;
};

Gate& TheGate()
{
    static Gate gate;
    return gate;
}

// Replacing the event drops every waiting handler; their tokens then read inactive.
engine::Event<> TakeWaiting()
{
    engine::Event<> waiting = std::move(TheGate().waiting);
    TheGate().waiting = engine::Event<>("UiController.InitializedEvent");
    return waiting;
}

} // namespace

engine::Subscription UiController::InitializedEventSource::Add(InitializedDelegate handler) const
{
    if (TheGate().initialized) {
        if (handler)
            handler();
        return {};
    }
    return TheGate().waiting.Subscribe(std::move(handler));
}

UiController* UiController::Instance()
{
    return TheGate().instance.Get();
}

bool UiController::IsInitialized()
{
    return TheGate().initialized;
}

void UiController::SetInitialized()
{
    if (TheGate().initialized)
        return;
    // Set first: handlers added while the waiting ones run are called at once.
    TheGate().initialized = true;
    TakeWaiting().Emit();
}

void UiController::ResetForTests()
{
    TheGate().initialized = false;
    TakeWaiting();
}

void UiController::Awake()
{
    TheGate().instance = this;
}

void UiController::Start()
{
    if (IsInitialized())
        return;
    _userChanged = vorlApp::models::User::Changed.Add([this] {
        _userChanged.Reset();
        SetInitialized();
    });
    // A user model that was there already opened the gate inside Add, before the token existed.
    if (IsInitialized())
        _userChanged.Reset();
}

void UiController::OnDestroy()
{
    _userChanged.Reset();
    TakeWaiting();
}

} // namespace scene::ui
