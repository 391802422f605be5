#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The device's rewarded-video ad service. An ad is shown once one is ready; its outcome comes
// back once, on the main thread. Whatever a watched ad earns is the game server's business.
class IAdsService {
public:
    enum class ShowResult { Failed, Skipped, Finished };
    using ShowHandler = std::function<void(ShowResult)>;

    virtual ~IAdsService() = default;

    // Whether the service works on this platform at all.
    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    // Starts the service for the game with that id; test mode shows the network's test ads.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // Whether an ad of the placement ("" is the default one) can be shown now.
    virtual bool IsReady(const std::string& placementId) const = 0;
    // Shows an ad of the placement for the given player id; `onFinished` gets the outcome.
    virtual void Show(const std::string& placementId, const std::string& gamerId, ShowHandler onFinished) = 0;
};

// The process-wide ad service. Until the application installs one, a desktop service without ads.
class AdsServices {
public:
    static IAdsService& Instance();
    // Replaces the process-wide service (tests install a fake); returns the previous one.
    static std::shared_ptr<IAdsService> SetInstance(std::shared_ptr<IAdsService> service);
};

} // namespace engine
