#pragma once

#include <string>

#include "engine/event/Subscription.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/Town.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace vorlApp::town {

class Training;

// A unit card of the training window: the unit's name, icon and picture, its three skill bonuses,
// and a lock cover while the headquarters are below the unit's level. The cards of the window
// select their unit when tapped; the large card of the unit display has no window.
class TrainingUnit final : public engine::Component {
public:
    static constexpr engine::Color DIRTY_COLOR{0, 170 / 255.0f, 61 / 255.0f, 1};
    static constexpr engine::Color DEFAULT_COLOR{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};

    // Set in the layout (the builder wires them).
    engine::WeakRef<Training> parent;
    engine::WeakRef<engine::CanvasGroup> unit;
    engine::WeakRef<engine::GameObject> locked;
    engine::WeakRef<engine::Text> unlockHint;
    engine::WeakRef<engine::Text> title;
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::Text> powerBonus;
    engine::WeakRef<engine::Text> healthBonus;
    engine::WeakRef<engine::Text> medEvacBonus;
    std::string type;

    void SetBonuses(const models::Town::UnitTraining& training);
    // Each bonus in the dirty colour where it differs from what the town holds for the type.
    void SetDirtyStates(const models::Town::UnitTraining& training);
    void Refresh(const models::Town::UnitTraining& training);
    // Draws the unit of the type at once when the card shows.
    void SetUnitType(const std::string& unitType);
    void OnClick();
    bool IsUnlocked() const;

    // "+N%" for a positive bonus, else "--".
    static std::string BonusText(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();

    engine::Subscription _icon;
    engine::Subscription _picture;
};

} // namespace vorlApp::town
