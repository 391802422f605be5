/*
 * Runs a NextModelManager on ControllerUpTimers and counts the timers registered with
 * TimerController. The manager is created before the town is applied, so it has to pick up the job
 * from that change: one job gives one timer, and none is left once the manager is gone.
 */
#include "core/ControllerUpTimers.h"

#include <memory>

#include <gtest/gtest.h>

#include "core/TimerController.h"
#include "models/HubTest.h"
#include "models/Models.h"
#include "models/NextModelManager.h"
#include "models/Town.h"

namespace vorlApp::models::test {
namespace {

class ControllerUpTimersTest : public HubTest {};

TEST_F(ControllerUpTimersTest, TheJobManagerFollowsARecruitmentOnTheClientsSecondAlignedTimers)
{
    auto manager = NextModelManager::Init(std::make_shared<core::ControllerUpTimers>());
    // The job runs for 100 seconds, 12:00:00 to 12:01:40.
    const engine::Json job = {{"nextID", 9002}, {"clazz", "unitBattle"}, {"type", "trooper"}, {"num", 10},
        {"total", 10}, {"dtStart", "2026-01-01T12:00:00Z"}, {"dtEnd", "2026-01-01T12:01:40Z"}};
    auto town = std::make_shared<Town>();
    from_json(engine::Json{{"version", 1}, {"next", {{"9002", job}}}}, *town);
    Models::Apply({.town = town}, Models::ApplyOrder::Answer);
    EXPECT_EQ(core::TimerController::Count(), 1u);
    manager.reset();
    EXPECT_EQ(core::TimerController::Count(), 0u) << "the manager's registration goes with it";
}

} // namespace
} // namespace vorlApp::models::test
