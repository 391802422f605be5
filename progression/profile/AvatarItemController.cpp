/*
 * Binds a grid button to a catalogue item, shows whether it is owned and selected, and passes
 * clicks on to the editor. Init has to run first, since OnClick does nothing without an editor and
 * an item.
 */
#include "progression/profile/AvatarItemController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "progression/profile/AvatarPageController.h"
#include "ui/ResourceHolder.h"
#include "ui/sound/Sound.h"

namespace vorlApp::progression {

void AvatarItemController::Init(AvatarPageController& editor, const models::constants::AvatarItem& item)
{
    _editor = &editor;
    _item = item;
    const int id = item.id;
    engine::WeakRef<engine::Image> picture(icon.Get());
    // The handler captures a weak reference and the id rather than this, so an image that is gone
    // when the resources arrive is skipped.
    _loaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([picture, id](scene::ui::ResourceHolder& resources) {
        if (engine::Image* image = picture.Get())
            image->SetSprite(resources.avatarIconsNamed.Item(id));
    });
}

void AvatarItemController::Show(bool bought, bool active)
{
    // Both states start without a value, which differs from true and false alike, so the first
    // Show sets colour and tick.
    if (_bought != bought) {
        _bought = bought;
        if (engine::Image* frame = border.Get())
            frame->SetColor(bought ? boughtColor : defaultColor);
    }
    if (_active != active) {
        _active = active;
        if (engine::GameObject* tick = activeIcon.Get())
            tick->SetActive(active);
    }
    GetGameObject().SetActive(true);
}

void AvatarItemController::Hide()
{
    GetGameObject().SetActive(false);
}

void AvatarItemController::OnClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (_editor && _item)
        _editor->SelectItem(*_item);
}

} // namespace vorlApp::progression
