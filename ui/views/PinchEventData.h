#pragma once

#include <memory>

#include "engine/scene/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace scene {

// The two pointers of a pinch. They are the event system's live pointer records, so they always
// tell where each finger is now.
class PinchEventData {
public:
    PinchEventData(std::shared_ptr<engine::PointerEventData> p1, std::shared_ptr<engine::PointerEventData> p2)
        : _p1(std::move(p1)), _p2(std::move(p2))
    {
    }

    engine::PointerEventData& First() const { return *_p1; }
    engine::PointerEventData& Second() const { return *_p2; }

    // The screen distance between the two pointers, and its square.
    float Delta() const;
    float SqrDelta() const;
    // Their midpoint.
    engine::Vector2 AvgPosition() const;

private:
    std::shared_ptr<engine::PointerEventData> _p1;
    std::shared_ptr<engine::PointerEventData> _p2;
};

} // namespace scene
