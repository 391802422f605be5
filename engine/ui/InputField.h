#pragma once

#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace engine {

class Graphic;
class Image;
class Text;

// A one-line text entry: clicking it focuses it (and starts the platform's text input), typing
// inserts at the caret, Backspace, Delete, Left, Right, Home and End edit and move, Enter or
// focusing something else ends the edit. Its text component shows the text literally (rich text
// off), the placeholder shows while it is empty. Integer content accepts digits and a leading
// minus only.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber };
    // How a touch keyboard would be shown; kept for the pages that set it.
    enum class KeyboardType { Default, NumberPad, EmailAddress };
    enum class InputType { Standard, Password };

    const std::string& GetText() const { return _text; }
    // Filtered by the content type and the character limit; calls the value-changed listeners on
    // a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    KeyboardType GetKeyboardType() const { return _keyboardType; }
    void SetKeyboardType(KeyboardType type) { _keyboardType = type; }
    InputType GetInputType() const { return _inputType; }
    void SetInputType(InputType type) { _inputType = type; }
    bool ShouldHideMobileInput() const { return _hideMobileInput; }
    void SetShouldHideMobileInput(bool hide) { _hideMobileInput = hide; }
    // In code points; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    // A byte offset into the text, on a code point boundary.
    std::size_t CaretPosition() const { return _caret; }
    void SetCaretPosition(std::size_t position);
    bool IsFocused() const { return _focused; }
    // Whether the last edit ended with Escape: a page that acts when an edit ends leaves such an
    // edit alone. The end-edit listeners still hear it.
    bool WasCanceled() const { return _wasCanceled; }
    void ActivateInputField();
    void DeactivateInputField();

    UiEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UiEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& text) override;
    void OnKeyDown(int key) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Set(std::string_view text, bool notify);
    // hasMinus: the text the piece goes into starts with a minus already.
    std::string Filter(std::string_view text, std::size_t insertAt, bool hasMinus) const;
    void Insert(std::string_view text);
    void EndEdit(bool notify);
    void Refresh();
    void PlaceCaret();

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    KeyboardType _keyboardType = KeyboardType::Default;
    InputType _inputType = InputType::Standard;
    bool _hideMobileInput = false;
    int _characterLimit = 0;
    WeakRef<Text> _textComponent;
    WeakRef<Graphic> _placeholder;
    WeakRef<Image> _caretImage;
    std::size_t _caret = 0;
    bool _focused = false;
    bool _wasCanceled = false;
    double _focusTime = 0;
    UiEvent<const std::string&> _onValueChanged{"input field value changed"};
    UiEvent<const std::string&> _onEndEdit{"input field end edit"};
};

} // namespace engine
