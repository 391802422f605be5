#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/User.h"
#include "models/constants/Quest.h"

namespace engine {
class Button;
class Image;
struct Sprite;
class Text;
} // namespace engine

namespace vorlApp::progression {

// The reward cell of a quest row: the reward's picture, its amount, and the claim button of a
// completed quest. A quest the catalogue does not know shows the empty picture and no amount.
class QuestReward final : public engine::Component {
public:
    using Sprite = std::shared_ptr<const engine::Sprite>;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Text> caption;
    engine::WeakRef<engine::Text> amount;
    engine::WeakRef<engine::Button> claimButton;

    void SetData(const models::User::UserQuest& quest);
    // "questReward.claim" for a completed quest, else "questReward.caption".
    void SetCaption(bool questCompleted);
    // Whole amounts "N0", others "N1".
    void SetAmount(float value);
    void SetButton(bool enabled);
    void SetIcon(const Sprite& sprite);

    // The reward's picture by its class; null while the sprite registry has not loaded. A class
    // without pictures gives the registry's empty picture, a missing key its fallback.
    static Sprite GetIcon(const models::constants::Quest::QuestReward* reward);
};

} // namespace vorlApp::progression
