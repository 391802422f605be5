/*
 * Keeps a slider and a number field on the same charge count and prices the purchase from it.
 * SetData stores the controller and the booster, resets the slider to 1 and runs OnSliderChange,
 * which fills the field and the price. From then on the slider holds the count: typed text is
 * written into it, and price and submit read it back through Value. Both directions write without
 * notifying, so one control's change does not set off the other's handler.
 */
#include "battle/BattleBoosterPage.h"

#include <charconv>
#include <string>

#include "battle/BoosterController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/sound/Sound.h"

namespace battle {

void BattleBoosterPage::Awake()
{
    if (engine::InputField* field = input.Get()) {
        field->SetContentType(engine::InputField::ContentType::IntegerNumber);
        field->SetKeyboardType(engine::InputField::KeyboardType::NumberPad);
        field->SetShouldHideMobileInput(false);
    }
}

void BattleBoosterPage::SetData(BoosterController* controller, const vorlApp::models::constants::BoosterItem& booster)
{
    _controller = controller;
    _booster = booster;
    if (description)
        description->SetText(booster.description());
    if (boosterIcon)
        boosterIcon->SetSprite(booster.icon);
    if (slider) {
        slider->SetWholeNumbers(true);
        slider->SetMinValue(1);
        slider->SetMaxValue(MAX_CHARGES);
        slider->SetValueWithoutNotify(1);
    }
    OnSliderChange();
}

std::string BattleBoosterPage::GetTitle() const
{
    return _booster.type.empty() ? vorlApp::models::Localization::Get("booster") : _booster.title();
}

int BattleBoosterPage::Value() const
{
    // Without a slider the count is 0, and so is the price.
    return slider ? static_cast<int>(slider->Value()) : 0;
}

void BattleBoosterPage::OnSliderChange()
{
    if (input)
        input->SetTextWithoutNotify(std::to_string(Value()));
    DrawPrice();
}

void BattleBoosterPage::OnInputChange()
{
    if (!input || !slider || input->GetText().empty())
        return;
    const std::string& text = input->GetText();
    int typed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // The whole text has to parse: "12" moves the slider, while "12a" or a number too large for
    // int leaves slider and price as they were.
    if (error != std::errc() || end != text.data() + text.size())
        return;
    slider->SetValueWithoutNotify(static_cast<float>(typed));
    DrawPrice();
}

void BattleBoosterPage::DrawPrice()
{
    // Widened before the multiplication, so the product is not computed in int: 300 coins at 4
    // charges show 1200.
    if (coinAmount)
        coinAmount->SetText(std::to_string(static_cast<long long>(_booster.coin) * Value()));
}

void BattleBoosterPage::OnBuyBoosterClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (_controller)
        _controller->OnBoosterPageSubmit(btnSubmit.Get(), _booster, Value());
}

} // namespace battle
