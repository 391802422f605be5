#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace vorlApp::town::art {

// The small things of the town scenes, made in code: coins, decorations, figures, cars, birds.
class PropArt {
public:
    enum class CoinColour { Green, Red };
    // A coin in a ring of the colour, standing in the xz plane (its axis along y), so that the
    // wares icons' start rotation stands it upright.
    static std::shared_ptr<const engine::Mesh> Coin(CoinColour colour);
    // The decoration with that id: a statue, a fountain, trees, a bench ... (ids from 1).
    static std::shared_ptr<const engine::Mesh> Decoration(int id);
    // A walking figure; the variant picks its clothes.
    static std::shared_ptr<const engine::Mesh> Figure(int variant);
    // A car facing along +x.
    static std::shared_ptr<const engine::Mesh> Car(int variant);
    static std::shared_ptr<const engine::Mesh> Bird();
    // A ghost facing the -z side.
    static std::shared_ptr<const engine::Mesh> Ghost();
};

} // namespace vorlApp::town::art
