/*
 * Builds two pages of the battle setup, one to choose a unit type and a number, one to buy
 * boosters. Each builder creates the page object inactive under the content, adds the page
 * component, fills its fields with the widgets it creates and binds their events to the page's
 * methods. From then on control runs from widget to page. Both pages are returned still inactive,
 * so showing them is left to the caller's side.
 */
#include "battle/BattlePageBuilders.h"

#include "battle/BattleBoosterPage.h"
#include "battle/BattleStartUnitPage.h"
#include "battle/BattleWidgets.h"
#include "battle/DamageMatrix.h"
#include "battle/DamageMatrixIcon.h"
#include "battle/UnitSelector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "town/PageParts.h"
#include "town/units/UnitWidgets.h"
#include "ui/widgets/Widgets.h"

namespace battle {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;
using vorlApp::town::UnitWidgets;

// Each string serves as an object name, as the end of the picture paths under units/ and
// unitIcons/, as the argument of a type button's click and as a matrix cell's unitType, so a
// changed entry needs matching pictures and has to suit the page too. The order here is the order
// of both rows.
constexpr const char* BATTLE_TYPES[] = {"trooper", "engineer", "support", "assault", "recon", "specops"};
constexpr engine::Color INK = vorlApp::town::PageParts::INK;

} // namespace

scene::ui::Page& BattlePageBuilders::StartUnitPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("BattleStartUnitPage", content, Place::Center({760, 420}));
    object.SetTag(BattleStartUnitPage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<BattleStartUnitPage>();

    // The type buttons along the top, each named after its type.
    auto& row = widgets::Rect("Units", object, {{0, 1}, {1, 1}, {-40, 96}, {0, -16}, {0.5f, 1}});
    // x is the left edge of the next button; 56 is half the width of 112, as the position is that
    // of the centre. The step of 120 leaves gaps of 8, and the sixth button ends at 600 + 112 =
    // 712, within the row's 760 - 40 = 720.
    float x = 0;
    for (const char* type : BATTLE_TYPES) {
        auto& button = widgets::Rect(type, row, {{0, 0.5f}, {0, 0.5f}, {112, 92}, {56 + x, 0}});
        auto& selector = button.AddComponent<UnitSelector>();
        selector.background = &widgets::AddImage(button, "panel");
        auto& icon = widgets::Rect("Icon", button, Place::Stretch(8));
        selector.icon = &widgets::AddImage(icon, std::string("units/") + type);
        selector.icon->SetPreserveAspect(true);
        const std::string name = type;
        // The captured reference leads to the component itself, not to a local object, so it stays
        // good after this function returns, for as long as the component exists. The name is
        // copied into the listener.
        button.AddComponent<engine::Button>().OnClick().AddListener([&page, name] { page.OnUnitButtonClick(name); });
        page.buttons.push_back(&selector);
        x += 120;
    }

    auto& picture = widgets::Rect("UnitImage", object, {{0, 0.5f}, {0, 0.5f}, {150, 150}, {95, -10}});
    page.unitImage = &widgets::AddImage(picture, "units/trooper");
    page.unitImage->SetPreserveAspect(true);
    page.positionEffectValue = &BattleWidgets::Line("PositionEffectValue", object, {{0, 0.5f}, {0, 0.5f}, {150, 34}, {95, -105}}, 26,
                                                    engine::TextAnchor::MiddleCenter);
    page.positionEffectValue->SetColor({0, 170 / 255.0f, 61 / 255.0f, 1});
    page.positionEffectInfo = &BattleWidgets::Line("PositionEffectInfo", object, {{0, 0.5f}, {0, 0.5f}, {190, 46}, {95, -145}}, 16,
                                                   engine::TextAnchor::MiddleCenter);
    page.positionEffectInfo->SetColor(INK);

    // How the chosen type fares against each defence type.
    auto& matrixObject = widgets::Rect("DamageMatrix", object, {{0, 0.5f}, {0, 0.5f}, {500, 90}, {440, 20}});
    auto& matrix = matrixObject.AddComponent<DamageMatrix>();
    // Starts over for the second row: cells of 80 at a step of 84, the last ending at 420 + 80 =
    // 500, the full width of the matrix. A seventh type would not fit.
    x = 0;
    for (const char* type : BATTLE_TYPES) {
        auto& cell = widgets::Rect(std::string("Cell_") + type, matrixObject, {{0, 0.5f}, {0, 0.5f}, {80, 88}, {40 + x, 0}});
        widgets::AddImage(cell, "panel_dark", {1, 1, 1, 0.85f});
        auto& icon = cell.AddComponent<DamageMatrixIcon>();
        icon.unitType = type;
        auto& iconObject = widgets::Rect("Icon", cell, {{0.5f, 1}, {0.5f, 1}, {48, 48}, {0, -6}, {0.5f, 1}});
        icon.unitIcon = &widgets::AddImage(iconObject, std::string("unitIcons/") + type);
        icon.ratioText = &BattleWidgets::Line("Ratio", cell, {{0, 0}, {1, 0}, {-6, 28}, {0, 4}, {0.5f, 0}}, 18, engine::TextAnchor::MiddleCenter);
        matrix.icons.push_back(&icon);
        x += 84;
    }
    page.damageMatrix = &matrix;

    page.slider = &UnitWidgets::Bar("Slider", object, {{0, 0}, {0, 0}, {300, 30}, {340, 120}}, {0, 170 / 255.0f, 61 / 255.0f, 1},
                                    UnitWidgets::Handle::With);
    // The new value is dropped here, as the page's handler takes no argument; the same goes for
    // the number field's text below.
    page.slider->OnValueChanged().AddListener([&page](float) { page.OnSliderChange(); });
    page.input = &UnitWidgets::NumberField("Input", object, {{0, 0}, {0, 0}, {110, 44}, {600, 120}});
    page.input->OnValueChanged().AddListener([&page](const std::string&) { page.OnInputChange(); });
    auto& submit = BattleWidgets::KeyButton("Submit", object, {{1, 0}, {1, 0}, {200, 60}, {-120, 40}}, "battleStartUnit.submit");
    submit.OnClick().AddListener([&page] { page.OnSubmitClick(); });
    return page;
}

scene::ui::Page& BattlePageBuilders::BoosterPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("BattleBoosterPage", content, Place::Center({640, 340}));
    object.SetTag(BattleBoosterPage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<BattleBoosterPage>();
    auto& icon = widgets::Rect("BoosterIcon", object, {{0, 1}, {0, 1}, {110, 110}, {80, -80}});
    page.boosterIcon = &widgets::AddImage(icon, "icon_boost");
    page.boosterIcon->SetPreserveAspect(true);
    // Stretched across the page less 180, so 640 - 180 = 460 wide, and centred 70 right of the
    // middle: the text runs from 160 to 620 and clears the icon, which ends at 135.
    page.description = &BattleWidgets::Line("Description", object, {{0, 1}, {1, 1}, {-180, 110}, {70, -80}}, 22);
    page.description->SetColor(INK);
    page.description->SetResizeTextForBestFit(true);
    // Centred 60 left of the middle, the bar runs from 70 to 450, which leaves 25 before the
    // number field that starts at 475.
    page.slider = &UnitWidgets::Bar("Slider", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {380, 30}, {-60, -40}}, {0, 170 / 255.0f, 61 / 255.0f, 1},
                                    UnitWidgets::Handle::With);
    page.slider->OnValueChanged().AddListener([&page](float) { page.OnSliderChange(); });
    page.input = &UnitWidgets::NumberField("Input", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {110, 44}, {210, -40}});
    page.input->OnValueChanged().AddListener([&page](const std::string&) { page.OnInputChange(); });
    auto& coin = widgets::Rect("CoinIcon", object, {{0, 0}, {0, 0}, {40, 40}, {60, 60}});
    widgets::AddImage(coin, "coin").SetType(engine::Image::Type::Simple);
    page.coinAmount = &BattleWidgets::Line("CoinAmount", object, {{0, 0}, {0, 0}, {160, 40}, {170, 60}}, 26);
    page.coinAmount->SetColor(INK);
    auto& buy = BattleWidgets::KeyButton("BtnSubmit", object, {{1, 0}, {1, 0}, {200, 60}, {-120, 50}}, "battleBooster.buy");
    buy.OnClick().AddListener([&page] { page.OnBuyBoosterClick(); });
    // Unlike the unit page's submit button, this one is also stored in the page, so the page can
    // reach it later.
    page.btnSubmit = &buy;
    return page;
}

} // namespace battle
