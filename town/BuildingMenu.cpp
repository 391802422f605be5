/*
 * Fills and places the HUD menu for one building of the town. Open closes the content window,
 * passes the type to the HUD and then emits Opened. Show stores the type, activates the object,
 * draws and positions it, and while the menu is enabled each town change runs Show again with the
 * stored type. Build creates the widgets and connects each button to its handler.
 */
#include "town/BuildingMenu.h"

#include <exception>

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Town.h"
#include "town/BuildingTexts.h"
#include "town/BuildingUpgradePage.h"
#include "town/PageParts.h"
#include "town/TownUi.h"
#include "ui/GameController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"
#include "ui/Window.h"
#include "ui/hud/HudActions.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::town {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// Accepts null, because the weak references to the buttons may be empty.
void ShowButton(engine::Button* button, bool shown)
{
    if (button)
        button->GetGameObject().SetActive(shown);
}

// The reference is tested before it is followed, so an object that is gone counts as inactive.
bool Active(const engine::WeakRef<engine::GameObject>& object)
{
    return object.Get() && object->ActiveInHierarchy();
}

} // namespace

void BuildingMenu::Open(const std::string& buildingType)
{
    TownUi::HideWindow(CloseSound::IfOpen);
    engine::Log::Info("town: building menu of \"" + buildingType + "\"");
    if (auto* hud = scene::ui::HeadUpDisplayController::Current())
        hud->ShowBuildingMenu(buildingType);
    Opened.Emit(buildingType);
}

void BuildingMenu::OnEnable()
{
    // The listener captures this and is held by _townChanged, which OnDisable resets. Before the
    // first Show there is no type, and a town change does nothing.
    _townChanged = models::Town::Changed.Add([this] {
        if (_type)
            Show(*_type);
    });
}

void BuildingMenu::OnDisable()
{
    _townChanged.Reset();
}

void BuildingMenu::Show(const std::string& type)
{
    // Stored before activation, so the town listener already finds the new type. That listener
    // passes the stored string itself, which makes this a self-assignment, and std::string allows
    // that.
    _type = type;
    GetGameObject().SetActive(true);
    // A failed draw is logged and goes no further, so the menu is still positioned and a change
    // notification that led here is not interrupted.
    try {
        Draw();
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "building menu of \"" + type + "\"");
    }
    DoPositioning();
}

void BuildingMenu::Draw()
{
    const std::string& type = *_type;
    // Runs on each draw, also on those caused by a town change, and does not depend on the
    // building being found.
    if (type == "lawyer")
        scene::ui::OverlayController::OfferHints({"groupNoLawyer"});
    auto town = models::Models::town();
    const models::Town::Building* building = town ? town->buildings.Find(type) : nullptr;
    // Covers both a missing town and a town without this type; the title and the buttons are left
    // untouched.
    if (!building) {
        core::Debug::LogWarning("building menu: the town has no building \"" + type + "\"");
        return;
    }
    // A building at level 3 gives its name followed by the localized word for level and the
    // number, as in "Name (Level 3)".
    if (auto* title = _textTitle.Get())
        title->SetText(building->GetName() + " (" + models::Localization::Get("level") + " " + std::to_string(building->level) + ")");
    if (auto* info = _btnInfo.Get()) {
        info->GetGameObject().SetActive(true);
        if (auto* image = info->GetGameObject().GetComponent<engine::Image>()) {
            engine::Color color = image->GetColor();
            // Half opacity signals that no upgrade can be started now. The button stays active, so
            // its page can still be opened; the colour is read first to keep its other channels.
            color.a = town->MayUpgrade(*building) ? 1.0f : 0.5f;
            image->SetColor(color);
        }
    }
    // The conditions exclude each other, since none of the types named here is a shop, so at most
    // one button joins the info button.
    ShowButton(_btnBarracks.Get(), type == "barracks");
    ShowButton(_btnDefense.Get(), type == "defense");
    ShowButton(_btnTraining.Get(), type == "gym");
    ShowButton(_btnOutpost.Get(), BuildingTexts::IsShop(type));
    ShowButton(_btnGroup.Get(), type == "lawyer");
}

void BuildingMenu::Hide()
{
    GetGameObject().SetActive(false);
}

void BuildingMenu::DoPositioning()
{
    auto* root = scene::GameController::Instance();
    // Without a game controller the default height applies. Either of the two group war displays
    // is enough to lower the menu.
    const bool groupWar = root && (Active(root->groupWarCountdown) || Active(root->groupWarStandings));
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    position.y = groupWar ? Y_WITH_GROUP_WAR : Y_DEFAULT;
    // A RectTransform is placed relative to its anchors and keeps its x; other transforms are
    // moved by their local position.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform))
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, position.y});
    else
        transform.SetLocalPosition(position);
}

void BuildingMenu::OnBuildingInfoClick()
{
    // The type is captured by value, so a later Show for another building cannot change what this
    // action opens.
    if (_type)
        scene::ui::HudActions::Logged("building upgrade page", [type = *_type] { BuildingUpgradePage::Open(type); });
}

void BuildingMenu::OnBarracksClicked()
{
    scene::ui::HudActions::ShowWindow("barracks");
}

void BuildingMenu::OnDefenseClick()
{
    scene::sound::Sound::WINDOW_OPEN.Play();
    if (auto* hud = scene::ui::HeadUpDisplayController::Current())
        hud->ShowDefense();
}

void BuildingMenu::OnTrainingClicked()
{
    scene::ui::HudActions::ShowFullscreen("training");
}

void BuildingMenu::OnOutpostClicked()
{
    // The window name is built from the type: "beer" opens "outpost.beer".
    if (_type)
        scene::ui::HudActions::ShowWindow("outpost." + *_type);
}

void BuildingMenu::OnGroupClick()
{
    scene::ui::HudActions::ShowFullscreen("group");
}

void BuildingMenu::Build(engine::GameObject& menu)
{
    auto* rect = menu.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With the pivot on the top edge, the Y constants place the menu's top: at 315 and a height of
    // 150 it reaches down to 165, with a group war from 210 to 60.
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({620, 150});
    rect->SetAnchoredPosition({0, Y_DEFAULT});
    auto& component = menu.AddComponent<BuildingMenu>();
    widgets::AddImage(menu, "panel", {1, 1, 1, 0.92f});

    auto& title = widgets::Rect("Title", menu, {{0, 1}, {1, 1}, {-24, 44}, {0, -8}, {0.5f, 1}});
    // On the menu's light paper.
    auto& titleText = widgets::AddText(title, "", 26, engine::TextAnchor::MiddleCenter, PageParts::INK);
    // Long localized names shrink from size 26 down to 14 to stay within the title line.
    titleText.SetResizeTextForBestFit(true);
    titleText.SetResizeTextMinSize(14);
    titleText.SetResizeTextMaxSize(26);
    component._textTitle = &titleText;

    auto& row = widgets::Rect("Buttons", menu, {{0, 0}, {1, 0}, {-24, 80}, {0, 14}, {0.5f, 0}});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(16);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With expansion and size control off, the buttons keep their own 72 by 72. Even all six would
    // need 6 * 72 + 5 * 16 = 512 units of the row's 596.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    // One row per button, tying its object name and icon to the member that will refer to it and
    // to its click handler. A new button needs a row here and a visibility rule in Draw.
    struct Entry {
        const char* name;
        const char* icon;
        engine::WeakRef<engine::Button> BuildingMenu::*field;
        void (BuildingMenu::*click)();
    };
    const Entry entries[] = {
        {"BtnInfo", "icon_info", &BuildingMenu::_btnInfo, &BuildingMenu::OnBuildingInfoClick},
        {"BtnBarracks", "icon_units", &BuildingMenu::_btnBarracks, &BuildingMenu::OnBarracksClicked},
        {"BtnDefense", "icon_defense", &BuildingMenu::_btnDefense, &BuildingMenu::OnDefenseClick},
        {"BtnTraining", "icon_training", &BuildingMenu::_btnTraining, &BuildingMenu::OnTrainingClicked},
        {"BtnOutpost", "icon_map", &BuildingMenu::_btnOutpost, &BuildingMenu::OnOutpostClicked},
        {"BtnGroup", "icon_group", &BuildingMenu::_btnGroup, &BuildingMenu::OnGroupClick},
    };
    for (const Entry& entry : entries) {
        auto& object = widgets::Rect(entry.name, row, Place::Center({72, 72}));
        widgets::AddImage(object, "button_blue");
        auto& icon = widgets::Rect("Icon", object, Place::Stretch(12));
        widgets::AddImage(icon, entry.icon).SetType(engine::Image::Type::Simple);
        auto& button = object.AddComponent<engine::Button>();
        // The handler pointer is copied because the table ends with Build. The component is
        // captured by reference and has to outlive this listener.
        button.OnClick().AddListener([&component, click = entry.click] { (component.*click)(); });
        component.*entry.field = &button;
    }
}

} // namespace vorlApp::town
