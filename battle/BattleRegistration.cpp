/*
 * Enters the battle's field, pages, report window and HUD parts into the registries of town and
 * UI, all under the key "battle". Register builds none of them itself: it hands over callbacks
 * that build a part when they are called. The opener for queued reports also ties the report
 * window to the feedback queue, so that closing one report leads on to the next.
 */
#include "battle/BattleRegistration.h"

#include "battle/BattleBoosterPage.h"
#include "battle/BattleController.h"
#include "battle/BattleFieldBuilder.h"
#include "battle/BattleHudBuilder.h"
#include "battle/BattlePageBuilders.h"
#include "battle/BattleReport.h"
#include "battle/BattleReportBuilder.h"
#include "battle/BattleReportsPage.h"
#include "battle/BattleStartUnitPage.h"
#include "core/serverEvent/BattleReportEvent.h"
#include "engine/scene/GameObject.h"
#include "town/battle/BattleControllerRegistry.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/hud/HudParts.h"
#include "ui/windows/PageBuilders.h"

namespace battle {

void Register()
{
    constexpr const char* BATTLE = "battle";
    vorlApp::town::BattleControllerRegistry().Install(
        BATTLE, [](engine::GameObject& root, vorlApp::town::TownController& town, vorlApp::town::BattleLocationTowns& locations) -> scene::IBattleController& {
            return BattleFieldBuilder::Build(root, town, locations);
        });

    using scene::ui::Page;
    auto& pages = scene::ui::PageRegistry();
    // The return type is spelled out because a lambda without it would return the page by value
    // instead of by reference.
    pages.Add(BATTLE, BattleStartUnitPage::TAG, [](engine::GameObject& content) -> Page& { return BattlePageBuilders::StartUnitPage(content); });
    pages.Add(BATTLE, BattleBoosterPage::TAG, [](engine::GameObject& content) -> Page& { return BattlePageBuilders::BoosterPage(content); });
    pages.Add(BATTLE, BattleReportsPage::COLLECTION_TAG, [](engine::GameObject& content) -> Page& { return BattleReportBuilder::ReportList(content); });
    scene::ui::FullscreenRegistry().Add(BATTLE, BattleReport::TAG,
                                        [](engine::GameObject& layer) -> scene::ui::FullscreenWindow& { return BattleReportBuilder::Report(layer); });

    // A report the server's event queued: shown as it is, and the queue goes on when it closes.
    scene::ui::FeedbackController::OpenerRegistry().Add(
        BATTLE, BattleReport::TAG, [](scene::ui::OverlayController& overlay, const vorlApp::core::serverEvent::IServerEvent& e) {
            // The opener gets the event through its base interface; an event of another type opens
            // nothing.
            const auto* report = dynamic_cast<const vorlApp::core::serverEvent::BattleReportEvent*>(&e);
            if (!report)
                return;
            // A shared copy, because the event is only a reference here and the window's callback
            // may run after it is gone.
            auto battle = std::make_shared<vorlApp::core::actions::GetBattleInfoResult>(report->battle);
            // Held weakly, since the window can outlast the feedback controller; closing it then
            // moves no queue.
            engine::WeakRef<scene::ui::FeedbackController> queue = overlay.feedback;
            overlay.ShowFullscreen<BattleReport>(BattleReport::TAG, [battle, queue](BattleReport& window) {
                // Not live, in contrast to the report that ends a playback, which passes on its
                // own live flag.
                window.Init(*battle, false);
                window.SetCloseAction([queue] {
                    if (queue)
                        queue->Next();
                });
            });
        });

    auto& parts = scene::ui::HudPartRegistry();
    parts.Add(BATTLE, "BattleStartHUD", [](engine::GameObject& place, scene::ui::HeadUpDisplayController& hud) { BattleHudBuilder::BuildStart(place, hud); });
    parts.Add(BATTLE, "BattlePlayHUD", [](engine::GameObject& place, scene::ui::HeadUpDisplayController& hud) { BattleHudBuilder::BuildPlay(place, hud); });
}

} // namespace battle
