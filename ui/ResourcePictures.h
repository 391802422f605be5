#pragma once

#include "models/PictureRegistry.h"

namespace scene::ui {

// The models' view of the sprite registry: the sets are the ResourceHolder's bundles by their
// names ("unitIconsNamed"). A set name the registry lacks is a programming error
// (std::invalid_argument).
class ResourcePictures final : public vorlApp::models::IPictureRegistry {
public:
    engine::Subscription WhenLoaded(LoadedHandler handler) override;
    vorlApp::models::Picture ByName(std::string_view set, const std::string& key) const override;
    vorlApp::models::Picture ById(std::string_view set, int key) const override;
    std::vector<std::pair<std::string, vorlApp::models::Picture>> Named(std::string_view set) const override;
    std::vector<std::pair<int, vorlApp::models::Picture>> Numbered(std::string_view set) const override;
    std::vector<vorlApp::models::Picture> GroupMemberStatus() const override;
};

} // namespace scene::ui
