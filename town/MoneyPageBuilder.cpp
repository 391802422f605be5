/*
 * Assembles the money page, hidden: an energy gauge, a storage gauge and a container for the
 * building rows. Gauge makes a bar of a track and a filled image and returns the image, whose fill
 * amount is set later. RowTemplate describes a row as a prefab that builds its parts and stores
 * them in a MoneyInfoItem. BuildMoneyPage places these pieces and stores pointers to them in the
 * MoneyPage, whose Refresh writes the values.
 */
#include "town/MoneyPageBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "town/MoneyInfoItem.h"
#include "town/MoneyPage.h"
#include "town/PageParts.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::town {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

constexpr engine::Color INK = PageParts::INK;
constexpr engine::Color GOLD{230 / 255.0f, 180 / 255.0f, 40 / 255.0f, 1};

// A horizontal gauge: a faint copy of the picture under the part of it that is filled.
engine::Image& Gauge(engine::GameObject& parent, const Place& place, engine::Image** background, engine::Color fill)
{
    auto& track = widgets::Rect("Gauge", parent, place);
    auto& under = widgets::AddImage(track, "bar_background");
    // A caller that asks for the track can swap its picture along with the fill's; the track is
    // then faded to 0.35 so that the filled part stands out. With null the track keeps its look.
    if (background) {
        under.SetColor({1, 1, 1, 0.35f});
        *background = &under;
    }
    auto& filled = widgets::Rect("Fill", track, Place::Stretch(2));
    auto& image = widgets::AddImage(filled, "white", fill);
    // A filled image cuts off what is drawn and leaves its rectangle alone, so a percentage placed
    // under it keeps the full width of the bar at any level.
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
    return image;
}

// The parts stand side by side at fixed offsets: name 12 to 202, level 210 to 260, production 270
// to 440, bar 450 to 670, in a row 680 wide. Widening one means moving those to its right.
engine::Prefab RowTemplate()
{
    return engine::Prefab("MoneyInfoItem", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({680, 40});
        widgets::AddImage(root, "panel_dark");
        auto& item = root.AddComponent<MoneyInfoItem>();
        item.buildingName = &PageParts::Line("Name", root, {{0, 0}, {0, 1}, {190, -6}, {12, 0}, {0, 0.5f}}, 20, engine::TextAnchor::MiddleLeft);
        item.levelText = &PageParts::Line("Level", root, {{0, 0}, {0, 1}, {50, -6}, {210, 0}, {0, 0.5f}}, 20);
        item.productionDisplay = &PageParts::Line("Production", root, {{0, 0}, {0, 1}, {170, -6}, {270, 0}, {0, 0.5f}}, 20);
        item.storageDisplay = &PageParts::Bar("Storage", root, {{0, 0.5f}, {0, 0.5f}, {220, 26}, {450, 0}, {0, 0.5f}}, GOLD);
        // A child of the bar, so it lies over the bar and is shown and hidden with it.
        item.storageText = &PageParts::Line("StorageText", item.storageDisplay->GetGameObject(), Place::Stretch(), 16);
    });
}

} // namespace

MoneyPage& BuildMoneyPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("MoneyPage", content, Place::Center({720, 400}));
    object.SetTag(MoneyPage::TAG);
    // Switched off before the component is added: MoneyPage::Awake reads moneyInfoTemplate, which
    // is set only at the end, so the page must not wake before that.
    object.SetActive(false);
    auto& page = object.AddComponent<MoneyPage>();
    page.redIconBg = engine::SpriteLibrary::Get("bar_fill_red");
    page.greenIconBg = engine::SpriteLibrary::Get("bar_fill");

    auto& energyIcon = widgets::Rect("EnergyIcon", object, {{0, 1}, {0, 1}, {40, 40}, {20, -20}, {0, 1}});
    widgets::AddImage(energyIcon, "icon_energy").SetType(engine::Image::Type::Simple);
    engine::Image* background = nullptr;
    // White leaves the colours of the red or green picture that Refresh puts in as they are.
    page.productionDisplay = &Gauge(object, {{0, 1}, {0, 1}, {300, 34}, {70, -23}, {0, 1}}, &background, engine::Color::WHITE);
    page.productionDisplayBg = background;
    // Dark over the bars, which are light: the track and every fill.
    page.productionPercent = &PageParts::Line("ProductionPercent", page.productionDisplay->GetGameObject(), Place::Stretch(), 18,
        engine::TextAnchor::MiddleCenter, INK);
    page.productionText = &PageParts::Line("ProductionText", object, {{0, 1}, {0, 1}, {320, 34}, {390, -23}, {0, 1}}, 22,
        engine::TextAnchor::MiddleLeft, INK);

    auto& moneyIcon = widgets::Rect("MoneyIcon", object, {{0, 1}, {0, 1}, {40, 40}, {20, -74}, {0, 1}});
    widgets::AddImage(moneyIcon, "icon_money").SetType(engine::Image::Type::Simple);
    // Passes no background pointer, as Refresh changes only the fill amount of this gauge and
    // never its picture.
    page.storageDisplay = &Gauge(object, {{0, 1}, {0, 1}, {300, 34}, {70, -77}, {0, 1}}, nullptr, GOLD);
    page.storagePercent = &PageParts::Line("StoragePercent", page.storageDisplay->GetGameObject(), Place::Stretch(), 18,
        engine::TextAnchor::MiddleCenter, INK);
    page.storageText = &PageParts::Line("StorageText", object, {{0, 1}, {0, 1}, {320, 34}, {390, -77}, {0, 1}}, 22,
        engine::TextAnchor::MiddleLeft, INK);

    // Anchored to both bottom corners, so the width is 720 - 40 = 680, just that of a row. Five
    // rows of 40 with gaps of 6 take 224 of the height of 250.
    auto& rows = widgets::Rect("MoneyInfoContainer", object, {{0, 0}, {1, 0}, {-40, 250}, {0, 16}, {0.5f, 0}});
    auto& layout = rows.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(6);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The layout only places the rows: with expanding and size control off both ways, they keep
    // the 680 by 40 of the template.
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildControlWidth(false);
    page.moneyInfoContainer = &rows;
    page.moneyInfoTemplate = RowTemplate();
    return page;
}

} // namespace vorlApp::town
