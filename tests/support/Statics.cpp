// Compiled into every test program with VORL_TEST_HAS_<LAYER> for the layers it links, so that
// one list serves them all.

#include "support/Statics.h"

#include "engine/platform/Culture.h"

#if VORL_TEST_HAS_BASE
#include "base/PlayerCulture.h"
#include "base/ServerClock.h"
#endif
#if VORL_TEST_HAS_MODELS
#include "models/Models.h"
#include "models/PictureRegistry.h"
#include "models/profiles/IProfileWindows.h"
#include "models/Settings.h"
#include "models/UserRequests.h"
#endif
#if VORL_TEST_HAS_CORE
#include "core/FacebookHelper.h"
#include "core/PlayPlatformHelper.h"
#include "core/TimerController.h"
#include "core/UserInterface.h"
#include "core/serverEvent/ShowAdEvent.h"
#endif
#if VORL_TEST_HAS_UI
#include "ui/Dialog.h"
#include "ui/ResourceHolder.h"
#include "ui/UiController.h"
#include "ui/widgets/ProfileLinks.h"
#endif
#if VORL_TEST_HAS_STORE
#include "store/AdsHelper.h"
#endif

namespace testing_support {

void ResetStatics()
{
    // From the top down: a layer's reset may still use what lies below it.
#if VORL_TEST_HAS_STORE
    vorlApp::store::AdsHelper::ResetForTests();
#endif
#if VORL_TEST_HAS_UI
    scene::ui::Dialog::ResetForTests();
    scene::ui::ResourceHolder::ResetForTests();
    scene::ui::ProfileLinks::SetDisplay(nullptr);
    scene::ui::UiController::ResetForTests();
#endif
#if VORL_TEST_HAS_CORE
    vorlApp::core::TimerController::ResetForTests();
    vorlApp::core::FacebookHelper::ResetForTests();
    vorlApp::core::PlayPlatformHelper::ResetForTests();
    vorlApp::core::UserInterface::SetInstance(nullptr);
    vorlApp::core::serverEvent::ShowAdEvent::SetAdPlayer(nullptr);
#endif
#if VORL_TEST_HAS_MODELS
    vorlApp::models::UserRequests::SetSender(nullptr);
    vorlApp::models::PictureRegistry::SetInstance(nullptr);
    vorlApp::models::profiles::IProfileWindows::SetInstance(nullptr);
    vorlApp::models::Models::ResetForTests();
    // The settings follow the user model again, whose listeners the hub's reset dropped.
    vorlApp::models::types::Settings::ResetForTests();
#endif
#if VORL_TEST_HAS_BASE
    vorlApp::core::ServerClock::SetDelta(engine::TimeSpan{0});
    vorlApp::core::ServerClock::SetDeviceClock(nullptr);
    vorlApp::core::PlayerCulture::Set(nullptr);
#endif
    engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
}

} // namespace testing_support
