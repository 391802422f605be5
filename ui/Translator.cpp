/*
 * Keeps a caption in step with the text table. OnEnable waits for the UI and only then follows the
 * table, whose notifications run Refresh; OnDisable drops both registrations, because their
 * handlers hold this component's address.
 */
#include "ui/Translator.h"

#include "base/Debug.h"
#include "base/Errors.h"
#include "core/Extensions.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "ui/UiController.h"

namespace scene::ui {

void Translator::OnEnable()
{
    _uiReady = UiController::InitializedEvent.Add([this] {
        _changed = vorlApp::models::Localization::Changed.Add([this] {
            // A caption that fails is logged here with its object's path, so the exception does
            // not reach the notifier.
            try {
                Refresh();
            } catch (const std::exception& e) {
                vorlApp::core::Debug::LogException(e, "caption of " + GetGameObject().Path());
            }
        });
    });
}

void Translator::OnDisable()
{
    // A registration still waiting for the UI goes with its token.
    _uiReady.Reset();
    _changed.Reset();
}

void Translator::Refresh()
{
    if (!vorlApp::models::Models::i18n())
        throw vorlApp::InvalidOperationException("Models.i18n not set on Localization.Changed");
    if (_key.empty())
        throw vorlApp::ArgumentException("_key isn't set for " + vorlApp::core::Extensions::GetPath(GetGameObject()));
    // An object without a Text is passed over, but a missing table or key has thrown by now.
    auto* text = GetGameObject().GetComponent<engine::Text>();
    if (!text)
        return;
    std::string caption = vorlApp::models::Localization::Get(_key);
    text->SetText(_upperCase ? engine::Culture::Current().ToUpper(caption) : caption);
}

} // namespace scene::ui
