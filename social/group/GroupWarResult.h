#pragma once

#include <optional>

#include "core/actions/GetGroupWarInfo.h"
#include "engine/scene/WeakRef.h"
#include "ui/windows/FullscreenWindow.h"

namespace scene::ui {
class OverlayController;
}

namespace vorlApp::core::serverEvent {
class IServerEvent;
}

namespace vorlApp::social {

class GroupWarDetails;
class GroupWarOverview;

// The fullscreen window "groupWarResult" on one group war: a running war's details, or an ended
// war's overview from which its details open. Where its closing leads depends on who opened it:
// the feedback queue goes on with what it holds; a page's war leads to the own group's war history.
class GroupWarResult final : public scene::ui::FullscreenWindow {
public:
    static constexpr const char* TAG = "groupWarResult";
    static constexpr const char* TYPE_NAME = "GroupWarResult";

    enum class Opener { FEEDBACK_QUEUE, PAGE };

    // Set in the layout (the builder wires them).
    engine::WeakRef<GroupWarOverview> overview;
    engine::WeakRef<GroupWarDetails> details;

    // Shows the window on the war.
    static void Open(const core::actions::GroupWarInfo& groupWar, Opener opener);
    // The feedback queue's way to show the window for a war's end push.
    static void OpenFromEvent(scene::ui::OverlayController& overlay, const core::serverEvent::IServerEvent& e);

    void SetData(const core::actions::GroupWarInfo& groupWar, Opener opener);
    const std::optional<core::actions::GroupWarInfo>& groupWar() const { return _groupWar; }
    bool usesFeedbackController() const { return _useFeedbackController; }

    void OnShowOverviewClick();
    void OnHideOverviewClick();
    void OnShowDetailsClick();
    void OnHideDetailsClick();
    void OnMyGroupClick();
    void OnOpponentClick();

protected:
    // Without a war the layer is hidden and ArgumentException "groupWar not set" is raised.
    void OnEnable() override;

private:
    void ShowOverview();
    void ShowDetails();

    std::optional<core::actions::GroupWarInfo> _groupWar;
    bool _useFeedbackController = false;
};

} // namespace vorlApp::social
