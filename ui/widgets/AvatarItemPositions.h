#pragma once

#include "engine/scene/Vector2.h"

namespace scene::ui {

// Where each layer of an avatar picture stands (anchored positions in the picture's layout units,
// from its top-left corner): one set for a male body, one for a female body.
struct AvatarItemPositions {
    engine::Vector2 avatar;
    engine::Vector2 eye;
    engine::Vector2 scar;
    engine::Vector2 lowerBody;
    engine::Vector2 upperBody;
    engine::Vector2 hat;
    engine::Vector2 gun;
    engine::Vector2 cigar;

    static const AvatarItemPositions male;
    static const AvatarItemPositions female;
    // What a picture has before its first body.
    static const AvatarItemPositions empty;
};

inline constexpr AvatarItemPositions AvatarItemPositions::male{
    {94, -20}, {204, -27}, {204, -27}, {111, -353}, {101, -125}, {193, 0}, {0, -370}, {285, -27}};
inline constexpr AvatarItemPositions AvatarItemPositions::female{
    {98, -36}, {216, -37}, {216, -37}, {187, -838}, {106, -135}, {187, -10}, {9, -383}, {274, -42}};
inline constexpr AvatarItemPositions AvatarItemPositions::empty{};

} // namespace scene::ui
