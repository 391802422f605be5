#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"
#include "models/profiles/IProfileView.h"

namespace engine {
class Button;
class Graphic;
class RectTransform;
} // namespace engine

namespace vorlApp::models::profiles {
class IProfile;
}

namespace scene::ui {

// The picture of any profile: a player's avatar, a group's emblem, a computer opponent's or the
// administration's fixed picture, chosen by the profile's kind. Each kind of picture is made once
// from its template, as a child scaled to the logo, and reused: switching kinds only hides and
// shows children. A tap on a player's or a group's logo can open that profile.
//
// Data the server sent that the picture cannot show (a bad avatar or emblem string, an unknown
// faction) is logged and the logo shows without that picture.
class Logo : public engine::Component, public vorlApp::models::profiles::IProfileView {
public:
    // Set in the layout (the builder wires them).
    engine::Prefab avatarLogoTemplate;
    engine::Prefab simpleLogoTemplate;
    engine::Prefab npcLogoTemplate;
    engine::Prefab adminLogoTemplate;
    engine::WeakRef<engine::Button> button;

    // Shows the profile; with profileLink the tap opens it (players and groups only).
    void SetData(std::shared_ptr<const vorlApp::models::profiles::IProfile> profile, bool profileLink);

    void Visit(const vorlApp::models::profiles::IUserProfile& profile) override;
    void Visit(const vorlApp::models::profiles::INpcProfile& profile) override;
    void Visit(const vorlApp::models::profiles::IGroupProfile& profile) override;
    void Visit(const vorlApp::models::profiles::IAdminProfile& profile) override;

    // Shows the direct children that carry a T and hides the others; the T found, or null.
    // InvalidOperationException "more than one T found (image = PATH, comp = PATH" for a second.
    template<class T>
    T* GetImage();
    // No tap action, inert, no transition.
    void ResetButton();
    // The child's scale makes its rectangle fill the parent's.
    static void ScaleToParent(const engine::RectTransform& parentTx, engine::RectTransform& childTx);

    // A logo of `size` that is its own tap area, with the four picture templates.
    static void Build(engine::GameObject& root, engine::Vector2 size);
    static engine::Prefab Template(engine::Vector2 size = {100, 100});

protected:
    void Start() override;

private:
    // Once: the button's colours, and the first child scaled to the logo.
    void SetUp();
    // The picture of kind T, made from its template when there is none yet.
    template<class T>
    T& Picture(const engine::Prefab& prefab);
    // Draws the picture (draw throws for data it cannot show), then gives the button a fresh tap
    // action: open, with a tint on `tint`, when linked and open is set; else inert.
    void Show(engine::Component& picture, const std::function<void()>& draw, engine::Graphic* tint, std::function<void()> open);
    // The picture's child hidden after data it cannot show.
    void Unshowable(engine::Component& picture, const std::exception& error);

    bool _profileLink = true;
    bool _setUp = false;
    std::shared_ptr<const vorlApp::models::profiles::IProfile> _profile;
};

} // namespace scene::ui
