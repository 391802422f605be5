#pragma once

#include "engine/scene/WeakRef.h"
#include "store/settings/ASettingRow.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace vorlApp::store {

// The Google Play Games login of the account: linked, or linked on a tap while the player is
// signed in to Play Games.
class PlayAccountSettingEntity final : public ASettingRow {
public:
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::GameObject> headline;
    engine::WeakRef<engine::GameObject> button;
    std::string googlePlayIcon = "icon_trophy";
    // Kept for the layout of other platforms; unused here.
    std::string gameCenterIcon = "icon_trophy";

    void Refresh() override;
    void OnButtonClick() override;
};

} // namespace vorlApp::store
