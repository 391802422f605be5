#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/platform/Time.h"
#include "models/ChangeSubscription.h"
#include "models/Town.h"

namespace vorlApp::models {

// Keeps the completed count of the running battle-unit recruitment current from the server clock.
// The server sends the town only when something happens, but such a job finishes unit by unit: the
// manager follows one "unitBattle" job at a time, recounts it every server second and announces a
// change of the count as a change of the town. Besides the tutorial's marks this is the only local
// write into a model instance. Main thread only.
class NextModelManager {
public:
    using TickDelegate = std::function<void(double elapsedSeconds)>;

    // The count-up timers the manager runs on: the application hands it the client's second-aligned
    // timers when it starts; tests drive timers by hand.
    class IUpTimers {
    public:
        // A running count-up; destroying it stops the ticks. Destroying it from inside its own tick
        // must be safe: a job stops itself that way.
        class IRegistration {
        public:
            virtual ~IRegistration() = default;
        };

        virtual ~IUpTimers() = default;
        // Calls `tick` with the seconds from `start` to the server clock's present on every pass of
        // the timers, until the registration is destroyed.
        virtual std::unique_ptr<IRegistration> RegisterUpTimer(engine::DateTime start, TickDelegate tick) = 0;
    };

    // Follows one job at a time.
    class UnitCompleter {
    public:
        explicit UnitCompleter(IUpTimers& timers) : _timers(timers) {}

        bool IsRunning() const { return _nextID > 0; }
        void Start(const Town::NextEntry& model);
        void Stop();

    private:
        void Tick(double passed);

        IUpTimers& _timers;
        // The job followed; 0 when none.
        std::int32_t _nextID = 0;
        std::unique_ptr<IUpTimers::IRegistration> _unitTimer;
    };

    // Creates the one manager of the run, following the town's changes from now on on the given
    // timers, for its owner (the application) to keep; it stops when destroyed. While one exists, a
    // second call only logs the warning "NextModelManager::Init() already called" and returns none.
    [[nodiscard]] static std::unique_ptr<NextModelManager> Init(std::shared_ptr<IUpTimers> timers);

    ~NextModelManager();
    NextModelManager(const NextModelManager&) = delete;
    NextModelManager& operator=(const NextModelManager&) = delete;

    // Sets `model.completed` for the server clock now.
    static void UpdateCompleted(Town::NextEntry& model);
    // Sets `model.completed` for `passed` seconds since dtStart: num times the share of the job's
    // time that has passed, truncated, and kept within 0 and num. A job whose end is not after its
    // start is complete.
    static void UpdateCompleted(Town::NextEntry& model, double passed);

private:
    explicit NextModelManager(std::shared_ptr<IUpTimers> timers);
    void OnTownChanged();

    static inline NextModelManager* _instance = nullptr;

    std::shared_ptr<IUpTimers> _timers;
    UnitCompleter _battleUnitCompleter;
    ChangeSubscription _townChanged;
};

} // namespace vorlApp::models
