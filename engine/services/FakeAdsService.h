#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/IAdsService.h"

namespace engine {

// An ad service for tests: the test sets what it reports, reads the ads it was asked to show and
// ends them when it likes.
class FakeAdsService final : public IAdsService {
public:
    struct ShowCall {
        std::string placementId;
        std::string gamerId;
    };

    bool supported = true;
    bool initialized = true;
    bool ready = true;

    bool IsSupported() const override { return supported; }
    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string& gameId, bool testMode) override { initializations.push_back({gameId, testMode}); }
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string& placementId, const std::string& gamerId, ShowHandler onFinished) override
    {
        shows.push_back({placementId, gamerId});
        _pending.push_back(std::move(onFinished));
    }

    // Ends the oldest ad still playing with the outcome; false when none plays.
    bool Finish(ShowResult result)
    {
        if (_pending.empty())
            return false;
        ShowHandler handler = std::move(_pending.front());
        _pending.erase(_pending.begin());
        if (handler)
            handler(result);
        return true;
    }

    std::vector<ShowCall> shows;
    std::vector<std::pair<std::string, bool>> initializations;

private:
    std::vector<ShowHandler> _pending;
};

} // namespace engine
