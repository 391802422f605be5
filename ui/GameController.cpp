/*
 * Runs the scene's changes of view over a stack of view states, and links a few model and UI
 * events to scene objects. Awake stacks the base states and subscribes to the events. A change
 * then sets _transitionIsRunning, runs its transition as a promise chain built by RunChange, and
 * clears the flag in EndChange. While the flag is set, requests for another change are dropped, or
 * kept by UpdateView for a later chain. The chain's steps hold the root through a weak reference,
 * because it can be destroyed before a transition ends.
 */
#include "ui/GameController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "base/Debug.h"
#include "base/Errors.h"
#include "core/App.h"
#include "core/actions/AccountRequests.h"
#include "core/actions/GetDuelOpponent.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Selectable.h"
#include "models/All.h"
#include "models/Group.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/Settings.h"
#include "models/Town.h"
#include "models/User.h"
#include "ui/ButtonTints.h"
#include "ui/Controllers.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/windows/IDuelPage.h"
#include "ui/payment/IPaymentController.h"
#include "ui/sound/Sound.h"
#include "ui/transitions/Transitions.h"
#include "ui/views/AView.h"
#include "ui/views/IBattleController.h"
#include "ui/views/IMapView.h"
#include "ui/views/ITownView.h"

namespace scene {
namespace {

using transitions::Transitions;
using vorlApp::core::Debug;

// The weak reference does not keep the root alive, so Instance() has to be checked for null on
// each use. As a function-local static it is built on first use, whichever source file asks first.
engine::WeakRef<GameController>& TheInstance()
{
    static engine::WeakRef<GameController> instance;
    return instance;
}

const char* ModeName(GameController::Mode mode)
{
    return mode == GameController::Mode::ADD ? "ADD" : "REPLACE";
}

// Model notifications and the UI gate pass a handler's exception on to whoever announced the
// change; the scene's reactions end here instead.
template<class F>
void Guarded(const char* what, F&& f)
{
    // This covers just what f throws while it runs here; a failure inside a promise chain that f
    // started is not caught. The caller carries on with its next step after a logged failure.
    try {
        f();
    } catch (...) {
        engine::LogCurrentException(std::string("GameController.") + what);
    }
}

} // namespace

GameController* GameController::Instance()
{
    return TheInstance().Get();
}

GameController& GameController::Require()
{
    GameController* root = Instance();
    if (!root)
        throw vorlApp::InvalidOperationException("no instance set for GameController");
    return *root;
}

// The order matters: the views are initialised before they are asked for their default states, and
// the stack is filled before the model listeners are added. Each step is guarded separately, so a
// view that fails to initialise does not keep the others from their turn.
void GameController::Awake()
{
    TheInstance() = this;
    Guarded("Awake: the payment controller", [this] {
        // Every setting other than "web" selects the Store variant. The controller receives a
        // reference to this root, which is why OnDestroy lets go of it.
        if (const ui::PaymentControllerFactory* make = ui::PaymentControllerRegistry().Installed())
            payment = (*make)(vorlApp::App::PAYMENT() == "web" ? ui::PaymentVariant::Web : ui::PaymentVariant::Store, *this);
    });
    for (const auto& each : views) {
        if (AView* view = each.Get())
            Guarded("Awake: initialising a view", [view] { view->Init(); });
    }
    Guarded("Awake: the base states", [this] {
        IMapView* mapView = map.Get();
        ITownView* townView = town.Get();
        if (!mapView || !townView)
            throw vorlApp::InvalidOperationException("the scene root needs its map and town views");
        // Both states are created before either is pushed. If one creation throws, the stack stays
        // empty instead of holding a single state, and RequireStack reports it at the first
        // change.
        ViewStatePtr mapBase = mapView->CreateDefaultState();
        ViewStatePtr townBase = townView->CreateDefaultState();
        Push(std::move(mapBase));
        Push(std::move(townBase));
    });

    using vorlApp::models::Models;
    // These handlers capture this directly, without a weak reference, so the subscriptions kept in
    // the members must not outlive the root.
    _userChanged = vorlApp::models::User::Changed.Add([this] { Guarded("OnUserChanged", [this] { OnUserChanged(); }); });
    _townChanged = vorlApp::models::Town::Changed.Add([this] { Guarded("OnTownChanged", [this] { OnTownChanged(); }); });
    _mapChanged = vorlApp::models::Map::Changed.Add([this] { Guarded("OnMapChanged", [this] { OnMapChanged(); }); });
    // Two model types are watched because RefreshGroupWarInfo takes the announced war from All,
    // and the registration and the running war from Group.
    _groupWarInfo = Models::AddListener(Models::Types::all | Models::Types::group, [this] {
        Guarded("RefreshGroupWarInfo", [this] { RefreshGroupWarInfo(); });
    });

    _uiReady = ui::UiController::InitializedEvent.Add([this] {
        Guarded("the info overlay", [this] {
            using vorlApp::models::types::Settings;
            // The listener hears of later switches of the setting; the direct call after it
            // applies the value the setting already has.
            _infoOverlayChanged = Settings::INFO_OVERLAY.Changed.Add([this](bool isEnabled) {
                Guarded("OnInfoOverlayChanged", [this, isEnabled] { OnInfoOverlayChanged(isEnabled); });
            });
            OnInfoOverlayChanged(Settings::INFO_OVERLAY.IsEnabled());
        });
        // The player model came before the UI: the opening flight plays now, as the game is
        // shown, rather than at the next change of the player over whatever is open by then.
        if (auto user = vorlApp::models::Models::user(); user && user->userID() != 0)
            Guarded("OnUserChanged", [this] { OnUserChanged(); });
    });
}

void GameController::Start()
{
    // The scene's builder makes the UI after the root: its HUD items were not wired yet when the
    // models present at creation were first shown, and its buttons did not exist.
    Guarded("RefreshGroupWarInfo", [this] { RefreshGroupWarInfo(); });
    Guarded("Start: the button tints", [] {
        engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
        for (engine::Scene* loaded : {&scenes.GetActiveScene(), &scenes.PersistentScene()})
            for (engine::GameObject* root : loaded->GetRootGameObjects())
                ButtonTints::HighlightAsNormal(*root);
    });
}

void GameController::OnDestroy()
{
    payment.reset();
    // The reference is cleared just when it still names this object. If another root has woken in
    // the meantime, it stays registered.
    if (TheInstance() == this)
        TheInstance().Reset();
}

// Null is refused here because the rest of the class dereferences the stacked states without
// checking them.
void GameController::Push(ViewStatePtr state)
{
    if (!state)
        throw vorlApp::ArgumentNullException("state");
    _stateHistory.push_back(std::move(state));
}

// The stack must not be empty, since back() on an empty vector is undefined. Callers check the
// size first: ViewBack needs more than two states, ToggleMap calls RequireStack, and DoUpdateView
// tests for an empty stack.
ViewStatePtr GameController::Pop()
{
    ViewStatePtr top = std::move(_stateHistory.back());
    _stateHistory.pop_back();
    return top;
}

void GameController::RequireStack(const char* operation) const
{
    if (_stateHistory.size() < 2)
        throw vorlApp::InvalidOperationException(std::string(operation) + ": the view-state stack is not set up");
}

// The target joins the stack after its transition, not before. With [map, town, A], adding B
// leaves the stack as it is during the transition and ends with [map, town, A, B]. Replacing takes
// A off first, runs over [map, town] and ends with [map, town, B].
void GameController::AddOrReplaceView(const transitions::ITransition& transition, ViewStatePtr target, Mode mode,
                                      RestoreAction customRestoreAction)
{
    if (!target)
        throw vorlApp::ArgumentNullException("target");
    // This test has to precede RequireStack: during ToggleMap the two top states are off the
    // stack, so a request arriving then would fail the size check instead of being skipped.
    if (_transitionIsRunning) {
        Debug::LogWarning("AddOrReplaceView(" + target->ToString() + ", " + ModeName(mode) +
                          ") is skipped, transitionRunning");
        return;
    }
    RequireStack("AddOrReplaceView");
    ViewStatePtr origin = _stateHistory.back();
    // A state of the class already on top replaces it: pushing a detail state twice never stacks two.
    const IViewState& top = *origin;
    const IViewState& next = *target;
    // typeid on the references gives the run-time class, and the match is exact: a state of a
    // derived class is still stacked on top of its base class.
    const bool replace = mode == Mode::REPLACE || typeid(top) == typeid(next);
    if (customRestoreAction)
        origin->SetEnterAction(std::move(customRestoreAction));
    // Before anything changes: a snapshot that fails leaves the stack and the flag as they were.
    origin->MakeSnapshot();
    _transitionIsRunning = true;
    if (replace)
        _stateHistory.pop_back();
    // The step pushes the state it is handed rather than the original target, because RunChange
    // may have swapped the target for its replacement.
    RunChange(transition, std::move(origin), std::move(target),
              [](GameController& root, const ViewStatePtr& entered) { root.Push(entered); });
}

void GameController::NextView(const transitions::ITransition& transition, ViewStatePtr target,
                              RestoreAction customRestoreAction)
{
    AddOrReplaceView(transition, std::move(target), Mode::ADD, std::move(customRestoreAction));
}

void GameController::ReplaceView(const transitions::ITransition& transition, ViewStatePtr target,
                                 RestoreAction customRestoreAction)
{
    AddOrReplaceView(transition, std::move(target), Mode::REPLACE, std::move(customRestoreAction));
}

// With [map, town, A] the size is 3, so A is popped and town is entered; with [map, town] the size
// is 2 and nothing happens. The target already lies on the stack, so no done step is passed.
// Unlike AddOrReplaceView, this takes no snapshot of the state being left.
void GameController::ViewBack(const transitions::ITransition& transition)
{
    if (_transitionIsRunning) {
        Debug::LogWarning("ViewBack() is skipped, transitionRunning");
        return;
    }
    if (_stateHistory.size() <= 2)
        return;
    _transitionIsRunning = true;
    ViewStatePtr origin = Pop();
    ViewStatePtr target = _stateHistory.back();
    RunChange(transition, std::move(origin), std::move(target), {});
}

void GameController::ViewBackInstant()
{
    ViewBack(Transitions::INSTANT);
}

void GameController::ViewBackPan()
{
    ViewBack(Transitions::PAN);
}

void GameController::OnLastViewInstantClick()
{
    sound::Sound::BUTTON.Play();
    ViewBackInstant();
}

void GameController::OnLastViewPanClick()
{
    sound::Sound::BUTTON.Play();
    ViewBackPan();
}

// From [map, town], town is the origin and map the target. Both are popped, and after the
// transition they go back as [town, map]; the next toggle restores the first order. The method
// swaps whichever two states are on top, without checking that they are the map and the town.
bool GameController::ToggleMap()
{
    if (_transitionIsRunning)
        return false;
    RequireStack("ToggleMap");
    sound::Sound::BUTTON.Play();
    ViewStatePtr origin = _stateHistory.back();
    origin->MakeSnapshot();
    _transitionIsRunning = true;
    Pop();
    ViewStatePtr target = Pop();
    // origin is passed as a copy, not moved. The order in which arguments are evaluated is
    // unspecified, so a move could empty it before the lambda captures it.
    RunChange(Transitions::INSTANT, origin, std::move(target), [origin](GameController& root, const ViewStatePtr& entered) {
        root.Push(origin);
        root.Push(entered);
    });
    return true;
}

// Builds the common part of a change in a fixed order: transition, swap to a pending replacement,
// announcement, the caller's done step, a deferred update, release of the flag. The caller must
// have set _transitionIsRunning and prepared the stack. An empty done means that the target is
// stacked already.
void GameController::RunChange(const transitions::ITransition& transition, ViewStatePtr origin, ViewStatePtr target,
                               DoneStep done)
{
    engine::Promise<void> chain = transition.Run(origin, target);
    // Assembled once Run has returned: an instant transition has already entered target, and
    // whatever ran inside it may have marked target for replacement or stored a view update.
    auto entered = std::make_shared<ViewStatePtr>(target);
    // The swap comes before the announcement, so the state that is left showing is the one
    // announced. On an add or a toggle the target is not stacked yet, so std::replace finds
    // nothing and the done step pushes the replacement instead.
    if (ViewStatePtr replacement = target->Updated()) {
        engine::WeakRef<GameController> self(this);
        chain = chain.Then([self, target, replacement, entered] {
            return Transitions::INSTANT.Run(target, replacement).Then([self, target, replacement, entered] {
                *entered = replacement;
                // A target that stays on the stack (a step back) gives way to its replacement there.
                if (GameController* root = self.Get())
                    std::replace(root->_stateHistory.begin(), root->_stateHistory.end(), target, replacement);
            });
        });
    }
    // entered is read when the step runs, after a swap may have changed it. For an add or a toggle
    // the done step comes later, so ViewShown handlers should use the state they are given:
    // StateHistory() does not hold it yet. The flag is still set too, so an UpdateView made from a
    // handler is deferred.
    chain = chain.Then([entered] { Shown(**entered); });
    if (done) {
        engine::WeakRef<GameController> self(this);
        chain = chain.Then([self, done = std::move(done), entered] {
            if (GameController* root = self.Get())
                done(*root, *entered);
        });
    }
    // This is tested while the chain is being built. An update stored after this point stays in
    // the member until another change builds its chain.
    if (UpdateViewDeferred) {
        // The chain holds a copy, because the member can be overwritten by a later UpdateView
        // before this step runs.
        std::function<engine::Promise<void>()> deferred = UpdateViewDeferred;
        chain = chain.Then([deferred] { return deferred(); });
    }
    EndChange(std::move(chain));
}

// Finally runs on success and on failure alike. Without that, one failed transition would leave
// the flag set, and each later change would be refused or deferred.
void GameController::EndChange(engine::Promise<void> chain)
{
    engine::WeakRef<GameController> self(this);
    chain.Finally([self] {
        if (GameController* root = self.Get())
            root->_transitionIsRunning = false;
    }).Done();
}

void GameController::UpdateView(ViewStatePtr updated, StateTypes toUpdate)
{
    if (!updated)
        throw vorlApp::ArgumentNullException("updated");
    if (_transitionIsRunning) {
        // Emptied once it has run, unless a later update took its place meanwhile.
        const std::uint64_t id = ++_deferredUpdates;
        engine::WeakRef<GameController> self(this);
        // There is one slot, so a second call overwrites an update that no chain has picked up.
        // The id protects a newer entry: if a chain has copied update 1 and update 2 is stored
        // before it finishes, the counter is 2, the comparison with 1 fails, and update 2 stays
        // for the next change.
        UpdateViewDeferred = [self, id, updated = std::move(updated), toUpdate = std::move(toUpdate)] {
            GameController* root = self.Get();
            if (!root)
                return engine::Promise<void>::Resolved();
            return root->DoUpdateView(updated, toUpdate).Then([self, id] {
                GameController* owner = self.Get();
                if (owner && owner->_deferredUpdates == id)
                    owner->UpdateViewDeferred = nullptr;
            });
        };
        return;
    }
    // The direct path counts as a change as well: requests made during its instant transition are
    // dropped or deferred until EndChange releases the flag.
    _transitionIsRunning = true;
    EndChange(DoUpdateView(std::move(updated), std::move(toUpdate)));
}

// Runs with the flag already set, either directly from UpdateView or as a late step of a RunChange
// chain, and therefore leaves the flag alone. With [map, town, A] and town's class listed, town is
// marked and A stays; a later ViewBack enters town, and RunChange finds the mark and swaps it.
engine::Promise<void> GameController::DoUpdateView(ViewStatePtr updated, StateTypes toUpdate)
{
    for (auto it = _stateHistory.rbegin(); it != _stateHistory.rend(); ++it) {
        const IViewState& state = **it;
        if (std::find(toUpdate.begin(), toUpdate.end(), std::type_index(typeid(state))) != toUpdate.end())
            (*it)->SetUpdated(updated);
    }
    if (_stateHistory.empty())
        return engine::Promise<void>::Resolved();
    ViewStatePtr top = _stateHistory.back();
    ViewStatePtr replacement = top->Updated();
    if (!replacement)
        return engine::Promise<void>::Resolved();
    engine::WeakRef<GameController> self(this);
    return Transitions::INSTANT.Run(top, replacement).Then([self, top, replacement] {
        GameController* root = self.Get();
        // The stack is changed just when the state that was replaced is still on top. Otherwise
        // the pop would remove a different state.
        if (!root || root->_stateHistory.empty() || root->_stateHistory.back() != top)
            return;
        root->Pop();
        root->Push(replacement);
        Shown(*replacement);
    });
}

// Static, so that the chain can announce a state without holding a root.
void GameController::Shown(const IViewState& state)
{
    // The line the window tests wait on after a click that changes the view.
    engine::Log::Info("view: shows " + state.ToString());
    ViewShown.Emit(state);
}

bool GameController::ShowsMap(const IViewState& state) const
{
    const IMapView* mapView = map.Get();
    if (!mapView)
        return false;
    try {
        // A cast to const void* yields the address of the complete object. The two references may
        // point at different base parts of one view, whose addresses can differ, so comparing them
        // directly would not be reliable.
        return dynamic_cast<const void*>(&state.GetView()) == dynamic_cast<const void*>(mapView);
    } catch (const vorlApp::InvalidOperationException&) {
        // The state's view is gone with its scene.
        return false;
    }
}

void GameController::ShowPvPDetails()
{
    auto request = std::make_shared<vorlApp::core::actions::GetDuelOpponent>();
    if (engine::Selectable* button = pvpButton.Get())
        request->SetButton(*button);
    request->Run([](const vorlApp::core::actions::GetDuelOpponent::Result& result) {
        Guarded("ShowPvPDetails", [&result] {
            if (const auto* active = result.duel.GetActiveBattle()) {
                Controllers::battle().ShowBattlePlay(active->battleID);
                return;
            }
            // The duel is copied into shared storage so that the page callback does not depend on
            // how long result lives.
            auto duel = std::make_shared<vorlApp::models::Duel>(result.duel);
            ui::Window::Show<ui::IDuelPage>(ui::IDuelPage::TAG, [duel](ui::IDuelPage* page) {
                if (page)
                    page->UpdateData(*duel);
            });
        });
    });
}

void GameController::Logout()
{
    std::make_shared<vorlApp::core::actions::LogoutUser>()->Run();
}

void GameController::Quit()
{
    engine::DeviceServices::Instance().Quit();
}

void GameController::OnUserChanged()
{
    // Nothing is lost by returning early: the handler added in Awake calls this again when the UI
    // is ready and a user with a nonzero id is present.
    if (!ui::UiController::IsInitialized())
        return;
    if (ITownView* view = town.Get())
        view->PlayIntro();
}

void GameController::OnTownChanged()
{
    ui::OverlayController::OfferHints({"training", "lawyerReady", "energy"});
}

void GameController::OnMapChanged()
{
    ui::OverlayController::OfferHints({"outpostAvailable"});
}



// Works both items out afresh from the models, so it can be called at any time and repeatedly.
// Without a group both are off, and a missing model counts as no war. For a group member, an
// announced war alone gives countdown on and standings off; a registered group that is also at war
// gets both.
void GameController::RefreshGroupWarInfo()
{
    auto user = vorlApp::models::User::instance();
    const bool hasGroup = user && user->hasGroup();
    bool countdown = false;
    bool standings = false;
    if (hasGroup) {
        auto all = vorlApp::models::All::instance();
        auto group = vorlApp::models::Group::instance();
        countdown = (all && all->nextGroupWar) || (group && group->groupWarRegistration);
        standings = group && group->groupWar;
    }
    if (engine::GameObject* item = groupWarCountdown.Get())
        item->SetActive(countdown);
    if (engine::GameObject* item = groupWarStandings.Get())
        item->SetActive(standings);
}

void GameController::OnInfoOverlayChanged(bool isEnabled)
{
    if (engine::GameObject* overlay = infoOverlay.Get())
        overlay->SetActive(isEnabled);
}

} // namespace scene
