#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace vorlApp::models::profiles {
class INpcProfile;
}

namespace scene::ui {

// The fixed picture of a computer-controlled opponent, one per faction, on the image of its own
// object.
class NpcLogo : public engine::Component {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    // Set in the layout: the picture of the gangs ("lobos", "mafia") and of the Halloween
    // opponent ("scarecrow").
    SpritePtr npcImage;
    SpritePtr halloweenImage;

    // Throws NotImplementedException "faction 'F' doesn't exist" for any other faction.
    void SetData(const vorlApp::models::profiles::INpcProfile& profile);

    static void Build(engine::GameObject& root);
    static engine::Prefab Template();
};

} // namespace scene::ui
