#pragma once

#include <string>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::social {

// One award of a challenge level: the reward's picture and its amount ("?" when unknown).
class ChallengeAwardEntry final : public engine::Component {
public:
    static constexpr int UNKNOWN = -1;

    engine::WeakRef<engine::Image> iconImage;
    engine::WeakRef<engine::Text> amountText;

    void SetData(const std::string& type, int amount);
    const std::string& type() const { return _type; }

private:
    std::string _type;
    engine::Subscription _pictureLoaded;
};

} // namespace vorlApp::social
