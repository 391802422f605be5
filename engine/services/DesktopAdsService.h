#pragma once

#include "engine/services/IAdsService.h"

namespace engine {

class MainThreadQueue;

// A desktop has no ad network. By default the service says it is not supported; a script can make
// it play a pretend ad that is ready at once and ends with a chosen outcome.
class DesktopAdsService final : public IAdsService {
public:
    struct Script {
        bool supported = false;
        ShowResult outcome = ShowResult::Finished;
    };

    // Outcomes go through `queue` (the next frame); without one they are handed back at once.
    DesktopAdsService();
    explicit DesktopAdsService(Script script, MainThreadQueue* queue = nullptr);

    bool IsSupported() const override { return _script.supported; }
    bool IsInitialized() const override { return _script.supported; }
    // The pretend ads need no start.
    void Initialize(const std::string&, bool) override {}
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId, const std::string& gamerId, ShowHandler onFinished) override;

private:
    Script _script;
    MainThreadQueue* _queue;
};

} // namespace engine
