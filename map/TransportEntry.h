#pragma once

#include <memory>
#include <string>

#include "core/actions/GetTransports.h"
#include "engine/event/Subscription.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
struct Sprite;
} // namespace engine

namespace vorlApp::map {

// One row of a ware's transport history: what happened, the amount (losses in red with a minus),
// and when.
class TransportEntry : public engine::Component {
public:
    static constexpr engine::Color SUCCESS_COLOR{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
    static constexpr engine::Color LOSS_COLOR{195 / 255.0f, 95 / 255.0f, 95 / 255.0f, 1};

    // Set up by the builder.
    engine::WeakRef<engine::Image> resultIcon;
    engine::WeakRef<engine::Text> resultText;
    engine::WeakRef<engine::Text> amount;
    engine::WeakRef<engine::Text> dt;
    std::shared_ptr<const engine::Sprite> returnIcon;
    std::shared_ptr<const engine::Sprite> razziaIcon;
    std::shared_ptr<const engine::Sprite> patrolIcon;
    std::shared_ptr<const engine::Sprite> blockIcon;
    std::shared_ptr<const engine::Sprite> robberyIcon;

    void SetData(const core::actions::GetTransports::TransportEntry& entry, const std::string& ware);

private:
    std::string _type;
    core::actions::GetTransports::TransportEntry _data;
    engine::Subscription _iconLoaded;
};

} // namespace vorlApp::map
