#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/UiMaterial.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace vorlApp::map {

class AOutpostSection;
class OutpostPage;

// A button of an outpost tab that shows one of its sections; greyed out and faded while another
// section is shown.
class OutpostNavigation : public engine::Component {
public:
    // Set up by the builder.
    engine::WeakRef<OutpostPage> parent;
    engine::WeakRef<AOutpostSection> target;
    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::CanvasGroup> canvasGroup;

    void SetActive(bool active, const std::shared_ptr<const engine::UiMaterial>& greyscaler);
    bool IsActive() const { return _active; }
    void OnClick();

private:
    bool _active = false;
};

} // namespace vorlApp::map
