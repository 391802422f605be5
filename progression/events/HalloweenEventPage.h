#pragma once

#include <string>
#include <vector>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/windows/Page.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace vorlApp::progression {

// The window page "halloweenEvent": the three kinds of Halloween tokens collected so far, a claim
// button for each kind that has enough, and the avatar items the event has already earned.
class HalloweenEventPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "halloweenEvent";
    static constexpr const char* _normalColor = "#CCCCCCFF";
    static constexpr const char* _readyColor = "#00AA3DFF";

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> description;
    engine::WeakRef<engine::Text> batsProgress;
    engine::WeakRef<engine::Button> batClaimReward;
    engine::WeakRef<engine::Text> spidersProgress;
    engine::WeakRef<engine::Button> spiderClaimReward;
    engine::WeakRef<engine::Text> pumpkinsProgress;
    engine::WeakRef<engine::Button> pumpkinClaimReward;
    // Each named by the avatar item it stands for.
    std::vector<engine::WeakRef<engine::Image>> avatarItemEarnedIndicators;

    std::string GetTitle() const override;
    void Refresh();
    // "spider", "bat" or "pumpkin".
    void OnClaimClick(const std::string& tokenType);

    // The bold count " / " needed, green once enough are collected.
    static std::string ProgressText(int count, int needed);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    models::ChangeSubscription _userChanged;
};

} // namespace vorlApp::progression
