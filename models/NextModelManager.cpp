#include "models/NextModelManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Errors.h"
#include "base/ServerClock.h"
#include "engine/platform/Log.h"

namespace vorlApp::models {

void NextModelManager::UnitCompleter::Start(const Town::NextEntry& model)
{
    _nextID = model.nextID;
    _unitTimer = _timers.RegisterUpTimer(model.dtStart, [this](double passed) { Tick(passed); });
}

void NextModelManager::UnitCompleter::Stop()
{
    _nextID = 0;
    _unitTimer.reset();
}

void NextModelManager::UnitCompleter::Tick(double passed)
{
    // The town may have been replaced since the start: the job is found again by its id.
    std::shared_ptr<Town> town = Town::MutableInstance();
    Town::NextEntry* model = town ? town->FindNext(_nextID) : nullptr;
    if (!model) {
        Stop();
        return;
    }
    std::int32_t before = model->completed;
    UpdateCompleted(*model, passed);
    bool done = model->completed == model->num;
    if (model->completed != before) {
        // The town handler sees the completer still running and leaves it alone.
        Models::MaybeFire(Town::MaybeFire());
    }
    if (done)
        Stop();
}

NextModelManager::NextModelManager(std::shared_ptr<IUpTimers> timers)
    : _timers(std::move(timers)), _battleUnitCompleter(*_timers)
{
}

std::unique_ptr<NextModelManager> NextModelManager::Init(std::shared_ptr<IUpTimers> timers)
{
    if (_instance) {
        engine::Log::Warning("NextModelManager::Init() already called");
        return nullptr;
    }
    if (!timers)
        throw ArgumentNullException("timers");
    std::unique_ptr<NextModelManager> manager(new NextModelManager(std::move(timers)));
    _instance = manager.get();
    // Subscribed once the manager is whole: a loaded town calls the handler at once.
    manager->_townChanged = Town::Changed.Add([self = manager.get()] { self->OnTownChanged(); });
    return manager;
}

NextModelManager::~NextModelManager()
{
    if (_instance == this)
        _instance = nullptr;
}

void NextModelManager::OnTownChanged()
{
    if (_battleUnitCompleter.IsRunning())
        return;
    auto town = Models::town();
    if (!town)
        return;
    if (const Town::NextEntry* job = town->GetNext(Town::JOB_UNIT_BATTLE))
        _battleUnitCompleter.Start(*job);
}

void NextModelManager::UpdateCompleted(Town::NextEntry& model)
{
    UpdateCompleted(model, engine::ToSeconds(core::ServerClock::Now() - model.dtStart));
}

void NextModelManager::UpdateCompleted(Town::NextEntry& model, double passed)
{
    double total = engine::ToSeconds(model.dtEnd - model.dtStart);
    if (total <= 0 || passed >= total) {
        model.completed = model.num;
        return;
    }
    // A server clock behind the job's start must not count units back below 0.
    double share = (passed > 0 ? passed : 0.0) / total;
    double units = std::trunc(double(model.num) * share);
    model.completed = std::clamp(std::int32_t(units), std::min(0, model.num), std::max(0, model.num));
}

} // namespace vorlApp::models
