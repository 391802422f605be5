#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips what is drawn below it to its element's rectangle, like RectMask2D; the graphic on the
// mask's own object is drawn only with showMaskGraphic (it still takes pointers either way).
class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

private:
    bool _showMaskGraphic = true;
};

} // namespace engine
