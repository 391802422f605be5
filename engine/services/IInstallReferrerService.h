#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

// The install referrer of the store the game was installed from: a receiver is created once,
// and later reports that the referrer arrived and what it is. Main thread only.
class IInstallReferrerService {
public:
    virtual ~IInstallReferrerService() = default;

    virtual void CreateInstance() = 0;
    virtual bool Received() const = 0;
    // None while nothing arrived, or when the store gave no referrer.
    virtual std::optional<std::string> Referrer() const = 0;
};

// A desktop has no install referrer unless a script plays one: the receiver then reports at once.
class DesktopInstallReferrerService final : public IInstallReferrerService {
public:
    struct Script {
        bool received = false;
        std::optional<std::string> referrer;
    };

    DesktopInstallReferrerService() = default;
    explicit DesktopInstallReferrerService(Script script) : _script(std::move(script)) {}

    void CreateInstance() override { _created = true; }
    bool Received() const override { return _created && _script.received; }
    std::optional<std::string> Referrer() const override { return Received() ? _script.referrer : std::nullopt; }

private:
    Script _script;
    bool _created = false;
};

// The process-wide receiver. Until the application installs one, a desktop one that gets nothing.
class InstallReferrerServices {
public:
    static IInstallReferrerService& Instance();
    // Replaces the process-wide receiver (tests install their own); returns the previous one.
    static std::shared_ptr<IInstallReferrerService> SetInstance(std::shared_ptr<IInstallReferrerService> service);
};

} // namespace engine
