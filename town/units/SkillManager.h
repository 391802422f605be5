#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Town.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

namespace scene::ui {
class UpgradeButton2;
class UpgradeResource;
} // namespace scene::ui

namespace vorlApp::town {

class TrainingUnit;
class UnitDisplay;

// The training editor: a working copy of the town's unit training that the player raises skill by
// skill with the free training points, saves with "setTraining" or reverts, and the paid resets
// that give spent points back. Edits only add to what the server holds.
//
// The free points are the town's free points less the points the working copy holds on top of the
// saved training, never below 0: they follow the town (a gym upgrade, a save, a reset) without
// drifting from what the working copy holds.
class SkillManager final : public engine::Component {
public:
    enum class Skill { Power, Health, MedEvac };
    using WorkingCopy = engine::OrderedMap<std::string, models::Town::UnitTraining>;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::GameObject> disabler;
    engine::WeakRef<UnitDisplay> unitDisplay;
    std::vector<engine::WeakRef<TrainingUnit>> navigation;
    engine::WeakRef<engine::Text> freePoints;
    engine::WeakRef<engine::CanvasGroup> skills;
    engine::WeakRef<engine::Button> powerUp;
    engine::WeakRef<engine::Text> powerDisplay;
    engine::WeakRef<engine::Button> powerDown;
    engine::WeakRef<engine::Button> healthUp;
    engine::WeakRef<engine::Text> healthDisplay;
    engine::WeakRef<engine::Button> healthDown;
    engine::WeakRef<engine::Button> medEvacUp;
    engine::WeakRef<engine::Text> medEvacDisplay;
    engine::WeakRef<engine::Button> medEvacDown;
    engine::WeakRef<engine::Button> saveButton;
    engine::WeakRef<scene::ui::UpgradeResource> resetUnitCosts;
    engine::WeakRef<scene::ui::UpgradeButton2> resetUnitButton;
    engine::WeakRef<scene::ui::UpgradeResource> resetAllCosts;
    engine::WeakRef<scene::ui::UpgradeButton2> resetAllButton;
    engine::WeakRef<engine::Text> pointsHintCaption;

    void Enable(TrainingUnit& navItem);
    void Disable();

    void OnPowerUpClick() { Edit(Skill::Power, true); }
    void OnPowerDownClick() { Edit(Skill::Power, false); }
    void OnHealthUpClick() { Edit(Skill::Health, true); }
    void OnHealthDownClick() { Edit(Skill::Health, false); }
    void OnMedEvacUpClick() { Edit(Skill::MedEvac, true); }
    void OnMedEvacDownClick() { Edit(Skill::MedEvac, false); }
    void OnRevertUnitClick();
    void OnRevertAllClick();
    void OnResetUnitClick();
    void OnResetAllClick();
    void OnSaveButtonClick();

    int FreePoints() const { return _freePoints; }
    const std::optional<WorkingCopy>& Working() const { return _training; }
    const std::optional<std::string>& CurrentUnitType() const { return _currentUnitType; }
    bool IsSelected() const { return _selected; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTownChange();
    void CopyTraining();
    // The town's free points less the unsaved points of the working copy, at least 0.
    void RecountFreePoints();
    models::Town::UnitTraining* WorkingEntry(const std::string& type);
    static models::Town::UnitTraining Saved(const std::string& type);
    void Edit(Skill skill, bool up);
    int Up(int value, int minValue, int maxValue) const;
    int Down(int value, int minValue, int maxValue) const;
    void MaybeRefresh(int oldValue, int newValue);
    bool IsDirty() const;
    void RedrawSkills();
    void RedrawDisplay();
    void RedrawFreePoints();
    void RedrawButtons();
    void RefreshPrices();
    void RefreshNavigation();
    void Reset(const std::string& resetType);
    void OnResetDone(const std::string& resetType);

    engine::WeakRef<TrainingUnit> _navigationItem;
    std::optional<std::string> _currentUnitType;
    bool _selected = false;
    int _baseFreePoints = 0;
    int _freePoints = 0;
    std::optional<WorkingCopy> _training;
    std::int32_t _resetUnitCoins = 0;
    std::int32_t _resetAllCoins = 0;
    std::int32_t _resetUnitMoney = 0;
    std::int32_t _resetAllMoney = 0;
    models::ChangeSubscription _townChanged;
};

} // namespace vorlApp::town
