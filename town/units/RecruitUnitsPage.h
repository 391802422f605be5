#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/scene/Color.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/UnitClass.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
class UiMaterial;
} // namespace engine

namespace scene::ui {
class UpgradeButton2;
class UpgradeResource;
} // namespace scene::ui

namespace vorlApp::town {

// The recruitment page of one unit class, tagged "barracks" (battle units) or "defense": the
// class's units against its maximum, a number picked with a slider or typed, its money and time,
// and the order, paid with money or with coins for the money that is missing. While every unit
// that may be recruited is already queued, the button finishes the running recruitment for coins.
class RecruitUnitsPage final : public scene::ui::Page {
public:
    static constexpr const char* BATTLE_TAG = "barracks";
    static constexpr const char* DEFENSE_TAG = "defense";

    // The count bar's fill while nothing, respectively something, can be recruited; light enough
    // for the dark text over it.
    static constexpr engine::Color DEFAULT_COLOR{1 / 255.0f, 173 / 255.0f, 239 / 255.0f, 1};
    static constexpr engine::Color WARNING_COLOR{229 / 255.0f, 115 / 255.0f, 115 / 255.0f, 1};

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::InputField> inputNum;
    engine::WeakRef<engine::Slider> sliderNum;
    engine::WeakRef<scene::ui::UpgradeButton2> btnRecruit;
    engine::WeakRef<scene::ui::UpgradeResource> money;
    engine::WeakRef<scene::ui::UpgradeResource> time;
    // One child per unit type of the class, named after the type, with its picture.
    engine::WeakRef<engine::GameObject> unitContainer;
    engine::WeakRef<engine::Image> skin;
    std::shared_ptr<const engine::UiMaterial> greyscaler;
    engine::WeakRef<engine::Slider> unitCount;
    engine::WeakRef<engine::Text> unitCountText;

    std::string GetTitle() const override;
    // Redraws for a wanted number of units; -1 asks for as many as may be recruited.
    void Refresh(int num);
    void OnSliderChanged();
    void OnInputValueChanged();
    void OnRecruitUnitsClick();
    void SetSkin(const std::string& skinName);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The class of the page's tag; none (and an error in the log) for any other tag.
    const models::UnitClass* UnitClass();
    void DrawUnitPictures();
    void OnUserChanged();

    const models::UnitClass* _unitClass = nullptr;
    std::string _prevSkin;
    models::ChangeSubscription _townChanged;
    models::ChangeSubscription _userChanged;
    std::vector<engine::Subscription> _pictures;
};

} // namespace vorlApp::town
