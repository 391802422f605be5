/*
 * Lets the player choose a unit type and an amount for one own slot. SetData takes the controller,
 * the slot and the free count, preselects a type through ChangeUnit and sets the slider's range.
 * Slider and input field mirror each other through setters that do not notify, so one change does
 * not set off the other. On submit the selected type and the slider's value go to the controller,
 * which places them, and the page closes.
 */
#include "battle/BattleStartUnitPage.h"

#include <charconv>

#include "base/PlayerCulture.h"
#include "battle/BattleStartController.h"
#include "battle/DamageMatrix.h"
#include "battle/StartPositionController.h"
#include "battle/UnitSelector.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/sound/Sound.h"

namespace battle {

using vorlApp::models::Localization;
using vorlApp::models::Models;

void BattleStartUnitPage::Awake()
{
    if (engine::InputField* field = input.Get()) {
        field->SetContentType(engine::InputField::ContentType::IntegerNumber);
        field->SetKeyboardType(engine::InputField::KeyboardType::NumberPad);
        field->SetShouldHideMobileInput(false);
    }
}

std::string BattleStartUnitPage::GetTitle() const
{
    // Positions count from 0 in the rules and from 1 in the title, so position 2 shows as 3.
    const int number = _position ? _position->con().position : 0;
    return Localization::Get("battlePosition") + ": " + std::to_string(number + 1);
}

void BattleStartUnitPage::SetData(BattleStartController* controller, StartPositionController* slot, int maxSettableUnits)
{
    _controller = controller;
    _position = slot;
    // If no type can be chosen below, the selection stays empty and a submit places nothing.
    _selectedUnit.reset();
    if (!slot)
        return;
    const double effect = slot->con().effectValue;
    if (positionEffectValue)
        positionEffectValue->SetText(StartPositionController::BonusText(effect));
    if (positionEffectInfo)
        positionEffectInfo->SetText(
            Localization::Get("coverInfo", {"num", vorlApp::core::PlayerCulture::Current().FormatNumber(effect, "G")}));
    const int current = slot->unitModel() ? slot->unitModel()->amount() : 0;
    // An occupied slot keeps its type. For an empty one each free type is tried in button order,
    // and the last unlocked one stays selected.
    if (slot->unitModel())
        ChangeUnit(slot->unitModel()->type);
    else if (controller)
        for (const auto& button : buttons)
            if (button && !controller->IsTypeAssigned(button->GetGameObject().Name()))
                ChangeUnit(button->GetGameObject().Name());
    if (engine::Slider* bar = slider.Get()) {
        bar->SetWholeNumbers(true);
        // An occupied slot may be set to 0, which empties it.
        bar->SetMinValue(current <= 0 ? 1.0f : 0.0f);
        // With 30 free and 20 standing here the range is 0 to 50 and starts at 20; an empty slot
        // with 30 free gets 1 to 30 and starts at 30.
        bar->SetMaxValue(static_cast<float>(maxSettableUnits + current));
        bar->SetValueWithoutNotify(static_cast<float>(current <= 0 ? maxSettableUnits + current : current));
    }
    // The slider was set without notifying, so the input text is brought up to date by hand.
    OnSliderChange();
}

void BattleStartUnitPage::ChangeUnit(const std::string& unitType)
{
    auto con = Models::con();
    const vorlApp::models::constants::Unit* unit = con ? con->units.Find(unitType) : nullptr;
    // A locked or unknown type leaves the former selection as it was.
    if (!unit || !unit->IsUnlocked())
        return;
    _selectedUnit = *unit;
    auto user = Models::user();
    engine::WeakRef<engine::Image> picture = unitImage;
    _picture = unit->GetSkinnedImage(user ? user->currentSkin() : std::string(), [picture](const vorlApp::models::Picture& sprite) {
        if (picture)
            picture->SetSprite(sprite);
    });
    for (const auto& button : buttons) {
        if (!button)
            continue;
        // The name of a button's object is its unit type, so renaming the object breaks the
        // lookup.
        const std::string& type = button->GetGameObject().Name();
        if (type == unitType)
            button->Select();
        else
            button->Unselect();
        // con cannot be null here, since the unit above was found through it.
        const vorlApp::models::constants::Unit* rules = con->units.Find(type);
        if (!rules || !rules->IsUnlocked())
            button->Disable();
    }
    if (damageMatrix)
        damageMatrix->ShowWith(*unit);
}

void BattleStartUnitPage::OnUnitButtonClick(const std::string& unitType)
{
    if (!_controller || !_position)
        return;
    // The slot's own type may be chosen again; a type standing on another slot may not.
    const bool own = _position->unitModel() && _position->unitModel()->type == unitType;
    if (!own && _controller->IsTypeAssigned(unitType))
        return;
    scene::sound::Sound::BUTTON.Play();
    ChangeUnit(unitType);
}

void BattleStartUnitPage::OnInputChange()
{
    if (!input || !slider || input->GetText().empty())
        return;
    const std::string& text = input->GetText();
    int typed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // The whole text must be a number: 12a, or a value too big for an int, leaves the slider
    // alone.
    if (error != std::errc() || end != text.data() + text.size())
        return;
    slider->SetValueWithoutNotify(static_cast<float>(typed));
}

void BattleStartUnitPage::OnSliderChange()
{
    if (input && slider)
        input->SetTextWithoutNotify(std::to_string(static_cast<int>(slider->Value())));
}

void BattleStartUnitPage::OnSubmitClick()
{
    scene::sound::Sound::BUTTON.Play();
    // The amount comes from the slider, so text that OnInputChange refused does not count. The
    // page closes even when nothing was submitted.
    if (_controller && _position && _selectedUnit && slider)
        _controller->OnUnitPageSubmit(*_position.Get(), _selectedUnit->type, static_cast<int>(slider->Value()));
    Close();
}

} // namespace battle
