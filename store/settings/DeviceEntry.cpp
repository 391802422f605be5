/*
 * Fills one row of the device list and carries out its rename and unlink buttons. SetDevice stores
 * a copy of the device, and the click handlers work from that copy. Both requests are asynchronous
 * and hold the row weakly; when they succeed they ask the DeviceManager to load the list again, so
 * the row never edits its own data.
 */
#include "store/settings/DeviceEntry.h"

#include <memory>

#include "core/App.h"
#include "core/DeviceIdentifier.h"
#include "core/actions/GetDevices.h"
#include "engine/codec/Utf8.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/User.h"
#include "store/FormParts.h"
#include "store/settings/DeviceManager.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {
namespace {

// Tells whether the entry is the device in hand by comparing tokens. An empty own token matches
// nothing, so two missing tokens do not count as the same device.
bool IsThisDevice(const core::actions::GetDevices::UserDevice& device)
{
    App* app = App::instance();
    const std::string own = app && app->deviceIdentifier ? app->deviceIdentifier->GetToken() : std::string();
    return !own.empty() && device.token == own;
}

} // namespace

void DeviceEntry::SetDevice(DeviceManager& manager, const core::actions::GetDevices::UserDevice& device)
{
    _deviceManager = &manager;
    _device = device;
    // Set without notifying, as this is not an edit by the user.
    if (auto* input = newName.Get())
        input->SetTextWithoutNotify(device.name);
    if (auto* name = deviceName.Get())
        name->SetText(device.name);
    if (auto* model = description.Get())
        model->SetText(device.model);
    const bool own = IsThisDevice(device);
    for (engine::Text* text : {deviceName.Get(), description.Get()})
        if (text)
            text->SetColor(own ? currentDevice : otherDevice);
    // The device in hand cannot be unlinked, but it can be renamed; a web device offers neither
    // button.
    if (auto* button = buttonDelete.Get())
        button->SetActive(!own && device.platformID != WEB_PLATFORM);
    if (auto* button = buttonEdit.Get())
        button->SetActive(device.platformID != WEB_PLATFORM);
    // Rows are refilled for other devices, so a rename panel left open must not carry over.
    if (auto* panel = editContainer.Get())
        panel->SetActive(false);
    const engine::WeakRef<engine::GameObject>* icons[] = {&editorIcon, &androidIcon, &iosIcon, &winIcon, &macIcon, &webglIcon};
    // All icons go off first, since the row may still show the one of its previous device.
    for (const auto* icon : icons)
        if (auto* object = icon->Get())
            object->SetActive(false);
    // The editor icon is the fallback for ids without a case: 8 shows the iOS icon, while 5 would
    // show the editor icon.
    engine::GameObject* shown = editorIcon.Get();
    switch (device.platformID) {
    case 1: shown = macIcon.Get(); break;
    case 2: shown = winIcon.Get(); break;
    case 8: shown = iosIcon.Get(); break;
    case 11: shown = androidIcon.Get(); break;
    case WEB_PLATFORM: shown = webglIcon.Get(); break;
    default: break;
    }
    if (shown)
        shown->SetActive(true);
}

void DeviceEntry::OnEditClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (auto* panel = editContainer.Get())
        panel->SetActive(_device.platformID != WEB_PLATFORM);
}

void DeviceEntry::OnCancelClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (auto* panel = editContainer.Get())
        panel->SetActive(false);
    // Throws away the unsaved text, so reopening the panel starts from the stored name.
    if (auto* input = newName.Get())
        input->SetTextWithoutNotify(_device.name);
}

void DeviceEntry::OnSubmitClick()
{
    scene::sound::Sound::BUTTON.Play();
    engine::InputField* input = newName.Get();
    const std::string name = FormParts::Trim(input ? input->GetText() : std::string());
    // The length is counted after trimming and in UTF-16 units, not bytes: an "é" counts as 1
    // though it takes two bytes in UTF-8, and an emoji outside the basic plane counts as 2. Both
    // limits are inclusive.
    const std::size_t length = engine::Utf16Length(name);
    if (length < models::User::USERNAME_MIN_LENGTH || length > models::User::USERNAME_MAX_LENGTH) {
        scene::ui::Dialog::Show(models::Localization::Get("error"), models::Localization::Get("deviceName.minLengthError"));
        return;
    }
    // The row may be destroyed before the answer comes; the weak reference then turns the callback
    // into a no-op.
    engine::WeakRef<DeviceEntry> self(this);
    std::make_shared<core::actions::RenameDevice>(_device, name)->Run([self](const core::actions::DefaultResult&) {
        DeviceEntry* entry = self.Get();
        if (!entry)
            return;
        engine::Log::Info("settings: a device was renamed");
        if (auto* panel = entry->editContainer.Get())
            panel->SetActive(false);
        // The new name appears through this reload, because _device still holds the old one.
        if (auto* manager = entry->_deviceManager.Get())
            manager->Refresh();
    });
}

void DeviceEntry::OnDeleteClick()
{
    scene::sound::Sound::BUTTON.Play();
    engine::WeakRef<DeviceEntry> self(this);
    // Copied at the click, so the confirmation unlinks the device that was asked about even if the
    // row is refilled meanwhile.
    const core::actions::GetDevices::UserDevice device = _device;
    scene::ui::Dialog::Show(models::Localization::Get("deleteDeviceTitle"), models::Localization::Get("deleteDeviceText"), "yes",
        [self, device](scene::ui::Dialog& dialog) {
            // The dialog may be gone before the answer, so it is held weakly as well.
            engine::WeakRef<scene::ui::Dialog> shown(&dialog);
            std::make_shared<core::actions::DeleteDevice>(device)->Run([self, shown](const core::actions::DefaultResult&) {
                engine::Log::Info("settings: a device was unlinked");
                if (DeviceEntry* entry = self.Get())
                    if (auto* manager = entry->_deviceManager.Get())
                        manager->Refresh();
                // On yes the dialog stays until the request succeeds; on no it slides out at once.
                if (auto* open = shown.Get())
                    open->SlideOut();
            });
        },
        "no", [](scene::ui::Dialog& dialog) { dialog.SlideOut(); });
}

} // namespace vorlApp::store
