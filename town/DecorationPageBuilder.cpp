/*
 * Assembles the object tree of the decorations page and of a single decoration card.
 * BuildDecorationPage puts a grid under the page object and hands the page component that grid as
 * container and BuildDecorationItem as row template, so the cards are made later, when the page
 * calls the template. BuildDecorationItem creates the card's widgets, stores pointers to them in
 * the DecorationItem and routes the clicks to the item's methods.
 */
#include "town/DecorationPageBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "town/DecorationItem.h"
#include "town/DecorationPage.h"
#include "town/PageParts.h"
#include "ui/Translator.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::town {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

constexpr engine::Color INK = PageParts::INK;

} // namespace

DecorationItem& BuildDecorationItem(engine::GameObject& container)
{
    // The size equals the grid cell set in BuildDecorationPage, and the offsets below are laid out
    // for it, so change them together.
    auto& card = widgets::Rect("Decoration", container, Place::Center({290, 240}));
    widgets::AddImage(card, "panel");
    auto& item = card.AddComponent<DecorationItem>();
    // The listeners capture the item by reference. It sits on the card itself and the other
    // buttons lie beneath the card, so item and buttons belong to one object tree.
    card.AddComponent<engine::Button>().OnClick().AddListener([&item] { item.OnClick(); });

    // Anchored to both top corners, so the width is relative to the card: 290 - 20 gives 270.
    item.titleText = &PageParts::Line("Title", card, {{0, 1}, {1, 1}, {-20, 30}, {0, -6}, {0.5f, 1}}, 22,
        engine::TextAnchor::MiddleCenter, INK);
    auto& picture = widgets::Rect("Image", card, Place::Center({120, 100}, {0, 26}));
    auto& image = widgets::AddImage(picture, "empty");
    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    item.image = &image;

    auto& costs = widgets::Rect("CostsContainer", card, Place::Center({160, 40}, {0, -50}));
    scene::ui::UpgradeResource::Build(costs, "empty");
    item.costs = costs.GetComponent<scene::ui::UpgradeResource>();
    auto& moneyIcon = widgets::Rect("MoneyIcon", costs, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {18, 0}});
    widgets::AddImage(moneyIcon, "icon_money").SetType(engine::Image::Type::Simple);
    item.moneyIcon = &moneyIcon;
    // Takes the same rectangle as the money icon, so the two would cover each other if both were
    // shown.
    auto& coinIcon = widgets::Rect("CoinIcon", costs, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {18, 0}});
    widgets::AddImage(coinIcon, "icon_coin").SetType(engine::Image::Type::Simple);
    item.coinIcon = &coinIcon;
    item.costsContainer = &costs;

    auto& buyObject = widgets::Rect("BtnUpgrade", card, {{0.5f, 0}, {0.5f, 0}, {220, 64}, {0, 8}, {0.5f, 0}});
    scene::ui::UpgradeButton2::Build(buyObject);
    // Resized after Build to 200 by 54, the size of the activate button below. Both share anchor,
    // offset and pivot, so either one fills the same place on the card.
    buyObject.GetComponent<engine::RectTransform>()->SetSizeDelta({200, 54});
    auto* buy = buyObject.GetComponent<scene::ui::UpgradeButton2>();
    buy->SetLabel("+");
    // The inner button is reached through a reference that may be empty; the purchase click is
    // wired only when it is there.
    if (engine::Button* tap = buy->button.Get())
        tap->OnClick().AddListener([&item] { item.OnUpgradeButtonClick(); });
    item.btnUpgrade = buy;

    auto& activate = widgets::TextButton("BtnActivate", card, {{0.5f, 0}, {0.5f, 0}, {200, 54}, {0, 8}, {0.5f, 0}}, "", "button_blue");
    activate.OnClick().AddListener([&item] { item.OnActivateButtonClick(); });
    item.btnActivate = &activate;
    item.btnActivateImage = activate.GetGameObject().GetComponent<engine::Image>();
    // The label is taken as the first child of the button, so nothing may be put before it there.
    item.btnActivateText = activate.GetGameObject().GetChild(0).GetComponent<engine::Text>();
    activate.GetGameObject().SetActive(false);

    auto& visitorsObject = widgets::Rect("BtnVisitors", card, {{1, 1}, {1, 1}, {44, 44}, {-6, -40}, {1, 1}});
    widgets::AddImage(visitorsObject, "button_blue");
    auto& visitorsIcon = widgets::Rect("Icon", visitorsObject, Place::Center({30, 30}));
    widgets::AddImage(visitorsIcon, "icon_friends").SetType(engine::Image::Type::Simple);
    auto& visitors = visitorsObject.AddComponent<engine::Button>();
    visitors.OnClick().AddListener([&item] { item.OnVisitorsButtonClick(); });
    item.btnVisitors = &visitors;
    visitorsObject.SetActive(false);
    return item;
}

DecorationPage& BuildDecorationPage(engine::GameObject& page)
{
    auto& list = widgets::Rect("Container", page, Place::Stretch());
    auto& grid = list.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({290, 240});
    grid.SetSpacing({12, 12});
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    auto& decorations = page.AddComponent<DecorationPage>();
    decorations.container = &list;
    // Captures nothing, so it stays valid after this function returns; the page passes in its own
    // container for each row.
    decorations.rowTemplate = [](engine::GameObject& container) -> DecorationItem& { return BuildDecorationItem(container); };
    return decorations;
}

} // namespace vorlApp::town
