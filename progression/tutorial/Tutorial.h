#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/tutorial/ATutorialStep.h"

namespace vorlApp::tutorial {

// The thirteen one-time hints, one instance of each for the whole run. The steps are made on the
// first call of any accessor, with their texts as the text table has them then.
class Tutorial {
public:
    // The step of that name; InvalidOperationException "illegal tutorial step called: NAME" for a
    // name no step has.
    static ATutorialStep& Step(std::string_view name);

    static ATutorialStep& GroupWarSectorSoloStep();
    static ATutorialStep& GroupWarSectorGroupedStep();
    static ATutorialStep& ShopStep();
    static ATutorialStep& EnergyStep();
    static ATutorialStep& NoGymStep();
    static ATutorialStep& TrainingStep();
    static ATutorialStep& OutpostStep();
    static ATutorialStep& OutpostAvailableStep();
    static ATutorialStep& LawyerReadyStep();
    static ATutorialStep& GroupNoLawyerStep();
    static ATutorialStep& PVPStep();
    static ATutorialStep& AvatarStep();
    static ATutorialStep& ProfileStep();

    // Deletes the device's mark of every step; the server's list is left alone.
    static void Reset();

    // The step names in the order the steps are made.
    static const std::vector<std::string>& StepNames();
    // Offers every step by name to ATutorialStep::Registry(), each made when first asked.
    static void Register(std::string_view owner);

    // Tests only: forgets the steps, so that the next accessor makes them with the texts then.
    static void ResetForTests();

private:
    static void Init();

    static inline bool _initialized = false;
    static inline std::map<std::string, std::unique_ptr<ATutorialStep>, std::less<>> _steps;
};

} // namespace vorlApp::tutorial
