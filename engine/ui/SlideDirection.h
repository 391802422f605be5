#pragma once

namespace engine {

// Which way a slider's or a scrollbar's value grows on the screen.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// 0 for the horizontal directions, 1 for the vertical ones.
constexpr int SlideAxis(SlideDirection direction)
{
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

// True where the value grows towards the left or the bottom.
constexpr bool SlideReversed(SlideDirection direction)
{
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

} // namespace engine
