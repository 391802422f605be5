/*
 * Builds the widgets of one recruitment page in code and wires them to the page component. The tag
 * decides the object's name and which side of the battle-to-defense unit map supplies the
 * pictures; the rest of the layout is the same for both classes. Each widget is created, stored in
 * the page's reference and, where the player can use it, has its event routed to a handler of the
 * page.
 */
#include "town/units/RecruitUnitsPageBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "models/Constants.h"
#include "town/PageParts.h"
#include "town/units/RecruitUnitsPage.h"
#include "town/units/UnitWidgets.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::town {

namespace widgets = scene::ui::widgets;
using widgets::Place;

RecruitUnitsPage& BuildRecruitUnitsPage(engine::GameObject& content, const std::string& tag)
{
    // Any tag other than "barracks" builds the defense layout, while the object still carries the
    // tag as given.
    const bool battle = tag == RecruitUnitsPage::BATTLE_TAG;
    auto& object = widgets::Rect(battle ? "RecruitBattleUnitsPage" : "RecruitDefenseUnitsPage", content, Place::Center({740, 400}));
    object.SetTag(tag);
    // The object is already inactive when the component is added, at a time when its references
    // are still empty.
    object.SetActive(false);
    auto& page = object.AddComponent<RecruitUnitsPage>();
    page.greyscaler = engine::UiMaterial::Greyscale();

    auto& units = widgets::Rect("Units", object, {{0.5f, 1}, {0.5f, 1}, {600, 110}, {30, -70}});
    auto& row = units.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With size control and expansion off, the pictures keep their 90 by 100 size and are only
    // spaced and centred: six of them take 6 * 90 + 5 * 10 = 590 of the 600 width.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    for (const auto& [battleType, defenseType] : models::Constants::battleUnit2defenseUnit()) {
        // The type is both the child's name and the picture's name under "units/", so the two must
        // stay the same.
        auto& unit = widgets::Rect(battle ? battleType : defenseType, units, Place::Center({90, 100}));
        widgets::AddImage(unit, "units/" + (battle ? battleType : defenseType)).SetPreserveAspect(true);
    }
    page.unitContainer = &units;
    auto& skin = widgets::Rect("Skin", object, {{0, 1}, {0, 1}, {64, 64}, {50, -70}});
    page.skin = &widgets::AddImage(skin, "skinIcons/default");
    page.skin->SetType(engine::Image::Type::Simple);

    page.unitCount = &UnitWidgets::Bar("UnitCount", object, {{0.5f, 1}, {0.5f, 1}, {560, 30}, {0, -150}},
                                       RecruitUnitsPage::DEFAULT_COLOR, UnitWidgets::Handle::Without);
    page.unitCountText = &widgets::Label(page.unitCount->GetGameObject(), "", 20, engine::TextAnchor::MiddleCenter, PageParts::INK);

    page.sliderNum = &UnitWidgets::Bar("SliderNum", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {440, 30}, {-70, -10}},
                                       engine::Color{0, 170 / 255.0f, 61 / 255.0f, 1}, UnitWidgets::Handle::With);
    // The capture binds the component itself, not a local, so it stays usable after this function
    // returns; the page has to live as long as the slider, which sits under the same object.
    page.sliderNum->OnValueChanged().AddListener([&page](float) { page.OnSliderChanged(); });
    page.inputNum = &UnitWidgets::NumberField("InputNum", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {110, 44}, {230, -10}});
    page.inputNum->OnValueChanged().AddListener([&page](const std::string&) { page.OnInputValueChanged(); });

    auto& money = widgets::Rect("Money", object, {{0, 0}, {0, 0}, {160, 40}, {120, 70}});
    scene::ui::UpgradeResource::Build(money, "icon_money");
    page.money = money.GetComponent<scene::ui::UpgradeResource>();
    auto& time = widgets::Rect("Time", object, {{0, 0}, {0, 0}, {160, 40}, {300, 70}});
    scene::ui::UpgradeResource::Build(time, "icon_time");
    page.time = time.GetComponent<scene::ui::UpgradeResource>();

    auto& button = widgets::Rect("BtnRecruit", object, {{1, 0}, {1, 0}, {220, 64}, {-140, 70}});
    scene::ui::UpgradeButton2::Build(button);
    page.btnRecruit = button.GetComponent<scene::ui::UpgradeButton2>();
    // Goes through the reference set just above, so it can't move before that assignment.
    page.btnRecruit->button->OnClick().AddListener([&page] { page.OnRecruitUnitsClick(); });
    return page;
}

} // namespace vorlApp::town
