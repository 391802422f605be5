/*
 * Connects a group profile to the shared logo behaviour: the emblem draws the profile's image
 * string, and a tap opens the group. Build wires the emblem and the button into the component, and
 * Show and SetUp find them there.
 */
#include "ui/widgets/GroupLogo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "models/profiles/IGroupProfile.h"
#include "ui/widgets/LogoButton.h"
#include "models/profiles/GroupHelpers.h"
#include "ui/widgets/SimpleLogo.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

void GroupLogo::SetData(std::shared_ptr<const vorlApp::models::profiles::IGroupProfile> profile, bool profileLink)
{
    if (!profile)
        return;
    SimpleLogo* emblem = simpleLogo.Get();
    // Show runs the drawing before it returns, so that callback may capture by reference. The tap
    // comes later, so its callback holds the profile by shared pointer and keeps it alive.
    Show([&] { if (emblem) emblem->SetData(profile->image()); }, emblem ? emblem->backgroundImage.Get() : nullptr,
         [profile] { vorlApp::models::profiles::GroupHelpers::DisplayProfile(*profile); }, profileLink);
}

engine::Component* GroupLogo::PictureComponent() const
{
    return simpleLogo.Get();
}

void GroupLogo::Build(engine::GameObject& root, engine::Vector2 size)
{
    WidgetParts::Rect(root).SetSizeDelta(size);
    // Fully transparent: it gives the root an area to tap without being seen.
    root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& tap = root.AddComponent<engine::Button>();
    LogoButton::Reset(tap);
    engine::GameObject& emblem = engine::Object::Instantiate(SimpleLogo::Template(), &root);
    auto& logo = root.AddComponent<GroupLogo>();
    logo.simpleLogo = emblem.GetComponent<SimpleLogo>();
    logo.button = &tap;
}

engine::Prefab GroupLogo::Template(engine::Vector2 size)
{
    // Size is captured by value, as the prefab can run the builder after this call has returned.
    return engine::Prefab("GroupLogo", [size](engine::GameObject& root) { Build(root, size); });
}

} // namespace scene::ui
