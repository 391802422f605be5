#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/User.h"

namespace engine {
class GameObject;
class Material;
} // namespace engine

namespace vorlApp::progression {

// The town's Halloween look while the player has a Halloween record: the pumpkin house with its
// reward indicator, the ground and the buildings in their dusk palettes under a dusk tint, and the
// scarecrow while the map holds the boss sector. Palette slot 0 is the Halloween look, slot 1 the
// normal one.
class HalloweenHandler final : public engine::Component {
public:
    static constexpr int BOSS_SECTOR_ID = 300;
    static constexpr int HALLOWEEN_SLOT = 0;
    static constexpr int NORMAL_SLOT = 1;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::GameObject> rewardIndicator;
    engine::WeakRef<engine::GameObject> house;
    std::shared_ptr<engine::Material> groundMat;
    std::array<engine::Color, 2> groundTextures{};
    // The buildings' materials, tinted as one atlas.
    std::vector<std::shared_ptr<engine::Material>> atlasMat;
    std::array<engine::Color, 2> atlasTextures{};
    engine::WeakRef<engine::GameObject> cameraMask;
    engine::WeakRef<engine::GameObject> scarecrow;

    void SetData(const std::optional<models::User::HalloweenEvent>& event);
    void AdjustRewardIndicator();
    void AdjustTextures(int slot);
    void SetCameraMask(bool on);

    const std::optional<models::User::HalloweenEvent>& Event() const { return _event; }
    // The look changed this many times: at the first record, and when it came or went.
    int LookChanges() const { return _lookChanges; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdjustScarecrow();

    std::optional<models::User::HalloweenEvent> _event;
    bool _initialized = false;
    int _lookChanges = 0;
    models::ChangeSubscription _mapChanged;
};

} // namespace vorlApp::progression
