#pragma once

#include <optional>
#include <string>

#include "core/actions/GetVisitors.h"
#include "engine/scene/WeakRef.h"
#include "models/constants/TownDecoration.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class VisitorsScroller;

// The window page "visitors": who visited one decoration of the player's town, loaded with
// "getVisitors" on every Init. Only the answer for the decoration shown last counts.
class VisitorsPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "visitors";

    // Set in the layout (the builder wires them).
    engine::WeakRef<VisitorsScroller> scroller;
    engine::WeakRef<engine::GameObject> loadingHint;
    engine::WeakRef<engine::GameObject> noDataHint;

    // Opens the page for the decoration and loads its visitors.
    static void Open(const models::constants::TownDecoration& decoration);

    void Init(const models::constants::TownDecoration& decoration);
    std::string GetTitle() const override;
    const std::optional<models::constants::TownDecoration>& Decoration() const { return _decoration; }

protected:
    void OnEnable() override;

private:
    // The scroll view the list's rows scroll in.
    engine::GameObject* ListView() const;
    void OnVisitors(const core::actions::GetVisitors::Result& result);

    std::optional<models::constants::TownDecoration> _decoration;
    // Counts the loads: an answer of an earlier one is late and is dropped.
    int _load = 0;
};

} // namespace vorlApp::town
