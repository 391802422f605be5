/*
 * Shows a profile by double dispatch: SetData stores it and calls Accept, and the Visit overload
 * for its kind finds or makes the matching child picture. Show then draws the data and renews the
 * button, so a picture that cannot be drawn is logged and hidden without stopping the caller. The
 * stored profile and link flag are shared state that the Visit overloads and Show read, so they
 * are set before Accept. SetUp runs once, from Start or the first SetData, whichever comes first.
 */
#include "ui/widgets/Logo.h"

#include <exception>

#include "base/Debug.h"
#include "base/Errors.h"
#include "core/Extensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "models/profiles/IAdminProfile.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/INpcProfile.h"
#include "models/profiles/IUserProfile.h"
#include "ui/widgets/AdminLogo.h"
#include "ui/widgets/AvatarLogo.h"
#include "ui/widgets/LogoButton.h"
#include "ui/widgets/NpcLogo.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/UserHelpers.h"
#include "ui/widgets/SimpleLogo.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {
namespace {

using vorlApp::core::Debug;
using vorlApp::core::Extensions;
namespace profiles = vorlApp::models::profiles;

// Null for an object whose transform is no RectTransform; the callers then skip the scaling.
engine::RectTransform* RectOf(engine::GameObject& object)
{
    return dynamic_cast<engine::RectTransform*>(&object.GetTransform());
}

// Names the kind in error messages. The primary template has no body, so a new kind of picture
// needs its own specialization.
template<class T>
const char* KindName();
template<>
const char* KindName<AvatarLogo>() { return "AvatarLogo"; }
template<>
const char* KindName<SimpleLogo>() { return "SimpleLogo"; }
template<>
const char* KindName<NpcLogo>() { return "NpcLogo"; }
template<>
const char* KindName<AdminLogo>() { return "AdminLogo"; }

} // namespace

void Logo::SetData(std::shared_ptr<const profiles::IProfile> profile, bool profileLink)
{
    // SetData can run before Start, and the button must have its colours by then.
    SetUp();
    _profileLink = profileLink;
    _profile = std::move(profile);
    // A null profile reaches no Visit, so children and button stay as they are.
    if (_profile)
        _profile->Accept(*this);
}

template<class T>
T* Logo::GetImage()
{
    T* found = nullptr;
    for (engine::GameObject* child : Extensions::Children(GetGameObject())) {
        T* picture = child->GetComponent<T>();
        // Also shows a child again that Unshowable had hidden, which gives a reused picture a new
        // chance with the next data.
        child->SetActive(picture != nullptr);
        if (!picture)
            continue;
        if (found)
            throw vorlApp::InvalidOperationException(std::string("more than one ") + KindName<T>() + " found (image = "
                                                     + Extensions::GetPath(*found) + ", comp = " + Extensions::GetPath(*picture));
        found = picture;
    }
    return found;
}

template<class T>
T& Logo::Picture(const engine::Prefab& prefab)
{
    if (T* found = GetImage<T>())
        return *found;
    // Reached only when no child carries a T; GetImage has already hidden the other kinds by now.
    engine::GameObject& made = engine::Object::Instantiate(prefab, &GetGameObject());
    T* picture = made.GetComponent<T>();
    if (!picture)
        throw vorlApp::InvalidOperationException(std::string("the template of ") + KindName<T>() + " makes none on "
                                                 + Extensions::GetPath(*this));
    if (engine::RectTransform* child = RectOf(made); child && RectOf(GetGameObject()))
        ScaleToParent(*RectOf(GetGameObject()), *child);
    return *picture;
}

void Logo::Visit(const profiles::IUserProfile& profile)
{
    AvatarLogo& picture = Picture<AvatarLogo>(avatarLogoTemplate);
    // The tap can come long after this call, so the action holds a shared pointer that keeps the
    // profile alive, not the reference passed in.
    auto user = std::dynamic_pointer_cast<const profiles::IUserProfile>(_profile);
    Show(picture, [&] { picture.SetData(profile.image()); }, picture.frame.Get(), [user] {
        if (user)
            vorlApp::models::profiles::UserHelpers::DisplayProfile(*user);
    });
}

void Logo::Visit(const profiles::IGroupProfile& profile)
{
    SimpleLogo& picture = Picture<SimpleLogo>(simpleLogoTemplate);
    auto group = std::dynamic_pointer_cast<const profiles::IGroupProfile>(_profile);
    Show(picture, [&] { picture.SetData(profile.image()); }, picture.backgroundImage.Get(), [group] {
        if (group)
            vorlApp::models::profiles::GroupHelpers::DisplayProfile(*group);
    });
}

void Logo::Visit(const profiles::INpcProfile& profile)
{
    NpcLogo& picture = Picture<NpcLogo>(npcLogoTemplate);
    // Without an open action the button stays inert, even when a profile link was asked for.
    Show(picture, [&] { picture.SetData(profile); }, nullptr, nullptr);
}

void Logo::Visit(const profiles::IAdminProfile&)
{
    // This picture takes no data, so there is no draw that could fail and Show is not needed.
    Picture<AdminLogo>(adminLogoTemplate);
    ResetButton();
}

void Logo::Show(engine::Component& picture, const std::function<void()>& draw, engine::Graphic* tint, std::function<void()> open)
{
    // Covers only the draw, such as a bad emblem string or an unknown faction. Errors from Picture
    // arise before Show is called and go on to the caller.
    try {
        draw();
    } catch (const std::exception& e) {
        Unshowable(picture, e);
    }
    // Must come before Link, which adds a listener: without it a reused logo would also open the
    // profiles it showed earlier.
    ResetButton();
    engine::Button* tap = button.Get();
    if (_profileLink && open && tap)
        LogoButton::Link(*tap, tint, std::move(open));
}

void Logo::Unshowable(engine::Component& picture, const std::exception& error)
{
    Debug::LogError(std::string("logo ") + Extensions::GetPath(*this) + " shows no picture: " + error.what());
    picture.GetGameObject().SetActive(false);
}

void Logo::ResetButton()
{
    if (engine::Button* tap = button.Get())
        LogoButton::Reset(*tap);
}

void Logo::ScaleToParent(const engine::RectTransform& parentTx, engine::RectTransform& childTx)
{
    const engine::Vector2 parent = parentTx.Size();
    const engine::Vector2 child = childTx.Size();
    // Avoids a division by zero; such a child keeps its scale.
    if (child.x == 0 || child.y == 0)
        return;
    // Each axis is scaled on its own, so the child may be stretched. A child of 100 by 100 in a
    // logo of 60 by 30 gets 0.6 and 0.3.
    childTx.SetLocalScale({parent.x / child.x, parent.y / child.y, 1});
}

void Logo::Start()
{
    SetUp();
}

void Logo::SetUp()
{
    if (_setUp)
        return;
    // Set before the button is checked, so a missing button throws once and later calls go on
    // without it.
    _setUp = true;
    LogoButton::SetUp(button.Get(), *this, "Logo");
    // Fits a child that is already in the layout; children made by Picture are scaled there.
    if (GetGameObject().ChildCount() > 0) {
        engine::GameObject* first = Extensions::Children(GetGameObject()).front();
        if (engine::RectTransform* child = RectOf(*first); child && RectOf(GetGameObject()))
            ScaleToParent(*RectOf(GetGameObject()), *child);
    }
}

void Logo::Build(engine::GameObject& root, engine::Vector2 size)
{
    WidgetParts::Rect(root).SetSizeDelta(size);
    auto& area = root.AddComponent<engine::Image>();
    // Fully transparent: unseen, yet it gives the root a graphic that taps can hit.
    area.SetColor({0, 0, 0, 0});
    auto& tap = root.AddComponent<engine::Button>();
    auto& logo = root.AddComponent<Logo>();
    logo.avatarLogoTemplate = AvatarLogo::Template();
    logo.simpleLogoTemplate = SimpleLogo::Template();
    logo.npcLogoTemplate = NpcLogo::Template();
    logo.adminLogoTemplate = AdminLogo::Template();
    logo.button = &tap;
    // Inert until SetData links a profile.
    LogoButton::Reset(tap);
}

engine::Prefab Logo::Template(engine::Vector2 size)
{
    return engine::Prefab("Logo", [size](engine::GameObject& root) { Build(root, size); });
}

} // namespace scene::ui
