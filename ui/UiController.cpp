/*
 * Holds the gate that tells the client the UI is ready, and gives access to the layers of the
 * current root. Awake publishes the root; Start waits for the first user model, and Open then
 * opens the gate and runs the waiting handlers. The gate is static state and counts as open only
 * while the root that opened it exists, so a later root can open it again for handlers that came
 * in between. The layer accessors give null until SetLayers has run.
 */
#include "ui/UiController.h"

#include <utility>

#include "base/Errors.h"
#include "engine/event/Event.h"
#include "engine/platform/Log.h"
#include "models/User.h"
#include "ui/ContentController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"

namespace scene::ui {
namespace {

struct Gate {
    // Stays set after the root is gone; only ResetForTests clears it. IsInitialized goes by
    // openedBy instead.
    bool initialized = false;
    // The root that holds the gate open.
    engine::WeakRef<UiController> openedBy;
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

void SetActive(engine::Component* layer, bool active)
{
    if (layer)
        layer->GetGameObject().SetActive(active);
}

} // namespace

engine::Subscription UiController::InitializedEventSource::Add(InitializedDelegate handler) const
{
    if (IsInitialized()) {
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
    return TheGate().openedBy.Get() != nullptr;
}

bool UiController::WasEverInitialized()
{
    return TheGate().initialized;
}

HeadUpDisplayController* UiController::headUpDisplay()
{
    UiController* root = Instance();
    return root ? root->_headUpDisplay.Get() : nullptr;
}

OverlayController* UiController::overlay()
{
    UiController* root = Instance();
    return root ? root->_overlay.Get() : nullptr;
}

ContentController* UiController::content()
{
    UiController* root = Instance();
    return root ? root->_content.Get() : nullptr;
}

// Throws without a root, where the layer accessors give null; a layer that is not set is skipped.
void UiController::ShowAll(bool show)
{
    UiController* root = Instance();
    if (!root)
        throw vorlApp::UnassignedReferenceException("no instance set for UiController");
    SetActive(root->_overlay.Get(), show);
    SetActive(root->_content.Get(), show);
    SetActive(root->_headUpDisplay.Get(), show);
}

void UiController::SetLayers(HeadUpDisplayController* headUpDisplay, OverlayController* overlay, ContentController* content)
{
    _headUpDisplay = headUpDisplay;
    _overlay = overlay;
    _content = content;
}

void UiController::ResetForTests()
{
    TheGate().initialized = false;
    TheGate().openedBy.Reset();
    TakeWaiting();
}

void UiController::Awake()
{
    TheGate().instance = this;
}

void UiController::Start()
{
    // Only the first user model counts, so the handler takes itself off before it opens the gate.
    _userChanged = vorlApp::models::User::Changed.Add([this] {
        _userChanged.Reset();
        Open();
    });
    // A user model that was there already opened the gate inside Add, before the token existed.
    if (IsInitialized())
        _userChanged.Reset();
}

void UiController::Open()
{
    if (TheGate().openedBy.Get())
        return;
    // Set first: handlers added while the waiting ones run are called at once.
    TheGate().initialized = true;
    // IsInitialized reads this reference, so it must be set before the handlers run; it also turns
    // a further Open into nothing.
    TheGate().openedBy = this;
    engine::Log::Info("the game's UI is ready");
    TakeWaiting().Emit();
}

void UiController::OnDestroy()
{
    _userChanged.Reset();
    // Only the root that opened the gate closes it, and a newer root that has become the instance
    // stays so.
    if (TheGate().openedBy == this)
        TheGate().openedBy.Reset();
    if (TheGate().instance == this)
        TheGate().instance.Reset();
}

} // namespace scene::ui
