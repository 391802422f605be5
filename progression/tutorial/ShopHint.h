#pragma once

#include "progression/tutorial/ATutorialHint.h"

namespace vorlApp::tutorial {

// The hint of the shop opened for missing coins. It never completes: it shows at every such opening.
class ShopHint final : public ATutorialHint {
public:
    static constexpr const char* stepName = "shop";

    ShopHint() : ATutorialHint(stepName, "tutorial.step.shopView", Speaker::MALE) {}

    ATutorialStep* Continue() override { return nullptr; }
};

} // namespace vorlApp::tutorial
