#pragma once

#include "engine/scene/Component.h"

namespace vorlApp::core {

// What the application asks of the loading scene's error overlay (the UI layer's
// ErrorController), which the loading scene hands it.
class AErrorScreen : public engine::Component {
public:
    virtual void ShowNetworkNotReachable() = 0;
    virtual void ShowInternalJson() = 0;
    virtual void HideAllErrors() = 0;
};

} // namespace vorlApp::core
