/*
 * Makes the tutorial hints on first use and hands them out by name. Each named accessor goes
 * through Step, which runs Init and then searches the shared map. Reset and Register work from the
 * static name list alone, so neither makes a step or looks up a text. The list in StepNames and
 * the one in AllSteps are kept by hand and must name the same hints in the same order.
 */
#include "progression/tutorial/Tutorial.h"

#include "base/Errors.h"
#include "engine/platform/Preferences.h"
#include "progression/tutorial/AvatarHint.h"
#include "progression/tutorial/EnergyHint.h"
#include "progression/tutorial/GroupNoLawyerHint.h"
#include "progression/tutorial/GroupWarSectorGrouped.h"
#include "progression/tutorial/GroupWarSectorSolo.h"
#include "progression/tutorial/LawyerReadyHint.h"
#include "progression/tutorial/NoGymHint.h"
#include "progression/tutorial/OutpostAvailableHint.h"
#include "progression/tutorial/OutpostHint.h"
#include "progression/tutorial/PVPHint.h"
#include "progression/tutorial/ProfileHint.h"
#include "progression/tutorial/ShopHint.h"
#include "progression/tutorial/TrainingHint.h"

namespace vorlApp::tutorial {
namespace {

// The fold over the comma operator runs left to right, so the vector keeps the order of the
// template arguments. Pushing one by one is needed because a unique_ptr cannot be copied out of an
// initializer list.
template<class... Steps>
std::vector<std::unique_ptr<ATutorialStep>> MakeSteps()
{
    std::vector<std::unique_ptr<ATutorialStep>> steps;
    (steps.push_back(std::make_unique<Steps>()), ...);
    return steps;
}

// The order in which the steps are made, and in which Reset goes through them.
std::vector<std::unique_ptr<ATutorialStep>> AllSteps()
{
    return MakeSteps<GroupWarSectorSolo, GroupWarSectorGrouped, ShopHint, EnergyHint, NoGymHint, TrainingHint, OutpostHint,
                     OutpostAvailableHint, LawyerReadyHint, GroupNoLawyerHint, PVPHint, AvatarHint, ProfileHint>();
}

} // namespace

// A hint missing here is skipped by Reset and Register, though Step still finds it. A name here
// without a step in AllSteps makes Step throw once its registered callback runs.
const std::vector<std::string>& Tutorial::StepNames()
{
    static const std::vector<std::string> names = {
        GroupWarSectorSolo::stepName, GroupWarSectorGrouped::stepName, ShopHint::stepName, EnergyHint::stepName,
        NoGymHint::stepName, TrainingHint::stepName, OutpostHint::stepName, OutpostAvailableHint::stepName,
        LawyerReadyHint::stepName, GroupNoLawyerHint::stepName, PVPHint::stepName, AvatarHint::stepName, ProfileHint::stepName,
    };
    return names;
}

void Tutorial::Init()
{
    if (_initialized)
        return;
    _initialized = true;
    for (auto& step : AllSteps()) {
        // Copied, because name() returns a reference into the step, whose ownership passes to the
        // map on the next line.
        std::string name = step->name();
        _steps.emplace(std::move(name), std::move(step));
    }
}

ATutorialStep& Tutorial::Step(std::string_view name)
{
    Init();
    // The map's std::less<> compares a string_view with the keys directly, so no temporary string
    // is built.
    auto found = _steps.find(name);
    if (found == _steps.end())
        throw InvalidOperationException("illegal tutorial step called: " + std::string(name));
    return *found->second;
}

ATutorialStep& Tutorial::GroupWarSectorSoloStep() { return Step(GroupWarSectorSolo::stepName); }
ATutorialStep& Tutorial::GroupWarSectorGroupedStep() { return Step(GroupWarSectorGrouped::stepName); }
ATutorialStep& Tutorial::ShopStep() { return Step(ShopHint::stepName); }
ATutorialStep& Tutorial::EnergyStep() { return Step(EnergyHint::stepName); }
ATutorialStep& Tutorial::NoGymStep() { return Step(NoGymHint::stepName); }
ATutorialStep& Tutorial::TrainingStep() { return Step(TrainingHint::stepName); }
ATutorialStep& Tutorial::OutpostStep() { return Step(OutpostHint::stepName); }
ATutorialStep& Tutorial::OutpostAvailableStep() { return Step(OutpostAvailableHint::stepName); }
ATutorialStep& Tutorial::LawyerReadyStep() { return Step(LawyerReadyHint::stepName); }
ATutorialStep& Tutorial::GroupNoLawyerStep() { return Step(GroupNoLawyerHint::stepName); }
ATutorialStep& Tutorial::PVPStep() { return Step(PVPHint::stepName); }
ATutorialStep& Tutorial::AvatarStep() { return Step(AvatarHint::stepName); }
ATutorialStep& Tutorial::ProfileStep() { return Step(ProfileHint::stepName); }

void Tutorial::Reset()
{
    engine::Preferences& preferences = engine::Preferences::Instance();
    for (const std::string& name : StepNames())
        preferences.DeleteKey(name);
    preferences.Save();
}

void Tutorial::Register(std::string_view owner)
{
    // The callback holds its own copy of the name and calls Step only when it is asked, so the
    // steps are not made at registration. The first callback to run makes all of them.
    for (const std::string& name : StepNames())
        ATutorialStep::Registry().Add(owner, name, [name]() -> ATutorialStep& { return Step(name); });
}

// Destroys the steps, so any reference an accessor returned earlier dangles after this call.
void Tutorial::ResetForTests()
{
    _steps.clear();
    _initialized = false;
}

} // namespace vorlApp::tutorial
