#pragma once

#include "engine/scene/WeakRef.h"
#include "town/ARequirement.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::town {

// A building of a type at a level: its icon, its name and "Level n".
class BuildingRequirement final : public ARequirement {
public:
    engine::WeakRef<engine::Image> _icon;
    engine::WeakRef<engine::Text> _textRequirement;
    engine::WeakRef<engine::Text> _textLevel;

    void SetData(const std::string& type, int level) override;
};

} // namespace vorlApp::town
