#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorlApp::town {

// A requirement line a construction template may place: what is needed, at which level.
class ARequirement : public engine::Component {
public:
    virtual void SetData(const std::string& type, int level) = 0;
};

} // namespace vorlApp::town
