#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "models/constants/Unit.h"
#include "ui/windows/Page.h"

namespace engine {
class Image;
class InputField;
class Slider;
class Text;
} // namespace engine

namespace battle {

class DamageMatrix;
class PositionController;
class UnitSelector;

// What the unit pages of the attack and the defense setup share: the type buttons, the slot's
// cover bonus, the chosen type's picture and damage matrix, and the number of units on the slider
// and in the field beside it. The setup the page belongs to says which types are taken and takes
// the choice.
class ABattleUnitPage : public scene::ui::Page {
public:
    // Where the slider of an empty slot starts.
    enum class EmptySlotStart { AtMaximum, AtMinimum };

    // One per unit type of the setup's class, each named after its type.
    std::vector<engine::WeakRef<UnitSelector>> buttons;
    engine::WeakRef<engine::Text> positionEffectValue;
    engine::WeakRef<engine::Text> positionEffectInfo;
    engine::WeakRef<engine::Image> unitImage;
    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<engine::InputField> input;
    engine::WeakRef<DamageMatrix> damageMatrix;

    std::string GetTitle() const override;
    void OnUnitButtonClick(const std::string& unitType);
    void OnInputChange();
    void OnSliderChange();
    void OnSubmitClick();

    const std::optional<vorlApp::models::constants::Unit>& selectedUnit() const { return _selectedUnit; }

protected:
    void Awake() override;
    // Shows the slot: its bonus, its own type or else the last free unlocked one, and a slider from
    // 1 (an empty slot) or 0 (an occupied one, which 0 empties) up to the free units plus its own.
    void Fill(PositionController* slot, int maxSettableUnits, EmptySlotStart start);
    PositionController* Slot() const { return _position.Get(); }

    // The setup holds a stack of that type on one of its slots (true while the page serves none).
    virtual bool IsTypeAssigned(const std::string& unitType) const = 0;
    virtual void Submit(PositionController& slot, const std::string& unitType, int unitNumber) = 0;

private:
    void ChangeUnit(const std::string& unitType);

    engine::WeakRef<PositionController> _position;
    std::optional<vorlApp::models::constants::Unit> _selectedUnit;
    engine::Subscription _picture;
};

} // namespace battle
