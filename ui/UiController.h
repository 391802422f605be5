#pragma once

#include <functional>

#include "engine/event/Subscription.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace scene::ui {

class ContentController;
class HeadUpDisplayController;
class OverlayController;

// The root of the game scene's user interface, with its three layers: the HUD, the overlay
// (dialog, fullscreen windows, feedback queue) and the content layer (the window and its pages).
//
// It also holds the UI-ready gate that much of the client waits for. The UI is ready while a UI
// root exists that has started and has seen the player's user model; the first model of the run
// marks the run as initialised for good, and a root of a later game scene opens the gate again
// when it starts. Handlers registered while the gate is closed wait, across scenes, until a root
// opens it; a handler whose owner went first went with the owner's token.
class UiController final : public engine::Component {
public:
    using InitializedDelegate = std::function<void()>;

    // The tints that widgets give their pressable images.
    static constexpr engine::Color HIGHLIGHTED_COLOR{135 / 255.0f, 135 / 255.0f, 135 / 255.0f, 1};
    static constexpr engine::Color PRESSED_COLOR{47 / 255.0f, 46 / 255.0f, 44 / 255.0f, 1};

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
    // The gate is open: a root that has started holds it open.
    static bool IsInitialized();
    // A user model was seen in this run (it stays so after the game scene is left).
    static bool WasEverInitialized();

    // The layers of the UI root; null without one.
    static HeadUpDisplayController* headUpDisplay();
    static OverlayController* overlay();
    static ContentController* content();
    // Activates or deactivates the overlay, the content layer and the HUD together. Without a UI
    // root: UnassignedReferenceException "no instance set for UiController".
    static void ShowAll(bool show);
    static void HideAll() { ShowAll(false); }

    // The scene's builder hands the root its layers.
    void SetLayers(HeadUpDisplayController* headUpDisplay, OverlayController* overlay, ContentController* content);

    // Tests only (the test support's reset of the statics): forgets readiness and the waiting
    // handlers.
    static void ResetForTests();

protected:
    void Awake() override;
    // Follows the user model until the first one is there (at once when it already is), then opens
    // the gate.
    void Start() override;
    // Closes the gate; the waiting handlers stay for the next root.
    void OnDestroy() override;

private:
    void Open();

    engine::WeakRef<HeadUpDisplayController> _headUpDisplay;
    engine::WeakRef<OverlayController> _overlay;
    engine::WeakRef<ContentController> _content;
    vorlApp::models::ChangeSubscription _userChanged;
};

} // namespace scene::ui
