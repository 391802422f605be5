#pragma once

#include <optional>
#include <string>

#include "core/actions/GetVisitors.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/constants/TownDecoration.h"
#include "models/profiles/IProfileView.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::town {

// One row of the visitors list: the visitor's logo, name, rank and group and when the visit was,
// in local time. Tapping it visits the visitor's town; coming back reopens the list.
class VisitorEntry final : public engine::Component, public models::profiles::IProfileView {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<scene::ui::Logo> visitorLogo;
    engine::WeakRef<engine::Image> visitorRankIcon;
    engine::WeakRef<engine::Text> visitorName;
    engine::WeakRef<engine::Text> visitorRankName;
    engine::WeakRef<engine::Text> visitorGroupName;
    engine::WeakRef<engine::Text> timeText;

    void SetData(const models::constants::TownDecoration& decoration, const core::actions::GetVisitors::VisitorEntry& entry);
    void RenderView();
    void OnButtonClick();

    // "HH:mm" for a visit of today's local date, else "dd.MM.yyyy".
    static std::string VisitTime(engine::DateTime visit, engine::DateTime now);

    void Visit(const models::profiles::IUserProfile& profile) override;
    // Only players visit: any other kind is an ArgumentException.
    void Visit(const models::profiles::INpcProfile& profile) override;
    void Visit(const models::profiles::IGroupProfile& profile) override;
    void Visit(const models::profiles::IAdminProfile& profile) override;

private:
    std::optional<models::constants::TownDecoration> _decoration;
    std::optional<core::actions::GetVisitors::VisitorEntry> _visitorEntry;
};

} // namespace vorlApp::town
