/*
 * Records each opened address and quit request, then answers as the test set up.
 */
#include "engine/platform/FakeDeviceServices.h"

namespace engine {

bool FakeDeviceServices::OpenUrl(std::string_view url)
{
    _openedUrls.emplace_back(url);
    return _openUrlResult;
}

void FakeDeviceServices::Quit()
{
    ++_quitCount;
    if (_quitHandler)
        _quitHandler();
}

} // namespace engine
