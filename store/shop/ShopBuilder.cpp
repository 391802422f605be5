/*
 * Builds the object tree of the shop window in code and wires its components to each other.
 * BuildShop creates the window, tabs, pages and detail pane, switched off, and hands each page a
 * template through which the tile functions run. Components refer to each other by addresses
 * inside the same tree, and click listeners capture them the same way. A Place reads as lower
 * anchor, upper anchor, size and offset of the centre; on a stretched axis the size is added to
 * the parent's, so negative values are insets.
 */
#include "store/shop/ShopBuilder.h"

#include <string>

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/shop/ItemDetailView.h"
#include "store/shop/Shop.h"
#include "store/shop/ShopItemCoins.h"
#include "store/shop/ShopItemCoinsBag.h"
#include "store/shop/ShopItemCoinsBonus.h"
#include "store/shop/ShopItemCoinsDuration.h"
#include "store/shop/ShopItemCoinsLabel.h"
#include "store/shop/ShopItemCoinsLoading.h"
#include "store/shop/ShopPageCoins.h"
#include "store/shop/ShopPageDurationItems.h"
#include "store/shop/ShopPagePremiumItems.h"
#include "store/shop/ShopPageSkins.h"
#include "ui/Translator.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

constexpr engine::Vector2 TILE{236, 300};
// Texts on the light paper of the window and the tiles.
constexpr engine::Color INK{0.18f, 0.16f, 0.14f, 1};

// The given size is the upper limit: best fit may shrink a long text down to 10. The text starts
// empty and is filled by a Translator or by the component that holds the reference.
engine::Text& TextAt(const char* name, engine::GameObject& parent, const Place& place, int size,
                     engine::Color color = engine::Color::WHITE, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter)
{
    auto& object = widgets::Rect(name, parent, place);
    auto& text = widgets::AddText(object, "", size, anchor, color);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(10);
    text.SetResizeTextMaxSize(size);
    return text;
}

engine::Image& Picture(const char* name, engine::GameObject& parent, const Place& place, const std::string& sprite)
{
    auto& object = widgets::Rect(name, parent, place);
    auto& image = widgets::AddImage(object, sprite);
    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    return image;
}

void Translated(engine::Text& text, const char* key, scene::ui::Translator::Case textCase = scene::ui::Translator::Case::AS_IS)
{
    text.GetGameObject().AddComponent<scene::ui::Translator>(key, textCase);
}

// A coin tile's root comes from engine::Prefab rather than widgets::Rect, so it may lack a
// RectTransform; one that is already there keeps its size.
void EnsureRect(engine::GameObject& root)
{
    if (!root.GetComponent<engine::RectTransform>())
        root.AddComponent<engine::RectTransform>().SetSizeDelta(TILE);
}

// A coin tile: its picture, the coins, the button with the price and the five badges.
void BuildCoinTile(engine::GameObject& root, Shop& shop)
{
    EnsureRect(root);
    widgets::AddImage(root, "panel");
    auto& tile = root.AddComponent<ShopItemCoins>();
    tile.shop = &shop;
    tile.coinIcon = engine::SpriteLibrary::Get("icon_coin");
    tile.bagSingleIcon = engine::SpriteLibrary::Get("shop_bag_single");
    tile.bagMultiIcon = engine::SpriteLibrary::Get("shop_bag_multi");
    tile.background = &Picture("Background", root, {{0.5f, 1}, {0.5f, 1}, {150, 150}, {0, -96}}, "empty");
    tile.titleText = &TextAt("Title", root, {{0, 0}, {1, 0}, {-20, 36}, {0, 100}}, 24, INK);
    auto& button = widgets::TextButton("Button", root, {{0.5f, 0}, {0.5f, 0}, {196, 56}, {0, 42}}, "", "button_tint");
    // The listener refers to the tile directly; the button is a child of the tile's own object.
    button.OnClick().AddListener([&tile] { tile.OnClick(); });
    tile.button = &button;
    tile.buttonBackground = button.GetComponent<engine::Image>();
    // Relies on TextButton putting its caption first among the button's children; the next line
    // needs the text to be found.
    tile.buttonText = button.GetGameObject().GetChild(0).GetComponent<engine::Text>();
    tile.buttonText->SetColor(INK);

    auto& bonus = widgets::Rect("Bonus", root, {{1, 1}, {1, 1}, {64, 64}, {-30, -30}});
    widgets::AddImage(bonus, "shop_badge_bonus").SetType(engine::Image::Type::Simple);
    auto& bonusBadge = bonus.AddComponent<ShopItemCoinsBonus>();
    bonusBadge.bonusText = &TextAt("Text", bonus, Place::Stretch(8), 20);
    tile.bonus = &bonusBadge;

    // On a tile 236 wide the label is 236 - 84 = 152 wide and centred 30 left of the middle, so it
    // runs from 12 to 164. That ends 10 short of the bonus badge, which starts at 236 - 30 - 32 =
    // 174.
    auto& label = widgets::Rect("Label", root, {{0, 1}, {1, 1}, {-84, 30}, {-30, -20}});
    auto& labelBadge = label.AddComponent<ShopItemCoinsLabel>();
    labelBadge.background = &widgets::AddImage(label, "white");
    labelBadge.text = &TextAt("Text", label, Place::Stretch(2), 18);
    tile.label = &labelBadge;

    auto& bag = widgets::Rect("Bag", root, {{0, 1}, {0, 1}, {84, 40}, {52, -160}});
    widgets::AddImage(bag, "panel_dark");
    auto& bagBadge = bag.AddComponent<ShopItemCoinsBag>();
    // Both pictures take the same spot, from 4 to 36 across, so they would overlap if shown
    // together; the value starts at 38.
    bagBadge.bagSingle = &Picture("Single", bag, {{0, 0.5f}, {0, 0.5f}, {32, 32}, {20, 0}}, "shop_bag_single").GetGameObject();
    bagBadge.bagMulti = &Picture("Multi", bag, {{0, 0.5f}, {0, 0.5f}, {32, 32}, {20, 0}}, "shop_bag_multi").GetGameObject();
    bagBadge.valueText = &TextAt("Value", bag, {{0, 0}, {1, 1}, {-40, 0}, {18, 0}}, 18);
    tile.bag = &bagBadge;

    auto& days = widgets::Rect("Duration", root, {{1, 1}, {1, 1}, {70, 70}, {-40, -140}});
    widgets::AddImage(days, "shop_badge_days");
    auto& daysBadge = days.AddComponent<ShopItemCoinsDuration>();
    // Vertical and Horizontal both cover the whole badge, each with a text above a label, split at
    // 40 percent of the height. Showing both would draw one layout over the other.
    auto& vertical = widgets::Rect("Vertical", days, Place::Stretch());
    daysBadge.verticalContainer = &vertical;
    daysBadge.verticalText = &TextAt("Text", vertical, {{0, 0.4f}, {1, 1}, {-8, -4}, {0, 0}}, 26);
    daysBadge.verticalLabel = &TextAt("Label", vertical, {{0, 0}, {1, 0.4f}, {-8, 0}, {0, 4}}, 14);
    auto& horizontal = widgets::Rect("Horizontal", days, Place::Stretch());
    daysBadge.horizontalContainer = &horizontal;
    daysBadge.horizontalText = &TextAt("Text", horizontal, {{0, 0.4f}, {1, 1}, {-8, -4}, {0, 0}}, 26);
    daysBadge.horizontalLabel = &TextAt("Label", horizontal, {{0, 0}, {1, 0.4f}, {-8, 0}, {0, 4}}, 12);
    tile.duration = &daysBadge;

    // Added as the last child so that it lies over the whole tile, a white sprite tinted to 55
    // percent black. It starts switched off, and ShopItemCoins::Buy shows it.
    auto& cover = widgets::Rect("Loading", root, Place::Stretch());
    widgets::AddImage(cover, "white", {0, 0, 0, 0.55f});
    Picture("Spinner", cover, Place::Center({72, 72}), "loading");
    tile.loading = &cover.AddComponent<ShopItemCoinsLoading>();
    cover.SetActive(false);
}

// The shared frame of the tiles bought with coins: the panel, which shows the selection, the name
// and the picture.
engine::Image& ItemFrame(engine::GameObject& container, const char* name)
{
    // The button sits on the root, so the whole tile takes the click. Callers reach both the root
    // and its Button through the object of the returned image.
    auto& root = widgets::Rect(name, container, Place::Center(TILE));
    auto& frame = widgets::AddImage(root, "panel");
    root.AddComponent<engine::Button>().SetTargetGraphic(&frame);
    return frame;
}

ShopItemDuration& BuildDurationTile(engine::GameObject& container, Shop& shop)
{
    engine::Image& frame = ItemFrame(container, "DurationItem");
    engine::GameObject& root = frame.GetGameObject();
    auto& tile = root.AddComponent<ShopItemDuration>();
    tile.shop = &shop;
    tile.highlightImage = &frame;
    root.GetComponent<engine::Button>()->OnClick().AddListener([&tile] { tile.OnClick(); });
    tile.itemName = &TextAt("Name", root, {{0, 1}, {1, 1}, {-20, 52}, {0, -34}}, 22, INK);
    tile.icon = &Picture("Icon", root, {{0.5f, 1}, {0.5f, 1}, {110, 110}, {0, -124}}, "empty");
    tile.endDuration = &TextAt("EndDuration", root, {{0, 1}, {1, 1}, {-20, 28}, {0, -196}}, 20, {0, 0.55f, 0.2f, 1});
    tile.duration = &TextAt("Duration", root, {{0, 0}, {1, 0}, {-20, 28}, {0, 84}}, 20, INK);
    auto& price = widgets::Rect("Price", root, {{0.5f, 0}, {0.5f, 0}, {140, 40}, {0, 40}});
    Picture("Coin", price, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {20, 0}}, "icon_coin");
    tile.price = &TextAt("Value", price, {{0, 0}, {1, 1}, {-44, 0}, {22, 0}}, 24, INK);
    return tile;
}

ShopItemPremium& BuildPremiumTile(engine::GameObject& container, Shop& shop)
{
    engine::Image& frame = ItemFrame(container, "PremiumItem");
    engine::GameObject& root = frame.GetGameObject();
    auto& tile = root.AddComponent<ShopItemPremium>();
    tile.shop = &shop;
    tile.highlightImage = &frame;
    root.GetComponent<engine::Button>()->OnClick().AddListener([&tile] { tile.OnClick(); });
    tile.itemName = &TextAt("Name", root, {{0, 1}, {1, 1}, {-20, 52}, {0, -34}}, 22, INK);
    tile.icon = &Picture("Icon", root, {{0.5f, 1}, {0.5f, 1}, {120, 120}, {0, -132}}, "empty");
    auto& price = widgets::Rect("Price", root, {{0.5f, 0}, {0.5f, 0}, {140, 40}, {0, 48}});
    Picture("Coin", price, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {20, 0}}, "icon_coin");
    tile.price = &TextAt("Value", price, {{0, 0}, {1, 1}, {-44, 0}, {22, 0}}, 24, INK);
    // The price row and the "Active" text share one height, 48 above the lower edge, so the tile
    // gets a reference to each object and can switch them separately.
    tile.priceContainer = &price;
    auto& owned = TextAt("Active", root, {{0, 0}, {1, 0}, {-20, 40}, {0, 48}}, 22, {0, 0.55f, 0.2f, 1});
    Translated(owned, "shop.premium.active");
    tile.txtActive = &owned.GetGameObject();
    return tile;
}

ShopItemSkin& BuildSkinTile(engine::GameObject& container, Shop& shop)
{
    engine::Image& frame = ItemFrame(container, "SkinItem");
    engine::GameObject& root = frame.GetGameObject();
    auto& tile = root.AddComponent<ShopItemSkin>();
    tile.shop = &shop;
    root.GetComponent<engine::Button>()->OnClick().AddListener([&tile] { tile.OnClick(); });
    tile.image = &Picture("Image", root, {{0.5f, 1}, {0.5f, 1}, {120, 120}, {0, -74}}, "empty");
    auto& effects = widgets::Rect("Effects", root, {{0, 0}, {1, 0}, {-16, 40}, {0, 120}});
    widgets::AddImage(effects, "panel_dark");
    // The three arrays run in parallel: entry i names a cell's icon, its image member and its
    // value member, so fire goes with power, heal with health and boost with medEvac. Reordering
    // one of them alone would put numbers beside the wrong icon.
    const char* icons[] = {"icon_fire", "icon_heal", "icon_boost"};
    engine::WeakRef<engine::Image> ShopItemSkin::*images[] = {&ShopItemSkin::powerImage, &ShopItemSkin::healthImage, &ShopItemSkin::medEvacImage};
    engine::WeakRef<engine::Text> ShopItemSkin::*values[] = {&ShopItemSkin::powerValue, &ShopItemSkin::healthValue, &ShopItemSkin::medEvacValue};
    for (int i = 0; i < 3; ++i) {
        // Each cell takes a third of the strip; for i = 1 the anchors run from 1/3 to 2/3.
        auto& cell = widgets::Rect(icons[i], effects, {{i / 3.0f, 0}, {(i + 1) / 3.0f, 1}, {0, 0}, {0, 0}});
        tile.*images[i] = &Picture("Icon", cell, {{0, 0.5f}, {0, 0.5f}, {24, 24}, {16, 0}}, icons[i]);
        auto& value = TextAt("Value", cell, {{0, 0}, {1, 1}, {-30, 0}, {15, 0}}, 18, engine::Color::WHITE, engine::TextAnchor::MiddleLeft);
        // Long values may run past their box, only about 43 wide on a full-size tile, instead of
        // wrapping.
        value.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        tile.*values[i] = &value;
    }
    // Buy, Activate and InUse occupy the same place near the lower edge, so they would cover each
    // other if shown together. Neither Buy nor Activate gets a Button of its own: the click
    // listener is the one on the frame.
    auto& buy = widgets::Rect("Buy", root, {{0.5f, 0}, {0.5f, 0}, {180, 56}, {0, 44}});
    tile.buy = &widgets::AddImage(buy, "button_tint");
    Picture("Coin", buy, {{0, 0.5f}, {0, 0.5f}, {32, 32}, {28, 0}}, "icon_coin");
    tile.buyCaption = &TextAt("Caption", buy, {{0, 0}, {1, 1}, {-56, 0}, {20, 0}}, 24, INK);
    auto& activate = widgets::Rect("Activate", root, {{0.5f, 0}, {0.5f, 0}, {180, 56}, {0, 44}});
    tile.activate = &widgets::AddImage(activate, "button_tint");
    Translated(TextAt("Caption", activate, Place::Stretch(6), 22, INK), "shop.skin.activate");
    auto& inUse = TextAt("InUse", root, {{0.5f, 0}, {0.5f, 0}, {200, 56}, {0, 44}}, 24, {0, 0.55f, 0.2f, 1});
    Translated(inUse, "shop.skin.active");
    tile.active = &inUse.GetGameObject();
    // Here the buy image carries the highlight, not the frame as on the duration and premium
    // tiles. tile.buy must be set before this line reads it.
    tile.highlightImage = tile.buy.Get();
    return tile;
}

engine::GameObject& Grid(engine::GameObject& page)
{
    // This container, not the page, is the parent for tiles; the grid lays them out in cells of
    // TILE with gaps of 16.
    auto& container = widgets::Rect("Items", page, Place::Stretch());
    auto& grid = container.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(TILE);
    grid.SetSpacing({16, 16});
    grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    return container;
}

// The page is switched off before its page component is added, and stays off until Shop::ShowPage
// finds it by this tag.
engine::GameObject& Page(engine::GameObject& pages, const char* name, const char* tag)
{
    auto& page = widgets::Rect(name, pages, Place::Stretch());
    page.SetTag(tag);
    page.SetActive(false);
    return page;
}

void BuildDetailView(Shop& shop, engine::GameObject& root)
{
    // The pane is 372 wide with its centre 206 from the right edge, so it spans from 392 to 20
    // left of that edge. Its height is the window's less 124, which leaves 24 free below and 100
    // above.
    auto& pane = widgets::Rect("DetailView", root, {{1, 0}, {1, 1}, {372, -124}, {-206, -38}});
    widgets::AddImage(pane, "panel_dark");
    auto& view = pane.AddComponent<ItemDetailView>();
    view.iconImage = &Picture("Icon", pane, {{0.5f, 1}, {0.5f, 1}, {150, 150}, {0, -100}}, "empty");
    // A child of the icon, in a strip 36 high along its lower edge, so it moves and hides together
    // with the picture.
    view.iconText = &TextAt("IconText", view.iconImage->GetGameObject(), {{0, 0}, {1, 0}, {0, 36}, {0, 18}}, 26);
    auto& description = TextAt("Description", pane, {{0, 0}, {1, 1}, {-40, -300}, {0, -20}}, 22);
    // Turns off the best fit that TextAt set, so descriptions keep size 22 whatever their length.
    description.SetResizeTextForBestFit(false);
    description.SetAlignment(engine::TextAnchor::UpperLeft);
    view.description = &description;
    auto& buy = widgets::TextButton("BuyButton", pane, {{0.5f, 0}, {0.5f, 0}, {240, 64}, {0, 56}}, "", "button_tint");
    buy.OnClick().AddListener([&view] { view.OnBuyClick(); });
    view.button = &buy;
    view.buttonText = buy.GetGameObject().GetChild(0).GetComponent<engine::Text>();
    view.buttonText->SetColor(INK);
    view.buttonText->SetFontSize(28);
    pane.SetActive(false);
    shop.detailView = &view;
}

} // namespace

Shop& BuildShop(engine::GameObject& layer)
{
    auto& root = widgets::Rect("Shop", layer, Place::Stretch());
    root.SetTag(Shop::TAG);
    // Switched off before Shop is added: Shop::OnEnable subscribes to the user's changes and plays
    // the opening sound, which belong to showing the window and not to building it.
    root.SetActive(false);
    widgets::AddImage(root, "window_frame");
    auto& shop = root.AddComponent<Shop>();

    auto& bar = widgets::Rect("TitleBar", root, {{0, 1}, {1, 1}, {0, 72}, {0, -36}});
    widgets::AddImage(bar, "title_bar");
    auto& tabs = widgets::Rect("Tabs", bar, Place::Stretch());
    shop.tabs = &tabs;
    // Pairs a page's tag with the key of its caption. The same constants tag the pages below,
    // which is how one ShowPage call finds both the tab and the page.
    const std::pair<const char*, const char*> tabList[] = {{Shop::COINS_PAGE, "shop.tab.coins"}, {Shop::ITEMS_PAGE, "shop.tab.items"},
        {Shop::PREMIUM_PAGE, "shop.tab.premium"}, {Shop::SKINS_PAGE, "shop.tab.skins"}};
    // Narrow enough to leave the coins their place on a 4:3 screen.
    float x = 100;
    // The centres fall at 100, 278, 456 and 634, so tabs 168 wide leave gaps of 10 and end at 718.
    // The coins box starts 300 in from the right edge, so the bar must be at least 1018 wide to
    // keep them apart.
    for (auto [tag, key] : tabList) {
        auto& tab = widgets::TextButton(std::string("Tab_") + tag, tabs, {{0, 0.5f}, {0, 0.5f}, {168, 54}, {x, 0}}, "", "white");
        tab.GetGameObject().SetTag(tag);
        // Inactive until the shop shows a page.
        engine::ColorBlock colors = tab.Colors();
        colors.normalColor = colors.selectedColor = Shop::INACTIVE_BG_COLOR;
        colors.highlightedColor = Shop::HIGHLIGHT_BG_COLOR;
        colors.pressedColor = Shop::PRESSED_BG_COLOR;
        tab.SetColors(colors);
        tab.GetGameObject().GetChild(0).AddComponent<scene::ui::Translator>(key);
        // The listener keeps its own copy of the tag as a string, the type OnTabClick takes.
        tab.OnClick().AddListener([&shop, page = std::string(tag)] { shop.OnTabClick(page); });
        x += 178;
    }
    auto& coins = widgets::Rect("UserCoins", bar, {{1, 0.5f}, {1, 0.5f}, {200, 48}, {-200, 0}});
    widgets::AddImage(coins, "panel_dark");
    Picture("Coin", coins, {{0, 0.5f}, {0, 0.5f}, {40, 40}, {26, 0}}, "icon_coin");
    shop.userCoins = &TextAt("Value", coins, {{0, 0}, {1, 1}, {-56, 0}, {24, 0}}, 26);
    auto& close = widgets::Rect("Close", root, {{1, 1}, {1, 1}, {56, 56}, {-44, -36}});
    widgets::AddImage(close, "close").SetType(engine::Image::Type::Simple);
    close.AddComponent<engine::Button>().OnClick().AddListener([&shop] { shop.OnCloseClick(); });

    auto& borders = widgets::Rect("Borders", root, Place::Stretch());
    shop.borders = &borders;
    // With 440 less width and a centre moved 196 to the left, the pages run from 24 to 416 short
    // of the right edge, which leaves 24 between them and the detail pane.
    auto& pages = widgets::Rect("Pages", root, {{0, 0}, {1, 1}, {-440, -124}, {-196, -38}});
    shop.pages = &pages;

    auto& coinPageObject = Page(pages, "Coins", Shop::COINS_PAGE);
    auto& coinPage = coinPageObject.AddComponent<ShopPageCoins>();
    coinPage.shop = &shop;
    coinPage.itemContainer = &Grid(coinPageObject);
    // The coin page gets a Prefab that fills an object it is given, while the other three pages
    // get functions that create a tile inside a container and return it. All of them capture the
    // shop by reference, and the pages are part of its object tree.
    coinPage.tileTemplate = engine::Prefab("ShopItemCoins", [&shop](engine::GameObject& tile) { BuildCoinTile(tile, shop); });

    auto& itemsObject = Page(pages, "Items", Shop::ITEMS_PAGE);
    auto& items = itemsObject.AddComponent<ShopPageDurationItems>();
    items.shop = &shop;
    items.itemContainer = &Grid(itemsObject);
    items.tileTemplate = [&shop](engine::GameObject& container) -> ShopItemDuration& { return BuildDurationTile(container, shop); };

    auto& premiumObject = Page(pages, "Premium", Shop::PREMIUM_PAGE);
    auto& premium = premiumObject.AddComponent<ShopPagePremiumItems>();
    premium.shop = &shop;
    premium.itemContainer = &Grid(premiumObject);
    premium.tileTemplate = [&shop](engine::GameObject& container) -> ShopItemPremium& { return BuildPremiumTile(container, shop); };

    auto& skinsObject = Page(pages, "Skins", Shop::SKINS_PAGE);
    auto& skins = skinsObject.AddComponent<ShopPageSkins>();
    skins.shop = &shop;
    skins.itemContainer = &Grid(skinsObject);
    skins.tileTemplate = [&shop](engine::GameObject& container) -> ShopItemSkin& { return BuildSkinTile(container, shop); };

    BuildDetailView(shop, root);
    return shop;
}

} // namespace vorlApp::store
