/*
 * Couples a slider and a typed number to one charge count, shows its coin price and hands the
 * count to a controller on submit. SetData has to come before the player's input, since it
 * supplies the booster, the controller and the slider's range.
 */
#pragma once

#include "engine/scene/WeakRef.h"
#include "models/constants/BoosterItem.h"
#include "ui/windows/Page.h"

namespace engine {
class Button;
class Image;
class InputField;
class Slider;
class Text;
} // namespace engine

namespace battle {

class BoosterController;

// The window page "battleBooster": buys charges of one booster for coins.
class BattleBoosterPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "battleBooster";
    static constexpr const char* TYPE_NAME = "BattleBoosterPage";
    // The most charges one purchase offers.
    static constexpr int MAX_CHARGES = 20;

    engine::WeakRef<engine::Text> description;
    engine::WeakRef<engine::Image> boosterIcon;
    engine::WeakRef<engine::Text> coinAmount;
    engine::WeakRef<engine::InputField> input;
    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<engine::Button> btnSubmit;

    void SetData(BoosterController* controller, const vorlApp::models::constants::BoosterItem& booster);
    std::string GetTitle() const override;
    void OnSliderChange();
    void OnInputChange();
    void OnBuyBoosterClick();
    int Value() const;

protected:
    void Awake() override;

private:
    void DrawPrice();

    // Weak, so a click after the controller is gone plays the sound and submits nothing.
    engine::WeakRef<BoosterController> _controller;
    // Kept for the title, the price and the submit; while its type is empty the page shows the
    // general booster title.
    vorlApp::models::constants::BoosterItem _booster;
};

} // namespace battle
