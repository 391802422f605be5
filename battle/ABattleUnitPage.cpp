/*
 * Drives the choice of a unit type and a number for one slot. Fill binds the slot, picks a type
 * through ChangeUnit and sets the slider's range; the click and change handlers then keep the
 * selection, slider and field in step. Submitting passes the selected type and the slider's value
 * to the derived page and closes this one. The slider holds the number that counts, and the field
 * only feeds it.
 */
#include "battle/ABattleUnitPage.h"

#include <charconv>

#include "base/PlayerCulture.h"
#include "battle/DamageMatrix.h"
#include "battle/PositionController.h"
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

void ABattleUnitPage::Awake()
{
    if (engine::InputField* field = input.Get()) {
        field->SetContentType(engine::InputField::ContentType::IntegerNumber);
        field->SetKeyboardType(engine::InputField::KeyboardType::NumberPad);
        field->SetShouldHideMobileInput(false);
    }
}

std::string ABattleUnitPage::GetTitle() const
{
    // Positions count from 0 and are shown from 1; a page without a slot also shows 1.
    const int number = _position ? _position->con().position : 0;
    return Localization::Get("battlePosition") + ": " + std::to_string(number + 1);
}

void ABattleUnitPage::Fill(PositionController* slot, int maxSettableUnits, EmptySlotStart start)
{
    _position = slot;
    // Cleared first, because ChangeUnit keeps the old selection when it refuses a type, and the
    // previous slot's type could then be submitted for this one.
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
    // The search for an empty slot does not stop at a hit: ChangeUnit ignores locked types, and
    // each later free one replaces the one before.
    if (slot->unitModel())
        ChangeUnit(slot->unitModel()->type);
    else
        for (const auto& button : buttons)
            if (button && !IsTypeAssigned(button->GetGameObject().Name()))
                ChangeUnit(button->GetGameObject().Name());
    if (engine::Slider* bar = slider.Get()) {
        bar->SetWholeNumbers(true);
        const float minimum = current <= 0 ? 1.0f : 0.0f;
        // The slot's own units can be set again: 50 free and 30 here give a range of 0 to 80,
        // starting at 30. An empty slot with 50 free gets 1 to 50.
        const float maximum = static_cast<float>(maxSettableUnits + current);
        bar->SetMinValue(minimum);
        bar->SetMaxValue(maximum);
        float value = static_cast<float>(current);
        if (current <= 0)
            value = start == EmptySlotStart::AtMaximum ? maximum : minimum;
        bar->SetValueWithoutNotify(value);
    }
    // The value was set without notifying, so the field is brought up to date by hand.
    OnSliderChange();
}

void ABattleUnitPage::ChangeUnit(const std::string& unitType)
{
    auto con = Models::con();
    const vorlApp::models::constants::Unit* unit = con ? con->units.Find(unitType) : nullptr;
    if (!unit || !unit->IsUnlocked())
        return;
    // A copy, so that the selection does not depend on the rules object staying alive.
    _selectedUnit = *unit;
    auto user = Models::user();
    // The callback holds a weak reference, so a picture that arrives after the image is gone is
    // dropped.
    engine::WeakRef<engine::Image> picture = unitImage;
    _picture = unit->GetSkinnedImage(user ? user->currentSkin() : std::string(), [picture](const vorlApp::models::Picture& sprite) {
        if (picture)
            picture->SetSprite(sprite);
    });
    for (const auto& button : buttons) {
        if (!button)
            continue;
        const std::string& type = button->GetGameObject().Name();
        if (type == unitType)
            button->Select();
        else
            button->Unselect();
        // Checked after the button was selected or unselected, so that disabling a locked type is
        // the last word.
        const vorlApp::models::constants::Unit* rules = con->units.Find(type);
        if (!rules || !rules->IsUnlocked())
            button->Disable();
    }
    if (damageMatrix)
        damageMatrix->ShowWith(*unit);
}

void ABattleUnitPage::OnUnitButtonClick(const std::string& unitType)
{
    if (!_position)
        return;
    // The slot's own type counts as assigned too; without this exception the player could not
    // return to it after trying another.
    const bool own = _position->unitModel() && _position->unitModel()->type == unitType;
    if (!own && IsTypeAssigned(unitType))
        return;
    scene::sound::Sound::BUTTON.Play();
    ChangeUnit(unitType);
}

void ABattleUnitPage::OnInputChange()
{
    // An empty field is a number still being typed, so the slider stays where it is.
    if (!input || !slider || input->GetText().empty())
        return;
    const std::string& text = input->GetText();
    int typed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // The whole text must be a number that fits an int: "12a" stops at the "a" and is ignored, as
    // is an overflow.
    if (error != std::errc() || end != text.data() + text.size())
        return;
    // Set without notifying, so that OnSliderChange does not rewrite the field during typing.
    slider->SetValueWithoutNotify(static_cast<float>(typed));
}

void ABattleUnitPage::OnSliderChange()
{
    if (input && slider)
        input->SetTextWithoutNotify(std::to_string(static_cast<int>(slider->Value())));
}

void ABattleUnitPage::OnSubmitClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (_position && _selectedUnit && slider)
        Submit(*_position.Get(), _selectedUnit->type, static_cast<int>(slider->Value()));
    // Closes even when there was nothing to submit.
    Close();
}

} // namespace battle
