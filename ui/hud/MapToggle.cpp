/*
 * Keeps one of two buttons visible: the one that leads away from the view on screen. Build creates
 * and links both, Awake subscribes to view changes, and OnEnable catches up with the latest view.
 * Both paths end in Follow, which sets the pair together.
 */
#include "ui/hud/MapToggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/GameController.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/ToggleMapButton.h"

namespace scene::ui {
namespace {

void SetShown(const engine::WeakRef<ToggleMapButton>& button, bool shown)
{
    if (ToggleMapButton* held = button.Get())
        held->GetGameObject().SetActive(shown);
}

// Both buttons get the same place, so they overlap and only one should be active at a time.
ToggleMapButton& Button(const char* name, engine::GameObject& parent, const char* picture)
{
    auto& object = widgets::Rect(name, parent, {{0, 0}, {0, 0}, {80, 80}, {64, 64}});
    widgets::AddImage(object, picture).SetType(engine::Image::Type::Simple);
    auto& button = object.AddComponent<ToggleMapButton>();
    object.AddComponent<engine::Button>().OnClick().AddListener([&button] { button.OnClick(); });
    return button;
}

} // namespace

MapToggle& MapToggle::Build(engine::GameObject& parent)
{
    auto& object = widgets::Rect("MapToggle", parent, widgets::Place::Stretch());
    auto& toggle = object.AddComponent<MapToggle>();
    ToggleMapButton& mapButton = Button("ToggleMapButton", object, "icon_map");
    ToggleMapButton& townButton = Button("ToggleTownButton", object, "icon_town");
    // Until a view is reported, the map button is the one on show.
    townButton.GetGameObject().SetActive(false);
    // Each button knows the other as its successor, so both must exist before they are linked.
    mapButton.buttonAfterToggle = &townButton;
    townButton.buttonAfterToggle = &mapButton;
    toggle.toMap = &mapButton;
    toggle.toTown = &townButton;
    return toggle;
}

void MapToggle::Awake()
{
    // Also while the main HUD is hidden: a view shown meanwhile is the one to follow.
    _viewShown = GameController::ViewShown.Subscribe([this](const IViewState& shown) { Follow(shown); });
}

void MapToggle::OnEnable()
{
    GameController* root = GameController::Instance();
    // The history may still be empty, and back() needs at least one entry.
    if (root && !root->StateHistory().empty())
        Follow(*root->StateHistory().back());
}

void MapToggle::OnDestroy()
{
    // The listener captures `this`, so it must end with the component.
    _viewShown.Reset();
}

void MapToggle::Follow(const IViewState& shown)
{
    GameController* root = GameController::Instance();
    // Without a game controller the view counts as not the map, which leaves the map button
    // showing.
    const bool map = root && root->ShowsMap(shown);
    SetShown(toMap, !map);
    SetShown(toTown, map);
}

} // namespace scene::ui
