/*
 * Shows a player's avatar and opens the profile on a tap, on top of the logo base class. SetData
 * passes the base the step that draws the avatar, the avatar's frame and the tap action;
 * PictureComponent tells it which component is the picture. Build makes the tap area on the root
 * and the avatar as its child, then wires both.
 */
#include "ui/widgets/UserLogo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "models/profiles/IUserProfile.h"
#include "ui/widgets/LogoButton.h"
#include "models/profiles/UserHelpers.h"
#include "ui/widgets/AvatarLogo.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

void UserLogo::SetData(std::shared_ptr<const vorlApp::models::profiles::IUserProfile> profile, bool profileLink)
{
    // A null profile changes nothing: what an earlier call put on the logo stays.
    if (!profile)
        return;
    AvatarLogo* avatar = avatarLogo.Get();
    // The tap action holds the profile by shared pointer, so the profile lives as long as the
    // action does. The drawing step refers to locals of this method and must not be kept beyond
    // this call.
    Show([&] { if (avatar) avatar->SetData(profile->image()); }, avatar ? avatar->frame.Get() : nullptr,
         [profile] { vorlApp::models::profiles::UserHelpers::DisplayProfile(*profile); }, profileLink);
}

engine::Component* UserLogo::PictureComponent() const
{
    return avatarLogo.Get();
}

void UserLogo::Build(engine::GameObject& root, engine::Vector2 size)
{
    WidgetParts::Rect(root).SetSizeDelta(size);
    // Alpha 0 keeps the root's own image invisible; what the player sees is the avatar child.
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& tap = root.AddComponent<engine::Button>();
    LogoButton::Reset(tap);
    engine::GameObject& avatar = engine::Object::Instantiate(AvatarLogo::Template(), &root);
    auto& logo = root.AddComponent<UserLogo>();
    logo.avatarLogo = avatar.GetComponent<AvatarLogo>();
    logo.button = &tap;
}

engine::Prefab UserLogo::Template(engine::Vector2 size)
{
    return engine::Prefab("UserLogo", [size](engine::GameObject& root) { Build(root, size); });
}

} // namespace scene::ui
