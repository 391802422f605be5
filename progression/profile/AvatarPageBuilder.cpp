/*
 * Builds the avatar editor's page as a tree of objects and wires it by hand: controllers get
 * pointers to the parts they drive, and buttons get handlers that call back into them. The page
 * controller is created early, because the item box, the cart entries and the body chooser are
 * given a reference to it. The preview stays on the left, while the item view and the body chooser
 * share the area to its right and are shown in turn. Parts that depend on the selection start
 * hidden until a controller switches them on.
 */
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionParts.h"
#include "ui/widgets/WidgetParts.h"
#include "progression/profile/AvatarChangeController.h"
#include "progression/profile/AvatarItemController.h"
#include "progression/profile/AvatarPageController.h"
#include "progression/profile/CartItemController.h"
#include "progression/profile/CartItemListController.h"
#include "progression/profile/ItemBoxController.h"
#include "progression/profile/PreviewImageController.h"
#include "progression/profile/ProfilePagesController.h"
#include "progression/profile/ProfileWindowBuilder.h"
#include "ui/widgets/UpgradeButton2.h"

namespace vorlApp::progression {
namespace {

namespace widgets = scene::ui::widgets;
using Parts = ProgressionParts;
using widgets::Place;

constexpr engine::Color GOLD{242 / 255.0f, 194 / 255.0f, 48 / 255.0f, 1};

// Places a rect by its top left corner, measured from the parent's top left corner. The y axis
// points up, so positions below the top edge are negative.
Place At(float x, float y, float w, float h)
{
    return {{0, 1}, {0, 1}, {w, h}, {x, y}, {0, 1}};
}

// Build function of the item box's button prefab. It sets up the look and the click wiring but no
// item; AvatarItemController::Init binds that, so the icon starts out as "empty".
void BuildGridButton(engine::GameObject& root)
{
    scene::ui::WidgetParts::Rect(root).SetSizeDelta({88, 88});
    auto& button = root.AddComponent<AvatarItemController>();
    button.border = &widgets::AddImage(root, "white", AvatarItemController::defaultColor);
    button.icon = &Parts::Picture("Icon", root, Place::Stretch(4), "empty");
    auto& tick = Parts::Picture("Active", root, {{1, 1}, {1, 1}, {30, 30}, {-14, -14}}, "check");
    tick.GetGameObject().SetActive(false);
    button.activeIcon = &tick.GetGameObject();
    auto& click = root.AddComponent<engine::Button>();
    // The icon is the button's target graphic, while the border's colour is left to
    // AvatarItemController::Show, which uses it to mark owned items.
    click.SetTargetGraphic(button.icon.Get());
    // The captured controller sits on the same object as the button, so the reference lasts as
    // long as the handler's owner.
    click.OnClick().AddListener([&button] { button.OnClick(); });
}

// The parent is the build container, so hiding that container for the body chooser hides the cart
// as well.
void BuildCart(engine::GameObject& parent, AvatarPageController& page)
{
    Parts::Caption("CartTitle", parent, At(0, -330, 200, 30), "avatar.cart", 22, engine::TextAnchor::MiddleLeft);
    // The title covers 330 to 360 below the top, and the row starts at 362. Its width of 700 holds
    // up to eight entries: 8 * 76 + 7 * 6 = 650, while a ninth would need 732.
    auto& row = widgets::Rect("Cart", parent, At(0, -362, 700, 96));
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(6);
    layout.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // With size control and expansion off, the entries keep their own 76 by 96 size and line up
    // from the left.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    auto& cart = row.AddComponent<CartItemListController>();
    page.cartItemList = &cart;
    // The entries are made up front, one for each slot, and stored in _items under the slot name.
    // The order of slotOrder is therefore also their order in the row.
    for (const std::string& slot : CartItemListController::slotOrder) {
        auto& entryObject = widgets::Rect("Cart_" + slot, row, At(0, 0, 76, 96));
        widgets::AddImage(entryObject, "panel_dark");
        auto& entry = entryObject.AddComponent<CartItemController>();
        entry.Init(page);
        entry.icon = &Parts::Picture("Icon", entryObject, {{0.5f, 1}, {0.5f, 1}, {60, 60}, {0, -4}, {0.5f, 1}}, "empty");
        auto& coin = Parts::Picture("CoinIcon", entryObject, {{0, 0}, {0, 0}, {22, 22}, {16, 16}}, "icon_coin");
        entry.coinIcon = &coin.GetGameObject();
        entry.coinValue = &Parts::Line("CoinValue", entryObject, {{0, 0}, {1, 0}, {-30, 26}, {14, 16}}, 18, engine::TextAnchor::MiddleLeft, GOLD);
        // The button sits on the entry itself, so the whole entry acts as the remove button.
        auto& remove = entryObject.AddComponent<engine::Button>();
        remove.OnClick().AddListener([&entry] { entry.OnRemoveClick(); });
        entryObject.SetActive(false);
        cart._items.emplace(slot, &entry);
    }
}

} // namespace

void BuildAvatarPage(engine::GameObject& root, ProfilePagesController& window)
{
    // Stretched over the parent, 40 narrower and 100 shorter, and moved down by 40: this leaves 20
    // at either side, 90 at the top and 10 at the bottom.
    auto& object = widgets::Rect("AvatarPage", root, {{0, 0}, {1, 1}, {-40, -100}, {0, -40}});
    // Hidden before the controller is added, because its OnEnable initialises the item box, which
    // is wired further down.
    object.SetActive(false);
    auto& page = object.AddComponent<AvatarPageController>();
    page._parent = &window;
    window.avatar = &page;

    auto& board = widgets::Rect("Preview", object, At(10, -64, 300, 470));
    widgets::AddImage(board, "panel_dark");
    auto& pictureObject = widgets::Rect("Image", board, {{0.5f, 1}, {0.5f, 1}, {400, 520}, {0, -14}, {0.5f, 1}});
    // At 0.7 the 400 by 520 picture covers 280 by 364, which leaves 10 at either side of the 300
    // wide board.
    pictureObject.GetTransform().SetLocalScale({0.7f, 0.7f, 1});
    page.previewImage = &ProfileImage::Build<PreviewImageController>(pictureObject);

    // Both back buttons take the same place, so the controller has to swap them whenever it
    // switches between the item view and the body chooser.
    page.buttonBackToProfile = &Parts::Button("BackToProfile", object, At(0, 0, 160, 54), "back",
        [&page] { page.OnBackToProfileClick(); }, "button_grey").GetGameObject();
    auto& backToBuild = Parts::Button("BackToBuild", object, At(0, 0, 160, 54), "back", [&page] { page.OnBackToBuildClick(); }, "button_grey");
    page.buttonBackToBuild = &backToBuild.GetGameObject();
    backToBuild.GetGameObject().SetActive(false);
    auto& coins = widgets::Rect("Coins", object, {{1, 1}, {1, 1}, {200, 44}, {0, 0}, {1, 1}});
    Parts::Picture("Icon", coins, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {20, 0}}, "icon_coin");
    page.userCoins = &Parts::Line("Value", coins, {{0, 0}, {1, 1}, {-50, 0}, {25, 0}}, 28, engine::TextAnchor::MiddleLeft);

    const float left = 340;
    // The width is 340 less than the page's and the centre moves right by half of that, so the
    // left edge lies at 340 and the right edge stays on the page's. The preview ends at 10 + 300 =
    // 310, which leaves a gap of 30.
    auto& build = widgets::Rect("AvatarBuild", object, {{0, 0}, {1, 1}, {-left, -64}, {left / 2, -32}});
    page.avatarBuildContainer = &build;
    auto& gridBoard = widgets::Rect("ItemBoard", build, {{0, 1}, {1, 1}, {0, 320}, {0, 0}, {0.5f, 1}});
    widgets::AddImage(gridBoard, "panel_dark", {1, 1, 1, 0.35f});
    auto& grid = widgets::Rect("Items", gridBoard, Place::Stretch(10));
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize({84, 84});
    layout.SetSpacing({8, 8});
    auto& box = gridBoard.AddComponent<ItemBoxController>();
    box.editor = &page;
    box.avatarItemContainer = &grid;
    // The template is a name and a build function, so buttons made from it come with their parts
    // and click handler already wired.
    box.buttonTemplate = engine::Prefab("AvatarItem", &BuildGridButton);
    page.itemBox = &box;

    BuildCart(build, page);

    // On the cart's title line, at its right end: below the cart the buttons leave no room.
    auto& details = widgets::Rect("ItemDetails", build, {{1, 1}, {1, 1}, {300, 30}, {0, -330}, {1, 1}});
    page.itemDetailBox = &details;
    page.itemTitle = &Parts::Line("Title", details, At(0, 0, 170, 30), 24, engine::TextAnchor::MiddleRight);
    // The title takes 170 and the price box starts at 180, so 180 + 120 fills the 300 of the
    // details box.
    auto& price = widgets::Rect("PriceBox", details, At(180, 0, 120, 30));
    Parts::Picture("Coin", price, {{0, 0.5f}, {0, 0.5f}, {28, 28}, {14, 0}}, "icon_coin");
    page.itemPrice = &Parts::Line("Price", price, {{0, 0}, {1, 1}, {-34, 0}, {17, 0}}, 24, engine::TextAnchor::MiddleLeft);
    page.priceBox = &price;
    details.SetActive(false);

    Parts::Button("ChangeAvatar", build, {{0, 0}, {0, 0}, {200, 56}, {100, 14}, {0.5f, 0}}, "avatar.change",
        [&page] { page.OnChangeAvatarClick(); }, "button_blue");
    auto& reset = Parts::Button("Reset", build, {{0, 0}, {0, 0}, {160, 56}, {300, 14}, {0.5f, 0}}, "avatar.reset",
        [&page] { page.OnResetClick(); }, "button_grey");
    page.resetButton = &reset.GetGameObject();
    reset.GetGameObject().SetActive(false);
    auto& saveObject = widgets::Rect("BuyAndSave", build, {{1, 0}, {1, 0}, {260, 64}, {-130, 14}, {0.5f, 0}});
    // Build puts the component and its inner button on the object, so it has to run before the
    // lookup and before the listener is added.
    scene::ui::UpgradeButton2::Build(saveObject);
    auto& save = *saveObject.GetComponent<scene::ui::UpgradeButton2>();
    save.button->OnClick().AddListener([&page] { page.OnBuyAndSaveClick(); });
    page.buyAndSaveButton = &save;
    saveObject.SetActive(false);

    // Covers the same area as the build container, so the two must not be active together;
    // ShowAvatarBuild and OnChangeAvatarClick switch them.
    auto& change = widgets::Rect("AvatarChange", object, {{0, 0}, {1, 1}, {-left, -64}, {left / 2, -32}});
    auto& chooser = change.AddComponent<AvatarChangeController>();
    chooser.controller = &page;
    page.avatarChange = &chooser;
    page.avatarChangeContainer = &change;
    Parts::IconButton("Previous", change, {{0, 0.5f}, {0, 0.5f}, {90, 90}, {80, 40}}, "arrow_left", [&chooser] { chooser.OnPreviousClick(); });
    Parts::IconButton("Next", change, {{0, 0.5f}, {0, 0.5f}, {90, 90}, {220, 40}}, "arrow_right", [&chooser] { chooser.OnNextClick(); });
    Parts::Button("Change", change, {{0, 0.5f}, {0, 0.5f}, {280, 60}, {150, -80}}, "avatar.confirm", [&chooser] { chooser.OnChangeClick(); });
    change.SetActive(false);
}

} // namespace vorlApp::progression
