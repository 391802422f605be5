#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/Promise.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/views/IViewState.h"

namespace engine {
class Selectable;
}

namespace scene {

class AView;
class IBattleController;
class IMapView;
class ITownView;

namespace ui {
class IPaymentController;
}

namespace transitions {
class ITransition;
}

// The root of the game scene. It holds the scene's views (the town, the world map, the six
// battle-location towns) and the battle controller, and owns the stack of view states that says
// which view is shown and from which camera pose: every change of view goes through it, one at a
// time. A change asked while one runs is dropped with a warning (AddOrReplaceView, ViewBack),
// dropped silently (ToggleMap) or deferred (UpdateView). The stack starts as [map, town] with the
// town on top and never holds fewer than those two states.
//
// It also follows a few model changes that concern the whole scene (the town intro, the tutorial
// hints of the town and the map, the group-war items of the HUD), opens the duel page and logs
// out, and it hosts the scene-wide routines (the timers' tick).
//
// The fields are set up by the scene's builder before the object wakes; the views of the layers
// above are reached through the interfaces of this folder (ITownView, IMapView,
// IBattleController).
class GameController final : public engine::Component {
public:
    // ADD puts the target on top of the current state, REPLACE in its place.
    enum class Mode { ADD = 1, REPLACE = 2 };
    using RestoreAction = std::function<void()>;
    using StateTypes = std::vector<std::type_index>;

    // The scene root, once its object has woken; null when none exists.
    static GameController* Instance();
    // The same, or an invalid-operation error "no instance set for GameController".
    static GameController& Require();

    engine::WeakRef<ITownView> town;
    engine::WeakRef<IMapView> map;
    engine::WeakRef<AView> npc;
    engine::WeakRef<AView> challenge;
    engine::WeakRef<AView> groupWar;
    engine::WeakRef<AView> transport;
    engine::WeakRef<AView> outpost;
    engine::WeakRef<AView> halloween;
    engine::WeakRef<IBattleController> battle;
    // The HUD's duel button, locked while the duel request runs.
    engine::WeakRef<engine::Selectable> pvpButton;
    // HUD items shown while a group war is announced or the group registered, and while the group
    // is at war.
    engine::WeakRef<engine::GameObject> groupWarCountdown;
    engine::WeakRef<engine::GameObject> groupWarStandings;
    // The HUD's info overlay; only switched on and off here, with the setting "info".
    engine::WeakRef<engine::GameObject> infoOverlay;
    // Every view of the scene, initialised when the root wakes.
    std::vector<engine::WeakRef<AView>> views;
    // The shop's payment controller, made as the root starts by the maker the store layer
    // installs (the app store's, or the web canvas's with the setting "payment": "web"); null
    // without one.
    std::shared_ptr<ui::IPaymentController> payment;

    // A view update that arrived while a change was running; the next change runs it.
    std::function<engine::Promise<void>()> UpdateViewDeferred;

    void AddOrReplaceView(const transitions::ITransition& transition, ViewStatePtr target, Mode mode,
                          RestoreAction customRestoreAction = {});
    void NextView(const transitions::ITransition& transition, ViewStatePtr target, RestoreAction customRestoreAction = {});
    void ReplaceView(const transitions::ITransition& transition, ViewStatePtr target,
                     RestoreAction customRestoreAction = {});
    // Back to the state below the top; nothing while only the two base states are stacked.
    void ViewBack(const transitions::ITransition& transition);
    void ViewBackInstant();
    void ViewBackPan();
    // Button handlers: the button sound, then back.
    void OnLastViewInstantClick();
    void OnLastViewPanClick();
    // Marks every stacked state whose exact class is listed with updated as its replacement; a
    // marked top state is replaced at once (instant transition), the others when they are next
    // returned to. Waits for a running change.
    void UpdateView(ViewStatePtr updated, StateTypes toUpdate);
    // Swaps the two top states (town and map) with the instant transition and the button sound.
    // False, and nothing happens, while a change is running.
    bool ToggleMap();
    // Asks for the duel opponent: a running duel battle is watched, otherwise the duel page opens.
    void ShowPvPDetails();
    // Sends "logoutUser"; its answer ends the application.
    void Logout();
    void Quit();

    // Raised whenever a view state was entered and shows (the top of the stack), whatever led there.
    static inline engine::Event<const IViewState&> ViewShown{"GameController.ViewShown"};
    // Whether the state shows the map view of this root.
    bool ShowsMap(const IViewState& state) const;

    // The stack, bottom first.
    const std::vector<ViewStatePtr>& StateHistory() const { return _stateHistory; }
    bool IsTransitionRunning() const { return _transitionIsRunning; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using DoneStep = std::function<void(GameController& root, const ViewStatePtr& entered)>;

    void RunChange(const transitions::ITransition& transition, ViewStatePtr origin, ViewStatePtr target, DoneStep done);
    engine::Promise<void> DoUpdateView(ViewStatePtr updated, StateTypes toUpdate);
    void EndChange(engine::Promise<void> chain);
    ViewStatePtr Pop();
    void Push(ViewStatePtr state);
    void RequireStack(const char* operation) const;
    static void Shown(const IViewState& state);

    void OnUserChanged();
    void OnTownChanged();
    void OnMapChanged();
    // When the UI is ready: queues the hints, then shows the feedback queue.

    void RefreshGroupWarInfo();
    void OnInfoOverlayChanged(bool isEnabled);

    std::vector<ViewStatePtr> _stateHistory;
    bool _transitionIsRunning = false;
    std::uint64_t _deferredUpdates = 0;
    vorlApp::models::ChangeSubscription _userChanged;
    vorlApp::models::ChangeSubscription _townChanged;
    vorlApp::models::ChangeSubscription _mapChanged;
    vorlApp::models::ChangeSubscription _groupWarInfo;
    vorlApp::models::ChangeSubscription _infoOverlayChanged;
    engine::Subscription _uiReady;
};

} // namespace scene
