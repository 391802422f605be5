// Compiled into every test program with VORL_TEST_HAS_<LAYER> for the layers it links, so that
// one list serves them all.

#include "support/Statics.h"

#include "engine/platform/Culture.h"
#include "engine/registry/Registry.h"

#if VORL_TEST_HAS_BASE
#include "base/FileSerializer.h"
#include "base/PlayerCulture.h"
#include "base/ServerClock.h"
#endif
#if VORL_TEST_HAS_MODELS
#include "models/Models.h"
#include "models/Settings.h"
#include "models/UserRequests.h"
#endif
#if VORL_TEST_HAS_CORE
#include "core/FacebookHelper.h"
#include "core/PlayPlatformHelper.h"
#include "core/TimerController.h"
#endif
#if VORL_TEST_HAS_UI
#include "ui/Dialog.h"
#include "ui/ResourceHolder.h"
#include "ui/UiController.h"
#endif
#if VORL_TEST_HAS_PROGRESSION
#include "progression/tutorial/Tutorial.h"
#endif
#if VORL_TEST_HAS_STORE
#include "store/AdsHelper.h"
#include "store/platform/Deeplink.h"
#include "store/platform/DeeplinkReceiver.h"
#endif

namespace testing_support {

void ResetStatics()
{
    // From the top down: a layer's reset may still use what lies below it.
#if VORL_TEST_HAS_STORE
    vorlApp::store::AdsHelper::ResetForTests();
    vorlApp::store::Deeplinks::Deeplink::ResetForTests();
    vorlApp::store::Deeplinks::Internal::DeeplinkReceiver::ResetForTests();
#endif
#if VORL_TEST_HAS_PROGRESSION
    vorlApp::tutorial::Tutorial::ResetForTests();
#endif
#if VORL_TEST_HAS_UI
    scene::ui::Dialog::ResetForTests();
    scene::ui::ResourceHolder::ResetForTests();
    scene::ui::UiController::ResetForTests();
#endif
#if VORL_TEST_HAS_CORE
    vorlApp::core::TimerController::ResetForTests();
    vorlApp::core::FacebookHelper::ResetForTests();
    vorlApp::core::PlayPlatformHelper::ResetForTests();
#endif
#if VORL_TEST_HAS_MODELS
    vorlApp::models::UserRequests::SetSender(nullptr);
    vorlApp::models::Models::ResetForTests();
    // The settings follow the user model again, whose listeners the hub's reset dropped.
    vorlApp::models::types::Settings::ResetForTests();
#endif
#if VORL_TEST_HAS_BASE
    vorlApp::core::ServerClock::SetDelta(engine::TimeSpan{0});
    vorlApp::core::ServerClock::SetDeviceClock(nullptr);
    vorlApp::core::PlayerCulture::Set(nullptr);
    vorlApp::core::FileSerializer<>::SetReadOnly(false);
#endif
    // What the layers offered each other: the user interface, the pictures, the profile openers,
    // the ad player, the pages, popups, HUD parts and hints.
    engine::ARegistry::ResetAllForTests();
    engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
}

} // namespace testing_support
