#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/WeakRef.h"
#include "ui/hud/HudMasks.h"

namespace engine {
class GameObject;
class Selectable;
} // namespace engine

namespace scene::ui {

class MainHUD;
class ReviewPopup;
class ToggleMapButton;

// The HUD layer of the game scene's UI root: the main HUD and the HUDs of battles, the map, a
// visited town and the intro, each shown by its bit of HUDView, with the items other parts of the
// scene follow. It folds the info overlay away while a battle, the defense or the intro is shown.
class HeadUpDisplayController final : public engine::Component {
public:
    enum class InfoOverlayState { UNSET = 0, OPEN = 1, CLOSED = 2 };

    engine::WeakRef<MainHUD> main;
    engine::WeakRef<engine::GameObject> buildingMenu;
    // FIXME: the battle, map, visited-town and intro HUDs come with their views; they are empty
    // until then.
    engine::WeakRef<engine::GameObject> battlePlay;
    engine::WeakRef<engine::GameObject> battleStart;
    engine::WeakRef<engine::GameObject> battleDefence;
    engine::WeakRef<engine::GameObject> map;
    engine::WeakRef<engine::GameObject> exitTown;
    engine::WeakRef<engine::GameObject> introUi;
    // What the intro points at and presses: the town/map toggles and the quest button at the left.
    engine::WeakRef<ToggleMapButton> mapButton;
    engine::WeakRef<ToggleMapButton> districtButton;
    engine::WeakRef<engine::GameObject> questButton;

    engine::WeakRef<engine::Selectable> pvpButton;
    engine::WeakRef<engine::GameObject> groupWarCountdown;
    engine::WeakRef<engine::GameObject> groupWarStandings;
    engine::WeakRef<engine::GameObject> infoOverlay;

    // The HUD of the loaded game scene, or null.
    static HeadUpDisplayController* Current();

    // Shows exactly the HUDs whose bits are set.
    void Show(HUDView viewsToShow);
    void Hide(HUDView viewsToHide);
    void HideAll() { Show(HUDView::NONE); }
    HUDView views() const { return _views; }

    // The building menu of a tapped building, the content window out of the way.
    void ShowBuildingMenu(const std::string& type);
    void HideBuildingMenu();
    // Pans to the town's defense.
    void ShowDefense();

    // Whether a control of the HUD on screen (a button, a toggle, a slider) overlaps the screen
    // rectangle: what the town draws under the HUD keeps clear of them.
    bool CoversScreenRect(const engine::Rect& rect) const;
    // Changes whenever what CoversScreenRect answers from may have changed (0 while the HUD is not
    // active): an answer kept with it holds while it stays the same.
    std::uint64_t CoverVersion() const;

    // Builds the rating prompt under the HUD.
    std::function<ReviewPopup&(engine::GameObject& parent)> reviewPopupTemplate;

    // Hides the content window (with its sound) and the fullscreen layer, and opens a new rating
    // prompt.
    void ShowReviewPopup();
    int ReviewPopupsShown() const { return _reviewPopups; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AdjustInfoOverlay(HUDView views);

    HUDView _views = HUDView::MAIN;
    InfoOverlayState _infoOverlayState = InfoOverlayState::UNSET;
    int _reviewPopups = 0;
    // The screen rectangles of the controls on screen, gathered at the first question of a frame
    // when anything they follow changed since the last gathering.
    const std::vector<engine::Rect>& Controls() const;
    mutable std::vector<engine::Rect> _controls;
    mutable std::int64_t _controlsFrame = -1;
    // The stamp (engine::ChangeStamps) of the last gathering; 0 before the first.
    mutable std::uint64_t _controlsAt = 0;
};

} // namespace scene::ui
