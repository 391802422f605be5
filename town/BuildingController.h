#pragma once

#include "core/TimerHandle.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "models/ChangeSubscription.h"
#include "models/Map.h"
#include "models/Town.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Renderer;
class Text;
class Transform;
} // namespace engine

namespace vorlApp::town {

class WaresIcon;

// A building of the own town, its object tagged with the building type: built or ruined, its level
// or the progress of its running upgrade over it, tinted while hovered or selected, and its wares or
// transport icon.
class BuildingController : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    static constexpr engine::Color hoveredColor{153 / 255.0f, 153 / 255.0f, 153 / 255.0f, 1};
    static constexpr engine::Color selectedColor{135 / 255.0f, 135 / 255.0f, 135 / 255.0f, 1};
    static constexpr engine::Color defaultColor = engine::Color::WHITE;
    // The tagged child objects of built and ruin whose grandparent is the building object.
    static constexpr std::string_view TAG = "building";
    // The largest size the label's best fit may take, without and with a running upgrade.
    static constexpr int LEVEL_FONT_SIZE = 80;
    static constexpr int PROGRESS_FONT_SIZE = 60;

    engine::GameObject* built = nullptr;
    engine::GameObject* ruin = nullptr;
    // The construction sign shown while an upgrade runs.
    engine::GameObject* upgradingIcon = nullptr;
    // Absent on buildings without one.
    WaresIcon* waresIcon = nullptr;
    engine::Text* infoText = nullptr;
    // Where the building's floating label group hangs.
    engine::Transform* ui = nullptr;

    void SetRenderers(std::vector<engine::Renderer*> renderers) { _renderers = std::move(renderers); }

    // The level, then the running upgrade of the building's type; without one the label is the
    // level ("" at level 0).
    void SetData(const models::Town::Building& building);
    // Built above level 0, ruined otherwise.
    void SetLevel(int level);
    // Shows the construction sign and the job's progress every second until its end, or clears it.
    void SetUpgradeInfo(const models::Town::NextEntry* nextBuilding);
    // The job's progress as a whole percentage in the current culture; rewritten only when it changes.
    void OnSecondTick(double remaining);
    void ClearUpgradeInfo();
    // Built or ruined only, for a town shown on a visit: no construction display.
    void SetSimple(bool show);
    // The label follows the setting "buildingLevel" and whether an upgrade runs.
    void SetInfoTextVisibility();
    void ClearTimer();
    // The label group's scale for its distance from the main camera.
    void ScaleUI();

    void Hover();
    void Unhover();
    void Select();
    void Unselect();
    void UnhoverAndUnselect();
    void UpdateShader();
    bool IsSelected() const { return _selected; }
    bool IsHovered() const { return _hovered; }
    engine::Color CurrentTint() const;

    // Shows the wares icon when more than 1 % of the town's maximum production of the resource waits.
    void AdjustWaresIcon(const std::string& buildingType);
    // Shows the transport icon while the transport unloads.
    void AdjustTransportIcon(const std::string& buildingType, const models::Map::Transport& transport);

    const std::optional<models::Town::NextEntry>& RunningUpgrade() const { return _nextBuilding; }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetInfoText(const std::string& text);

    std::vector<engine::Renderer*> _renderers;
    std::optional<models::Town::NextEntry> _nextBuilding;
    core::TimerHandle _timer;
    bool _selected = false;
    bool _hovered = false;
    engine::MaterialPropertyBlock _colorBlock;
    models::ChangeSubscription _buildingLevelChanged;
};

} // namespace vorlApp::town
