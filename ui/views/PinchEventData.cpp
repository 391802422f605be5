/*
 * Derives a pinch's finger distance and midpoint from its two pointers: (0, 0) and (6, 8) give 10
 * and (3, 4).
 */
#include "ui/views/PinchEventData.h"

#include <cmath>

namespace scene {

float PinchEventData::Delta() const
{
    return std::sqrt(SqrDelta());
}

float PinchEventData::SqrDelta() const
{
    return (_p1->position - _p2->position).SqrMagnitude();
}

engine::Vector2 PinchEventData::AvgPosition() const
{
    return (_p1->position + _p2->position) * 0.5f;
}

} // namespace scene
