#pragma once

#include "engine/scene/Vector2.h"
#include "town/ASpinningWaresIcon.h"

#include <string_view>

namespace vorlApp::town {

class DecorationController;

// The money icon of an earning decoration. Its object is tagged "decorationWaresIcon"; the town
// routes taps on it to TransferWares.
class DecorationWaresIcon : public ASpinningWaresIcon {
public:
    static constexpr std::string_view TAG = "decorationWaresIcon";

    DecorationController* decorationController = nullptr;

    // Rests at its start rotation.
    void StopRotation() override;
    void OnClick(engine::Vector2 pos) { TransferWares(pos); }
    // Collects the decoration's money, unless the town's money store is full. Ignored while the
    // request of an earlier tap runs.
    void TransferWares(engine::Vector2 pos);
};

} // namespace vorlApp::town
