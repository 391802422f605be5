/*
 * Builds the device panel and the prefab for its rows. BuildDeviceManager lays out the box and the
 * scrolling list, and BuildRow is handed to the list as the recipe for one row. Each builder wires
 * the widgets it creates into the component that drives them, DeviceEntry for a row and
 * DeviceManager for the panel. No device data is involved here; rows are filled later through
 * DeviceEntry::SetDevice.
 */
#include "store/settings/DeviceManagerBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/FormParts.h"
#include "store/settings/DeviceEntry.h"
#include "store/settings/DeviceManager.h"
#include "store/settings/DeviceScroller.h"
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// The list area is 470 - 90 = 380 high, which holds about four and a half rows of 84. Six rows,
// 504 in all, cover it even when the first and last are partly cut off.
constexpr int ROW_COUNT = 6;
constexpr float ROW_HEIGHT = 84;

// Pairs an icon's name with the DeviceEntry field that refers to it.
struct Platform {
    const char* name;
    engine::WeakRef<engine::GameObject> DeviceEntry::*icon;
};
// The name also forms the sprite path, such as "devices/ios". A further platform needs a line
// here, a field in DeviceEntry, and both an icon entry and a case in SetDevice.
constexpr Platform PLATFORMS[] = {{"editor", &DeviceEntry::editorIcon}, {"android", &DeviceEntry::androidIcon},
    {"ios", &DeviceEntry::iosIcon}, {"win", &DeviceEntry::winIcon}, {"mac", &DeviceEntry::macIcon},
    {"webgl", &DeviceEntry::webglIcon}};

void BuildRow(engine::GameObject& root)
{
    // The size is given only when the transform is created here; an existing one keeps its own.
    if (!root.GetComponent<engine::RectTransform>())
        root.AddComponent<engine::RectTransform>().SetSizeDelta({600, ROW_HEIGHT});
    auto& plate = widgets::Rect("Plate", root, Place::Stretch(4));
    widgets::AddImage(plate, "panel_dark");
    auto& entry = root.AddComponent<DeviceEntry>();
    for (const Platform& platform : PLATFORMS) {
        auto& icon = widgets::Rect(std::string("Icon_") + platform.name, root, {{0, 0.5f}, {0, 0.5f}, {56, 56}, {44, 0}});
        widgets::AddImage(icon, std::string("devices/") + platform.name).SetType(engine::Image::Type::Simple);
        // Icons start hidden; SetDevice turns on the one that fits.
        icon.SetActive(false);
        entry.*platform.icon = &icon;
    }
    // The width is the row's less 330, so 270 on a row of 600, leaving room for the icon on the
    // left and the two buttons on the right. The name takes the upper half, the model the lower.
    entry.deviceName = &FormParts::Caption("Name", root, {{0, 0.5f}, {1, 1}, {-330, -6}, {-75, -2}}, 24, {}, engine::TextAnchor::LowerLeft, DeviceEntry::otherDevice);
    entry.description = &FormParts::Caption("Model", root, {{0, 0}, {1, 0.5f}, {-330, -6}, {-75, 2}}, 18, {}, engine::TextAnchor::UpperLeft, DeviceEntry::otherDevice);
    engine::Button& edit = FormParts::Button("Edit", root, {{1, 0.5f}, {1, 0.5f}, {100, 48}, {-170, 0}}, "edit", "button_blue");
    // The entry can be captured by reference because it sits on the row that holds the button.
    edit.OnClick().AddListener([&entry] { entry.OnEditClick(); });
    entry.buttonEdit = &edit.GetGameObject();
    engine::Button& remove = FormParts::Button("Delete", root, {{1, 0.5f}, {1, 0.5f}, {100, 48}, {-60, 0}}, "delete", "button_red");
    remove.OnClick().AddListener([&entry] { entry.OnDeleteClick(); });
    entry.buttonDelete = &remove.GetGameObject();

    // The rename panel covers the row while it is open.
    auto& panel = widgets::Rect("Rename", root, Place::Stretch(4));
    widgets::AddImage(panel, "panel");
    engine::InputField& input = FormParts::Input("NewName", panel, {{0, 0.5f}, {1, 0.5f}, {-250, 52}, {-115, 0}}, "deviceName.placeholder", 22);
    // Only caps typing; OnSubmitClick still checks the trimmed length against the user name
    // limits.
    input.SetCharacterLimit(40);
    entry.newName = &input;
    FormParts::Button("Submit", panel, {{1, 0.5f}, {1, 0.5f}, {100, 48}, {-170, 0}}, "ok")
        .OnClick().AddListener([&entry] { entry.OnSubmitClick(); });
    FormParts::Button("Cancel", panel, {{1, 0.5f}, {1, 0.5f}, {100, 48}, {-60, 0}}, "cancel", "button_grey")
        .OnClick().AddListener([&entry] { entry.OnCancelClick(); });
    // Starts closed; the entry opens it through editContainer.
    panel.SetActive(false);
    entry.editContainer = &panel;
}

} // namespace

DeviceManager& BuildDeviceManager(engine::GameObject& page)
{
    auto& object = widgets::Rect("DeviceManager", page, Place::Stretch());
    // Hidden before the manager is added, so that building the page does not run OnEnable and
    // request the devices.
    object.SetActive(false);
    widgets::AddImage(object, "panel_shadow");
    auto& manager = object.AddComponent<DeviceManager>();
    auto& box = widgets::Rect("Box", object, Place::Center({680, 470}));
    widgets::AddImage(box, "panel_dark");
    FormParts::Caption("Title", box, {{0, 1}, {1, 1}, {-80, 50}, {0, -34}}, 28, "settings.devices", engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    auto& list = widgets::Rect("List", box, {{0, 0}, {1, 1}, {-40, -90}, {0, -30}});
    scene::ui::InfiniteScroll::Build(list, engine::Prefab("DeviceEntry", &BuildRow), ROW_COUNT, ROW_HEIGHT);
    auto& rect = *list.GetComponent<engine::RectTransform>();
    // Repeats the placement the list was created with, now that the scroll has been built into it;
    // change both together.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({-40, -90});
    rect.SetAnchoredPosition({0, -30});
    // This needs the child that Build has created, so it comes after it. The scroller sits on that
    // child, and DeviceManager hides the child while loading, not the whole list.
    manager.deviceScroller = &list.GetChild(0).AddComponent<DeviceScroller>();
    // Close can be clicked only while the panel shows, so the toggle always hides it here.
    FormParts::Close(box).OnClick().AddListener([&manager] { manager.OnToggleClick(); });
    return manager;
}

} // namespace vorlApp::store
