#pragma once

#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorlApp::town::art {

// Where the own town stands. The town has a frame of its own at the world's origin, turned about
// the vertical by YAW degrees: its x axis runs along the row of buildings (the axis the camera pans
// along), its z axis points away from the camera and its y axis up. The frame's xy plane is the
// plane the town camera zooms about. Every place below is in the town frame.
class TownLayout {
public:
    static constexpr float YAW = 26.487f;
    // The rig the town camera hangs from: behind and above the town, looking down at its centre.
    static constexpr engine::Vector3 RIG_POSITION{0, 7, -10};
    static constexpr float RIG_PITCH = 35;

    // The town wall: its front at z = WALL_Z from WALL_X0 to WALL_X1, the gate between GATE_X0 and
    // GATE_X1, the side walls running back WALL_DEPTH.
    static constexpr float WALL_Z = -2.6f;
    static constexpr float WALL_X0 = -7.8f;
    static constexpr float WALL_X1 = 8.3f;
    static constexpr float GATE_X0 = -0.6f;
    static constexpr float GATE_X1 = 0.6f;
    static constexpr float WALL_DEPTH = 7.4f;
    // The road in front of the wall that the cars drive along.
    static constexpr float ROAD_Z = -3.7f;

    struct Plot {
        engine::Vector3 position;
        engine::Vector2 footprint;
    };

    // The rotation of the town frame in the world, and a place of the frame in the world.
    static engine::Quaternion Rotation();
    static engine::Vector3 ToWorld(engine::Vector3 local);

    // The building types the scene always has a plot for, best plot first.
    static const std::vector<std::string>& KnownTypes();
    // Every type of the catalogue's list once: the known ones in their order, then the others in
    // theirs; "wall" is left out (the wall is drawn round the town, not on a plot). An empty list
    // gives the known types.
    static std::vector<std::string> PlotOrder(const std::vector<std::string>& catalogueTypes);
    // The plot of the index-th type of PlotOrder. The plots inside the wall come first; the ones
    // beyond them line the road outside, so that any number of types finds room.
    static Plot PlotAt(std::size_t index);
    // Where the decoration with that id stands (ids from 1).
    static engine::Vector3 DecorationSpot(int decorationId);
    static constexpr int DECORATIONS = 8;
    // The crossings of the lanes the pedestrians walk between inside the wall.
    static const std::vector<engine::Vector3>& LaneCrossings();
};

} // namespace vorlApp::town::art
