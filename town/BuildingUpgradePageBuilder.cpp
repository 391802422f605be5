/*
 * Builds the whole widget tree of one window page in code and stores the widgets the page draws
 * later in its public fields. The page's object is tagged and switched off before the page
 * component is added to it. Places are measured from the middle of a 720 by 400 area, with the
 * picture and hints in a left column and the effect, description, costs and button in a right one.
 * Clicks go from the button listeners straight to the page's methods.
 */
#include "town/BuildingUpgradePageBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "town/BuildingUpgradePage.h"
#include "town/PageParts.h"
#include "ui/Translator.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::town {

namespace widgets = scene::ui::widgets;
using widgets::Place;

namespace {

constexpr engine::Color INK = PageParts::INK;
// Colour channels run from 0 to 1, so 8-bit values are divided by 255: 110 becomes about 0.43.
constexpr engine::Color GREY{110 / 255.0f, 100 / 255.0f, 90 / 255.0f, 1};
constexpr engine::Color BAR_BLUE{1 / 255.0f, 173 / 255.0f, 239 / 255.0f, 1};

// A dark panel with an icon at its left edge and a text translated from `key`. The text stretches
// with the panel: it is 56 narrower and shifted 22 to the right, so in a 300 wide hint it runs
// from 50 to 294 and stays clear of the 32 wide icon centred at 24.
engine::GameObject& Hint(std::string name, engine::GameObject& parent, const Place& place, const char* key, const char* icon)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    widgets::AddImage(object, "panel_dark");
    auto& picture = widgets::Rect("Icon", object, {{0, 0.5f}, {0, 0.5f}, {32, 32}, {24, 0}});
    widgets::AddImage(picture, icon).SetType(engine::Image::Type::Simple);
    auto& text = PageParts::Line("Text", object, {{0, 0}, {1, 1}, {-56, -8}, {22, 0}}, 20);
    text.GetGameObject().AddComponent<scene::ui::Translator>(key);
    return object;
}

} // namespace

// Returns the page component, which sits on a new object under `content`. The left column is
// centred near x = -240 and the right one at x = 150. A 400 wide row on the right runs from -50 to
// 350, just inside the page's edge at 360, so a wider row would leave the page.
BuildingUpgradePage& BuildBuildingUpgradePage(engine::GameObject& content)
{
    auto& object = widgets::Rect("BuildingUpgradePage", content, Place::Center({720, 400}));
    object.SetTag(BuildingUpgradePage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<BuildingUpgradePage>();
    page.moneyIcon = engine::SpriteLibrary::Get("icon_money");

    // Left: the picture, the level and the hints under it.
    auto& picture = widgets::Rect("BuildingImage", object, Place::Center({220, 170}, {-240, 95}));
    // "empty" is only the starting sprite. The kept aspect ratio lets a picture of other
    // proportions than 220 by 170 fit the box without being stretched.
    auto& image = widgets::AddImage(picture, "empty");
    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    page.buildingImage = &image;
    page.level = &PageParts::Line("Level", object, Place::Center({260, 36}, {-240, -10}), 24, engine::TextAnchor::MiddleCenter, INK);
    // This hint and the unlock hint take the same rectangle, so they would cover each other if
    // both were shown at once.
    page.maxLevelHint = &Hint("MaxLevelHint", object, Place::Center({300, 56}, {-220, -80}), "maxLevelReached", "star");
    auto& unlock = Hint("UnlockHint", object, Place::Center({300, 56}, {-220, -80}), "buildingUpgrade.unlockOutpost", "icon_lock");
    // The listener holds the page by reference. The button sits below the page's own object, so
    // both belong to one tree.
    unlock.AddComponent<engine::Button>().OnClick().AddListener([&page] { page.OnUnlockHintClick(); });
    page.unlockHint = &unlock;
    // Sits below the hints without touching them: they end at y = -108 and this box starts at
    // -117.
    auto& requirement = widgets::Rect("RequirementContainer", object, Place::Center({300, 56}, {-220, -145}));
    widgets::AddImage(requirement, "panel_dark");
    page.requirementText = &PageParts::Line("RequirementText", requirement, Place::Stretch(6), 20, engine::TextAnchor::MiddleCenter,
        {195 / 255.0f, 95 / 255.0f, 95 / 255.0f, 1});
    page.requirementContainer = &requirement;

    // Right: what the building does, its description, the next level's costs and the button.
    auto& effect = widgets::Rect("DefaultEffect", object, Place::Center({400, 40}, {150, 165}));
    auto& effectIcon = widgets::Rect("Icon", effect, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {18, 0}});
    page.defaultEffectIcon = &widgets::AddImage(effectIcon, "empty");
    page.defaultEffectIcon->SetType(engine::Image::Type::Simple);
    page.defaultEffectText = &PageParts::Line("Text", effect, {{0, 0}, {1, 1}, {-46, 0}, {23, 0}}, 22, engine::TextAnchor::MiddleLeft, INK);
    page.defaultEffect = &effect;

    // Lies 45 below the default effect, and both rows are 40 high, so the two fit under each other
    // with a gap of 5 when both are shown.
    auto& storage = widgets::Rect("StorageEffect", object, Place::Center({400, 40}, {150, 120}));
    auto& storageIcon = widgets::Rect("Icon", storage, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {18, 0}});
    page.storageEffectIcon = &widgets::AddImage(storageIcon, "empty");
    page.storageEffectIcon->SetType(engine::Image::Type::Simple);
    page.storageEffectBar = &PageParts::Bar("Bar", storage, {{0, 0}, {1, 1}, {-46, -8}, {23, 0}}, BAR_BLUE);
    // The text is a child of the bar, so it is hidden, moved and sized together with it.
    page.storageEffectText = &PageParts::Line("Text", page.storageEffectBar->GetGameObject(), Place::Stretch(), 20);
    page.storageEffect = &storage;

    auto& description = PageParts::Line("Description", object, Place::Center({400, 70}, {150, 55}), 20, engine::TextAnchor::UpperLeft, GREY);
    // A description can be longer than one line, so it keeps its font size and wraps at the 400
    // width instead of being shrunk to fit.
    description.SetResizeTextForBestFit(false);
    description.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    page.description = &description;

    page.costsTitle = &PageParts::Line("CostsTitle", object, Place::Center({400, 32}, {150, -10}), 22, engine::TextAnchor::MiddleCenter, INK);
    auto& costs = widgets::Rect("CostsContainer", object, Place::Center({400, 44}, {150, -55}));
    auto& moneyCell = widgets::Rect("Money", costs, Place::Center({160, 40}, {-100, 0}));
    // Build has to run before the lookup on the next line, which expects the UpgradeResource on
    // the cell.
    scene::ui::UpgradeResource::Build(moneyCell, "icon_money");
    page.money = moneyCell.GetComponent<scene::ui::UpgradeResource>();
    auto& timeCell = widgets::Rect("Time", costs, Place::Center({160, 40}, {100, 0}));
    scene::ui::UpgradeResource::Build(timeCell, "icon_time");
    page.time = timeCell.GetComponent<scene::ui::UpgradeResource>();
    page.costsContainer = &costs;

    // The picture, text and countdown of a running upgrade share the area of the costs title and
    // container. The icon covers y from -62 to -18, while the costs lie between -77 and -33, so
    // showing both sets together would overlap them.
    auto& progress = widgets::Rect("UpgradeImage", object, Place::Center({44, 44}, {20, -40}));
    page.upgradeImage = &widgets::AddImage(progress, "icon_build");
    page.upgradeImage->SetType(engine::Image::Type::Simple);
    page.upgradeText = &PageParts::Line("UpgradeText", object, Place::Center({100, 36}, {100, -40}), 24, engine::TextAnchor::MiddleLeft, INK);
    page.countdown = &PageParts::Line("Countdown", object, Place::Center({180, 36}, {250, -40}), 24, engine::TextAnchor::MiddleLeft, INK);

    auto& buttonObject = widgets::Rect("BtnUpgrade", object, Place::Center({220, 64}, {150, -140}));
    scene::ui::UpgradeButton2::Build(buttonObject);
    auto* button = buttonObject.GetComponent<scene::ui::UpgradeButton2>();
    page.btnUpgrade = button;
    // Without an inner engine button no listener is added, and the page is returned all the same.
    if (engine::Button* tap = button->button.Get())
        tap->OnClick().AddListener([&page] { page.OnUpgradeButtonClick(); });
    return page;
}

} // namespace vorlApp::town
