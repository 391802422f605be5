/*
 * Switches the parts of the HUD on and off from a set of view bits, and folds the info overlay to
 * suit them. Show is the central step: it applies the set and stores it, and Hide derives a
 * smaller set from the stored one. The code also opens the building menu, the defense view and the
 * review popup. For callers that must avoid the HUD, it keeps a cached list of the screen
 * rectangles of its controls, shared by CoversScreenRect and CoverVersion.
 */
#include "ui/HeadUpDisplayController.h"

#include "engine/platform/Log.h"
#include "engine/scene/ChangeStamps.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "models/Settings.h"
#include "base/Debug.h"
#include "ui/Controllers.h"
#include "ui/OverlayController.h"
#include "ui/Window.h"
#include "ui/hud/ABuildingMenu.h"
#include "ui/hud/AInfoOverlay.h"
#include "ui/hud/HudActions.h"
#include "ui/hud/ReviewPopup.h"
#include "ui/hud/MainHUD.h"
#include "ui/transitions/Transitions.h"
#include "ui/views/ITownView.h"

namespace scene::ui {
namespace {

HeadUpDisplayController* current = nullptr;

// While one of these bits is shown, AdjustInfoOverlay keeps the overlay's panel closed.
constexpr HUDView FOLDS_INFO_OVERLAY = HUDView::PLAY | HUDView::START | HUDView::DEFENSE | HUDView::INTRO;

void SetShown(engine::GameObject* hud, HUDView views, HUDView bit)
{
    if (hud)
        hud->SetActive(HasAny(views, bit));
}

} // namespace

HeadUpDisplayController* HeadUpDisplayController::Current()
{
    return current;
}

void HeadUpDisplayController::Awake()
{
    current = this;
}

void HeadUpDisplayController::OnDestroy()
{
    // A HUD that woke later has already taken the pointer, and must keep it when the older one
    // goes.
    if (current == this)
        current = nullptr;
}

// The argument is the complete new set, not an addition: a part whose bit is missing is switched
// off. After Show(MAIN | MAP), Hide(MAP) therefore amounts to Show(MAIN).
void HeadUpDisplayController::Show(HUDView viewsToShow)
{
    MainHUD* mainHud = main.Get();
    SetShown(mainHud ? &mainHud->GetGameObject() : nullptr, viewsToShow, HUDView::MAIN);
    SetShown(battlePlay.Get(), viewsToShow, HUDView::PLAY);
    SetShown(battleStart.Get(), viewsToShow, HUDView::START);
    SetShown(battleDefence.Get(), viewsToShow, HUDView::DEFENSE);
    SetShown(map.Get(), viewsToShow, HUDView::MAP);
    SetShown(exitTown.Get(), viewsToShow, HUDView::EXIT_TOWN);
    SetShown(introUi.Get(), viewsToShow, HUDView::INTRO);
    _views = viewsToShow;
    AdjustInfoOverlay(viewsToShow);
}

void HeadUpDisplayController::Hide(HUDView viewsToHide)
{
    Show(_views & ~viewsToHide);
}

// Folds the panel for certain views and restores it afterwards. Suppose it is open: Show(PLAY)
// records OPEN and closes it, Show(START) changes nothing, and Show(MAIN) opens it again and
// resets the record to UNSET. If it was closed at the start, CLOSED is recorded and it stays
// closed. An empty set leaves both the panel and the record untouched.
void HeadUpDisplayController::AdjustInfoOverlay(HUDView views)
{
    if (views == HUDView::NONE || !vorlApp::models::types::Settings::INFO_OVERLAY.IsEnabled())
        return;
    engine::GameObject* object = infoOverlay.Get();
    if (!object)
        return;
    object->SetActive(!HasAny(views, HUDView::INTRO));
    auto* panel = object->GetComponent<AInfoOverlay>();
    if (!panel)
        return;
    // Recorded just on the first folding view. Recording again on the next one would take the
    // closing done here for the panel's earlier state.
    if (_infoOverlayState == InfoOverlayState::UNSET)
        _infoOverlayState = panel->IsOpen() ? InfoOverlayState::OPEN : InfoOverlayState::CLOSED;
    if (!HasAny(views, FOLDS_INFO_OVERLAY)) {
        if (!panel->IsOpen() && _infoOverlayState == InfoOverlayState::OPEN)
            panel->ToggleOverlay();
        _infoOverlayState = InfoOverlayState::UNSET;
    } else if (panel->IsOpen()) {
        panel->ToggleOverlay();
    }
}

void HeadUpDisplayController::ShowBuildingMenu(const std::string& type)
{
    HudActions::Logged("building menu", [] { Window::Hide(Window::IsVisible()); });
    engine::Log::Info("hud: building menu for " + type);
    engine::GameObject* menu = buildingMenu.Get();
    if (!menu)
        return;
    // A menu object without an ABuildingMenu component is simply activated; HideBuildingMenu makes
    // the same distinction.
    if (auto* contents = menu->GetComponent<ABuildingMenu>())
        HudActions::Logged("building menu", [contents, &type] { contents->Show(type); });
    else
        menu->SetActive(true);
}

void HeadUpDisplayController::HideBuildingMenu()
{
    engine::GameObject* menu = buildingMenu.Get();
    if (!menu)
        return;
    if (auto* contents = menu->GetComponent<ABuildingMenu>())
        contents->Hide();
    else
        menu->SetActive(false);
}

void HeadUpDisplayController::ShowDefense()
{
    HudActions::Logged("defense", [] {
        ViewStatePtr defense = Controllers::town().CreateDefenseState();
        if (!defense)
            throw std::runtime_error("the town has no defense state");
        transitions::Transitions::PanTo(std::move(defense));
    });
}

const std::vector<engine::Rect>& HeadUpDisplayController::Controls() const
{
    const std::int64_t frame = engine::Runtime::Current().FrameCount();
    // The first answer in a frame holds for the whole frame, so a control moved later in that
    // frame is noticed in a later one.
    if (frame == _controlsFrame)
        return _controls;
    _controlsFrame = frame;
    // A control's screen rectangle follows its own placement and its ancestors': all of them lie
    // in the HUD's subtree or above it.
    const engine::Transform& own = GetTransform();
    // Zero means nothing has been collected yet. Otherwise the list stands while no change is
    // newer than its stamp: collected at 40, it survives a subtree change stamped 40 and is
    // rebuilt after one stamped 41.
    if (_controlsAt != 0 && engine::ChangeStamps::StructureChangedAt() <= _controlsAt && own.SubtreeChangedAt() <= _controlsAt
        && !own.ChangedSince(_controlsAt))
        return _controls;
    _controlsAt = engine::ChangeStamps::Now();
    _controls.clear();
    // Controls without a RectTransform have no screen rectangle and are left out.
    GetGameObject().VisitComponentsInChildren<engine::Selectable>([this](const engine::Selectable& control) {
        if (const auto* place = control.GetComponent<engine::RectTransform>())
            _controls.push_back(place->ScreenRect());
    });
    return _controls;
}

bool HeadUpDisplayController::CoversScreenRect(const engine::Rect& rect) const
{
    if (!GetGameObject().ActiveInHierarchy())
        return false;
    for (const engine::Rect& control : Controls())
        if (control.Overlaps(rect))
            return true;
    return false;
}

// Lets a caller keep an earlier coverage result for as long as the number stays the same.
// Controls() is called for its effect, since it renews the stamp when the rectangles have to be
// collected again. An inactive HUD covers nothing and reports 0.
std::uint64_t HeadUpDisplayController::CoverVersion() const
{
    if (!GetGameObject().ActiveInHierarchy())
        return 0;
    Controls();
    return _controlsAt;
}

void HeadUpDisplayController::ShowReviewPopup()
{
    engine::Log::Info("hud: shows the review popup");
    // Counts each request, including one that ends without a popup because no template is set.
    ++_reviewPopups;
    if (Window::IsVisible())
        Window::Hide(true);
    if (OverlayController* overlay = OverlayController::Current())
        overlay->HideFullscreen();
    if (reviewPopupTemplate)
        reviewPopupTemplate(GetGameObject()).GetGameObject().SetActive(true);
    else
        vorlApp::core::Debug::LogError("hud: no rating prompt to show");
}

} // namespace scene::ui
