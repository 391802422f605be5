#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::models::constants {
struct Unit;
}

namespace scene::ui {

// A new unit type is available: its icon on both sides of its name, and its picture in the
// player's skin, also mirrored.
class UnlockUnitFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "UnlockUnitFeedback";

    UnlockUnitFeedback();

    engine::WeakRef<engine::Image> iconImage;
    engine::WeakRef<engine::Image> mirroredIcon;
    engine::WeakRef<engine::Text> titleText;
    engine::WeakRef<engine::Image> unitImage;
    engine::WeakRef<engine::Image> mirroredImage;

    // A unit the catalogue lacks is logged and shown by its type alone, without pictures.
    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(const vorlApp::models::constants::Unit& unit);

private:
    engine::Subscription _picturesLoaded;
};

} // namespace scene::ui
