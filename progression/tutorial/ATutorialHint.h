#pragma once

#include <string>

#include "ui/tutorial/ATutorialStep.h"

namespace vorlApp::tutorial {

// A hint of the tutorial: its text is looked up once, under "tutorial.step." + its name unless it
// names another key.
class ATutorialHint : public ATutorialStep {
protected:
    explicit ATutorialHint(const std::string& name, Speaker speaker = Speaker::MALE);
    ATutorialHint(const std::string& name, const std::string& textKey, Speaker speaker = Speaker::MALE);
};

} // namespace vorlApp::tutorial
