/*
 * SetData writes the text at once but only stores the callback, which OnEnable runs on each
 * enabling unless it is empty.
 */
#include "ui/feedback/MessageFeedback.h"

#include "engine/ui/Text.h"

namespace scene::ui {

void MessageFeedback::SetData(const std::string& message, Callback callback)
{
    if (text)
        text->SetText(message);
    _callback = std::move(callback);
}

void MessageFeedback::OnEnable()
{
    if (_callback)
        _callback();
}

} // namespace scene::ui
