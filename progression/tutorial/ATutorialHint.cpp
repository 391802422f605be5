/*
 * Resolves a tutorial hint's text before the base step is built. The short constructor only forms
 * the key and delegates, so the lookup stands in one place.
 */
#include "progression/tutorial/ATutorialHint.h"

#include "models/Localization.h"

namespace vorlApp::tutorial {

ATutorialHint::ATutorialHint(const std::string& name, Speaker speaker) : ATutorialHint(name, "tutorial.step." + name, speaker) {}

ATutorialHint::ATutorialHint(const std::string& name, const std::string& textKey, Speaker speaker)
    : ATutorialStep(name, models::Localization::Get(textKey), speaker)
{
}

} // namespace vorlApp::tutorial
