/*
 * Builds the object tree of the training window and wires it to its components. Small helpers each
 * make one kind of widget under a given parent, and BuildCard serves both the grid of unit types
 * and the large display card. BuildTraining hangs the cards and the editor under one SkillManager
 * object and stores the widgets in the manager's fields, so that the manager can reach them later;
 * clicks travel back to methods of the manager, the window or a card. Texts are created empty, to
 * be filled by a Translator or by the components at run time.
 */
#include "town/units/TrainingBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "town/units/SkillManager.h"
#include "town/units/Training.h"
#include "town/units/TrainingUnit.h"
#include "town/units/UnitDisplay.h"
#include "ui/Translator.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::town {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// Texts straight on the window's light paper.
constexpr engine::Color TEXT_COLOR{0.27f, 0.2f, 0.13f, 1};

// The text starts empty and takes the widgets' own colour; callers that place it straight on the
// light paper set TEXT_COLOR afterwards.
engine::Text& TextAt(const char* name, engine::GameObject& parent, const Place& place, int size,
                     engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter)
{
    auto& object = widgets::Rect(name, parent, place);
    return widgets::AddText(object, "", size, anchor);
}

// The simple image type with kept aspect fits the sprite inside the place in its own proportions,
// so the place is a bounding box and not the drawn size.
engine::Image& Picture(const char* name, engine::GameObject& parent, const Place& place, const std::string& sprite)
{
    auto& object = widgets::Rect(name, parent, place);
    auto& image = widgets::AddImage(object, sprite);
    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    return image;
}

// A card of `size`: title on top, the picture, the type icon in its corner, the three bonuses
// below and the lock cover over all.
TrainingUnit& BuildCard(engine::GameObject& parent, const Place& place, const std::string& type, Training* window)
{
    // The object is named after the type, so the cards of the grid can be told apart in the tree.
    auto& root = widgets::Rect("Unit_" + type, parent, place);
    widgets::AddImage(root, "panel_dark");
    auto& card = root.AddComponent<TrainingUnit>();
    card.type = type;
    // Null for the large display card. TrainingUnit::OnClick then has no window to call and
    // returns at once.
    card.parent = window;
    // The lock cover is no part of the faded content, so that its hint stays readable.
    auto& content = widgets::Rect("Unit", root, Place::Stretch());
    // The group lets Draw fade the title, pictures and bonuses together with a single alpha.
    card.unit = &content.AddComponent<engine::CanvasGroup>();
    const float height = place.size.y;
    // A grid card is 240 high, so its title gets size 20 and its bonus values 18.
    const int font = height > 260 ? 26 : 20;
    card.title = &TextAt("Title", content, {{0, 1}, {1, 1}, {-16, 34}, {0, -22}}, font);
    // The picture is 96 lower than the card and moved up by 4, which leaves 44 above it for the
    // title and 52 below it for the bonuses.
    card.image = &Picture("Image", content, {{0, 0}, {1, 1}, {-30, -96}, {0, 4}}, "units/" + type);
    card.icon = &Picture("Icon", content, {{0, 1}, {0, 1}, {36, 36}, {26, -58}}, "unitIcons/" + type);
    auto& bonuses = widgets::Rect("Bonuses", content, {{0, 0}, {1, 0}, {-10, 34}, {0, 24}});
    const char* icons[] = {"icon_fire", "icon_heal", "icon_boost"};
    // Runs parallel to icons: the fire icon belongs to power, heal to health and boost to medEvac.
    // Reordering one array without the other would show values beside the wrong icon.
    engine::WeakRef<engine::Text> TrainingUnit::*fields[] = {&TrainingUnit::powerBonus, &TrainingUnit::healthBonus, &TrainingUnit::medEvacBonus};
    for (int i = 0; i < 3; ++i) {
        // Each cell spans a third of the strip by its anchors, whatever the card's width: for i =
        // 1 from 1/3 to 2/3.
        auto& cell = widgets::Rect(icons[i], bonuses, {{i / 3.0f, 0}, {(i + 1) / 3.0f, 1}, {0, 0}, {0, 0}});
        Picture("Icon", cell, {{0, 0.5f}, {0, 0.5f}, {22, 22}, {14, 0}}, icons[i]);
        // The text is 26 narrower than the cell and shifted right by 13, so it begins just after
        // the 22 wide icon and ends at the cell's right edge.
        auto& value = TextAt("Value", cell, {{0, 0}, {1, 1}, {-26, 0}, {13, 0}}, font - 2, engine::TextAnchor::MiddleLeft);
        value.SetColor(TrainingUnit::DEFAULT_COLOR);
        // "+10%" stays on one line in the narrow cells of the small cards.
        value.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        card.*fields[i] = &value;
    }
    // Created after the content, as its sibling, so that it is drawn above it.
    auto& cover = widgets::Rect("Locked", root, Place::Stretch());
    Picture("Lock", cover, {{0.5f, 0.5f}, {0.5f, 0.5f}, {56, 56}, {0, 34}}, "icon_lock");
    // On a plate of paper: the hint's coloured words read on it, as they do on the pages.
    widgets::AddImage(widgets::Rect("HintPlate", cover, {{0, 0.5f}, {1, 0.5f}, {-10, 74}, {0, -34}}), "panel");
    card.unlockHint = &TextAt("UnlockHint", cover, {{0, 0.5f}, {1, 0.5f}, {-16, 70}, {0, -34}}, 18);
    card.unlockHint->SetColor(TEXT_COLOR);
    cover.SetActive(false);
    // The cover starts hidden; TrainingUnit::Draw switches it by the unit's unlock state.
    card.locked = &cover;
    // Only cards with a window become buttons. The listener may hold the card by reference because
    // the button sits on the same object as the card.
    if (window)
        root.AddComponent<engine::Button>().OnClick().AddListener([&card] { card.OnClick(); });
    return card;
}

// The blue back, not the icon on it, is the button's target graphic, so the button's state changes
// show on the back.
engine::Button& IconButton(const char* name, engine::GameObject& parent, const Place& place, const char* icon)
{
    auto& object = widgets::Rect(name, parent, place);
    auto& back = widgets::AddImage(object, "button_blue");
    Picture("Icon", object, Place::Stretch(10), icon);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&back);
    return button;
}

// Relies on TextButton putting its label in as the first child: the Translator is added to child 0
// and supplies the caption for the key, which is why the text passed is empty.
engine::Button& CaptionButton(const char* name, engine::GameObject& parent, const Place& place, const char* key,
                              const char* sprite = "button")
{
    auto& button = widgets::TextButton(name, parent, place, "", sprite);
    button.GetGameObject().GetChild(0).AddComponent<scene::ui::Translator>(key);
    return button;
}

// Build has to put the UpgradeButton2 component on the object, as the result of GetComponent is
// dereferenced unchecked.
scene::ui::UpgradeButton2& Upgrade(const char* name, engine::GameObject& parent, const Place& place)
{
    auto& object = widgets::Rect(name, parent, place);
    scene::ui::UpgradeButton2::Build(object);
    return *object.GetComponent<scene::ui::UpgradeButton2>();
}

// The cost display beside a paid reset, with the money icon. As in Upgrade, Build has to add the
// component that is returned.
scene::ui::UpgradeResource& Costs(const char* name, engine::GameObject& parent, const Place& place)
{
    auto& object = widgets::Rect(name, parent, place);
    scene::ui::UpgradeResource::Build(object, "icon_money");
    return *object.GetComponent<scene::ui::UpgradeResource>();
}

} // namespace

// The window object comes first, then the manager, then the widgets that fill the manager's
// fields. The listeners hold the window and the manager by reference, which works because their
// buttons are children of those objects.
Training& BuildTraining(engine::GameObject& layer)
{
    auto& root = widgets::Rect("Training", layer, Place::Stretch());
    root.SetTag(Training::TAG);
    // Hidden before the components are added, so that the cards do not draw while their fields are
    // still being wired.
    root.SetActive(false);
    widgets::AddImage(root, "window_frame");
    auto& training = root.AddComponent<Training>();

    // Anchored to both upper corners with a height of 72 and its centre 36 below the top, the bar
    // spans the full width and touches the upper edge.
    auto& bar = widgets::Rect("TitleBar", root, {{0, 1}, {1, 1}, {0, 72}, {0, -36}});
    widgets::AddImage(bar, "title_bar");
    auto& title = TextAt("Title", bar, Place::Stretch(), 34);
    title.GetGameObject().AddComponent<scene::ui::Translator>("training");
    auto& close = widgets::Rect("Close", root, {{1, 1}, {1, 1}, {56, 56}, {-44, -40}});
    widgets::AddImage(close, "close").SetType(engine::Image::Type::Simple);
    close.AddComponent<engine::Button>().OnClick().AddListener([&training] { training.OnCloseClick(); });

    // Stretched over the whole window, so that places inside it are measured from the window's own
    // edges.
    auto& managerObject = widgets::Rect("SkillManager", root, Place::Stretch());
    auto& manager = managerObject.AddComponent<SkillManager>();
    training.skillManager = &manager;

    // The battle unit types, three to a row.
    auto& cards = widgets::Rect("Navigation", managerObject, {{0, 0}, {0, 1}, {612, -180}, {336, 10}});
    int index = 0;
    // The key of each pair is the battle unit type and goes into the card; the order of the cards
    // is the order of this map.
    for (const auto& [type, defenseType] : models::Constants::battleUnit2defenseUnit()) {
        // The columns lie at -204, 0 and 204: a card is 192 wide, which leaves gaps of 12. Index 4
        // lands in the middle of the lower row, at 0, -126. The two rows have places for six
        // types; more would need a new layout.
        const float x = -204 + 204.0f * static_cast<float>(index % 3);
        const float y = index < 3 ? 126 : -126;
        manager.navigation.emplace_back(&BuildCard(cards, Place::Center({192, 240}, {x, y}), type, &training));
        ++index;
    }

    auto& right = widgets::Rect("Editor", managerObject, {{1, 0}, {1, 1}, {600, -180}, {-330, 10}});
    auto& displayObject = widgets::Rect("UnitDisplay", right, {{0, 1}, {0, 1}, {250, 300}, {135, -160}});
    auto& display = displayObject.AddComponent<UnitDisplay>();
    // The type given here is a placeholder for building the card: UnitDisplay::Enable sets the
    // selected type before it shows the card.
    display.unit = &BuildCard(displayObject, Place::Stretch(), "trooper", nullptr);
    display.unit->GetGameObject().SetActive(false);
    manager.unitDisplay = &display;

    auto& panel = widgets::Rect("Skills", right, {{1, 1}, {1, 1}, {320, 300}, {-170, -160}});
    widgets::AddImage(panel, "panel_dark");
    // The group covers the whole panel, so the three rows can be faded or blocked as one.
    manager.skills = &panel.AddComponent<engine::CanvasGroup>();
    // Describes one skill row by pointers to the manager's members, so that a single loop can
    // build and wire all three rows. Each row must name the fields and handlers of the same skill.
    struct Row {
        const char* name;
        const char* icon;
        engine::WeakRef<engine::Button> SkillManager::*down;
        engine::WeakRef<engine::Text> SkillManager::*display;
        engine::WeakRef<engine::Button> SkillManager::*up;
        void (SkillManager::*onDown)();
        void (SkillManager::*onUp)();
    };
    const Row rows[] = {
        {"Power", "icon_fire", &SkillManager::powerDown, &SkillManager::powerDisplay, &SkillManager::powerUp,
         &SkillManager::OnPowerDownClick, &SkillManager::OnPowerUpClick},
        {"Health", "icon_heal", &SkillManager::healthDown, &SkillManager::healthDisplay, &SkillManager::healthUp,
         &SkillManager::OnHealthDownClick, &SkillManager::OnHealthUpClick},
        {"MedEvac", "icon_boost", &SkillManager::medEvacDown, &SkillManager::medEvacDisplay, &SkillManager::medEvacUp,
         &SkillManager::OnMedEvacDownClick, &SkillManager::OnMedEvacUpClick},
    };
    // The rows are centred at 90, 0 and -90. At 72 high they leave gaps of 18 and fit the 300 high
    // panel.
    float y = 90;
    for (const Row& row : rows) {
        auto& line = widgets::Rect(row.name, panel, {{0, 0.5f}, {1, 0.5f}, {-20, 72}, {0, y}});
        Picture("Icon", line, {{0, 0.5f}, {0, 0.5f}, {44, 44}, {32, 0}}, row.icon);
        auto& down = IconButton("Down", line, {{0, 0.5f}, {0, 0.5f}, {60, 60}, {100, 0}}, "minus");
        // The handler pointer is copied into the listener, as the rows array is gone once this
        // function returns.
        down.OnClick().AddListener([&manager, click = row.onDown] { (manager.*click)(); });
        manager.*row.down = &down;
        manager.*row.display = &TextAt("Value", line, {{0, 0.5f}, {0, 0.5f}, {80, 50}, {180, 0}}, 28);
        auto& up = IconButton("Up", line, {{0, 0.5f}, {0, 0.5f}, {60, 60}, {260, 0}}, "plus");
        up.OnClick().AddListener([&manager, click = row.onUp] { (manager.*click)(); });
        manager.*row.up = &up;
        y -= 90;
    }
    // Has the same place as the skills panel and is created after it, so it lies exactly over the
    // buttons. Its image has alpha 0 and cannot be seen.
    auto& cover = widgets::Rect("Disabler", right, {{1, 1}, {1, 1}, {320, 300}, {-170, -160}});
    widgets::AddImage(cover, "white", {0, 0, 0, 0});
    manager.disabler = &cover;

    manager.freePoints = &TextAt("FreePoints", right, {{0, 1}, {1, 1}, {-20, 40}, {0, -340}}, 26);
    manager.freePoints->SetColor(TEXT_COLOR);
    auto& save = CaptionButton("Save", right, {{0, 1}, {0, 1}, {180, 60}, {100, -400}}, "training.save", "button_tint");
    // The button_tint sprite gets its colour from the image, unlike the ready coloured sprite of
    // the other caption buttons.
    save.GetComponent<engine::Image>()->SetColor(scene::ui::UpgradeButton2::DEFAULT_COLOR);
    save.OnClick().AddListener([&manager] { manager.OnSaveButtonClick(); });
    manager.saveButton = &save;
    // The two revert buttons are wired but not stored in the manager, unlike the save button.
    CaptionButton("RevertUnit", right, {{0, 1}, {0, 1}, {180, 60}, {300, -400}}, "training.revert")
        .OnClick().AddListener([&manager] { manager.OnRevertUnitClick(); });
    CaptionButton("RevertAll", right, {{0, 1}, {0, 1}, {180, 60}, {500, -400}}, "training.revertAll")
        .OnClick().AddListener([&manager] { manager.OnRevertAllClick(); });

    manager.resetUnitCosts = &Costs("ResetUnitCosts", right, {{0, 0}, {0, 0}, {160, 40}, {90, 80}});
    manager.resetUnitButton = &Upgrade("ResetUnitButton", right, {{0, 0}, {0, 0}, {220, 64}, {130, 30}});
    // The inner button is used right here, so UpgradeButton2::Build must already have set it.
    manager.resetUnitButton->button->OnClick().AddListener([&manager] { manager.OnResetUnitClick(); });
    manager.resetAllCosts = &Costs("ResetAllCosts", right, {{1, 0}, {1, 0}, {160, 40}, {-170, 80}});
    manager.resetAllButton = &Upgrade("ResetAllButton", right, {{1, 0}, {1, 0}, {220, 64}, {-130, 30}});
    manager.resetAllButton->button->OnClick().AddListener([&manager] { manager.OnResetAllClick(); });

    // Runs along the lower edge of the window, below both the cards and the editor.
    manager.pointsHintCaption = &TextAt("PointsHint", managerObject, {{0, 0}, {1, 0}, {-80, 40}, {0, 50}}, 22);
    manager.pointsHintCaption->SetColor(TEXT_COLOR);
    return training;
}

} // namespace vorlApp::town
