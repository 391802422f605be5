#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/TimerHandle.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/All.h"
#include "models/ChangeSubscription.h"

namespace engine {
class Image;
class Text;
struct Sprite;
} // namespace engine

namespace vorlApp::map {

class Region;

// The happening region (mesh tag "happeningRegion"): coloured by the state of the current
// happening, with its picture and, while it is announced or running, the time left; a tap opens
// the happening's window for its state.
class HappeningRegionController : public engine::Component {
public:
    // One look of the region.
    struct DisplayMode {
        engine::Color32 color;
        // -1: no picture.
        int iconIdx = -1;
        bool hasCountdown = false;

        static const DisplayMode DEFAULT;
        static const DisplayMode WARMUP;
        static const DisplayMode ACTIVE;
        static const DisplayMode COOLDOWN;
    };

    // Set up by the builder.
    engine::WeakRef<Region> region;
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Text> countdown;
    std::vector<std::shared_ptr<const engine::Sprite>> icons;

    // Shows the state of this happening (or of none).
    void Refresh(const std::optional<models::All::Happening>& happening);
    void SetDisplayMode(const DisplayMode& mode);
    const DisplayMode* Mode() const { return _mode; }
    void HandleClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTimeLeft(double seconds);

    const DisplayMode* _mode = nullptr;
    core::TimerHandle _timer;
    models::ChangeSubscription _all;
};

} // namespace vorlApp::map
