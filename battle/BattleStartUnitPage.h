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

class BattleStartController;
class DamageMatrix;
class StartPositionController;
class UnitSelector;

// The window page "battleStartUnit": which unit type and how many stand on one own slot of the
// attack setup, with the slot's cover bonus and how the chosen type fares against the defence.
class BattleStartUnitPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "battleStartUnit";
    static constexpr const char* TYPE_NAME = "BattleStartUnitPage";

    // One per attack unit type, each named after its type.
    std::vector<engine::WeakRef<UnitSelector>> buttons;
    engine::WeakRef<engine::Text> positionEffectValue;
    engine::WeakRef<engine::Text> positionEffectInfo;
    engine::WeakRef<engine::Image> unitImage;
    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<engine::InputField> input;
    engine::WeakRef<DamageMatrix> damageMatrix;

    void SetData(BattleStartController* controller, StartPositionController* slot, int maxSettableUnits);
    std::string GetTitle() const override;
    void OnUnitButtonClick(const std::string& unitType);
    void OnInputChange();
    void OnSliderChange();
    void OnSubmitClick();

    const std::optional<vorlApp::models::constants::Unit>& selectedUnit() const { return _selectedUnit; }

protected:
    void Awake() override;

private:
    void ChangeUnit(const std::string& unitType);

    engine::WeakRef<BattleStartController> _controller;
    engine::WeakRef<StartPositionController> _position;
    std::optional<vorlApp::models::constants::Unit> _selectedUnit;
    engine::Subscription _picture;
};

} // namespace battle
