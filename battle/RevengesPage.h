#pragma once

#include "engine/scene/WeakRef.h"
#include "ui/windows/TabPage.h"

namespace battle {

class RevengeScroller;

// The report window's second tab: the battles the player lost recently and may still revenge,
// fresh from the server at every opening.
class RevengesPage final : public scene::ui::TabPage {
public:
    static constexpr const char* TAG = "battleReports.revenges";

    engine::WeakRef<RevengeScroller> revengeScroller;
    engine::WeakRef<engine::GameObject> loadingHint;
    engine::WeakRef<engine::GameObject> noDataHint;

    std::string GetTitle() const override;

protected:
    void OnEnable() override;
};

} // namespace battle
