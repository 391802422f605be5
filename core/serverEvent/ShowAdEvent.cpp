#include "core/serverEvent/ShowAdEvent.h"

#include "base/Debug.h"
#include "store/AdsHelper.h"

namespace vorlApp::core::serverEvent {

void ShowAdEvent::Fire()
{
    using store::AdsHelper;
    if (!AdsHelper::IsSupported() || AdsHelper::IsAdPlaying())
        return;
    AdsHelper::ShowAd().Done([](AdsHelper::ShowResult) {},
        [](const std::exception_ptr& error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogWarning(std::string("the ad the server asked for did not play: ") + e.what());
            } catch (...) {
                Debug::LogWarning("the ad the server asked for did not play");
            }
        });
}

void from_json(const engine::Json&, ShowAdEvent&) {}

} // namespace vorlApp::core::serverEvent
