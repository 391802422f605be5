/*
 * Edits a single line of UTF-8 text and mirrors it into a text component, a placeholder and a
 * blinking caret. Typed text comes in through OnTextInput and Insert, and assigned text through
 * Set; both pass Filter and the character limit, change _text, call Refresh and then tell the
 * listeners. Focus comes from a click, a selection or ActivateInputField, and every way out of it
 * goes through EndEdit. _caret is a byte offset into _text that must stay on a character boundary,
 * whereas limits, password stars and caret offsets count code points.
 */
#include "engine/ui/InputField.h"

#include "engine/platform/LoadedLibraries.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>

#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr double CARET_BLINK_SECONDS = 0.5;
constexpr float CARET_WIDTH = 2;

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so masking the top two bits
// tells them from the byte that starts one.
bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CodePointCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        if (!IsContinuation(c))
            ++count;
    return count;
}

// Steps back one byte, then on over continuation bytes. In "aé" (3 bytes), from 3 it passes byte 2
// and returns 1, so a backspace there removes both bytes of the é.
std::size_t PreviousBoundary(std::string_view text, std::size_t at)
{
    if (at == 0)
        return 0;
    --at;
    while (at > 0 && IsContinuation(text[at]))
        --at;
    return at;
}

std::size_t NextBoundary(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return text.size();
    ++at;
    while (at < text.size() && IsContinuation(text[at]))
        ++at;
    return at;
}

double Now()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->RealtimeSinceStartup() : 0;
}

void StartPlatformTextInput(bool start)
{
    // Without a video subsystem (headless, tests) there is no text input to start.
    if (engine::Loaded().SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    // Only a keyboard on the screen comes and goes with the focus. Without one, SDL has text input
    // on from the start, and it stays on: SDL turns keys into text as it reads them from the
    // system, so keys typed right after the tap that focuses a field, read in the same go as the
    // tap, would otherwise be dropped before the field had the focus.
    if (engine::Loaded().SDL_HasScreenKeyboardSupport() == SDL_FALSE)
        return;
    if (start)
        engine::Loaded().SDL_StartTextInput();
    else
        engine::Loaded().SDL_StopTextInput();
}

} // namespace

void InputField::OnEnable()
{
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable()
{
    // Quietly: the page that listens may be going away with the field.
    EndEdit(false);
    Selectable::OnDisable();
}

void InputField::SetTextComponent(Text* text)
{
    _textComponent = WeakRef<Text>(text);
    if (text)
        text->SetSupportRichText(false);
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    _placeholder = WeakRef<Graphic>(placeholder);
    Refresh();
}

void InputField::SetContentType(ContentType type)
{
    _contentType = type;
    Set(_text, true);
}

void InputField::SetCharacterLimit(int limit)
{
    _characterLimit = limit < 0 ? 0 : limit;
    Set(_text, true);
}

void InputField::SetText(std::string_view text)
{
    Set(text, true);
}

void InputField::SetTextWithoutNotify(std::string_view text)
{
    Set(text, false);
}

// Walks the text one whole character at a time and returns those the field accepts. insertAt is
// the byte offset the result will go to; a minus passes only if it would land at offset 0 and
// hasMinus is false. The position counts accepted bytes, not input bytes, so "a-5" set on an
// integer field becomes "-5".
std::string InputField::Filter(std::string_view text, std::size_t insertAt, bool hasMinus) const
{
    std::string accepted;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t next = NextBoundary(text, i);
        std::string_view piece = text.substr(i, next - i);
        i = next;
        // Unsigned, because with a signed char the bytes of non-ASCII characters would be negative
        // and compare below 0x20.
        const unsigned char first = static_cast<unsigned char>(piece.front());
        // One line: no line breaks, tabs or other control characters.
        if (piece.size() == 1 && (first < 0x20 || first == 0x7F))
            continue;
        if (_contentType == ContentType::IntegerNumber) {
            const bool digit = piece.size() == 1 && first >= '0' && first <= '9';
            const bool minus = piece == "-" && insertAt + accepted.size() == 0 && !hasMinus;
            if (!digit && !minus)
                continue;
        }
        accepted += piece;
    }
    return accepted;
}

// The text is copied by Filter before _text changes, so callers may pass _text itself to apply a
// new content type or limit to what is already there.
void InputField::Set(std::string_view text, bool notify)
{
    std::string filtered = Filter(text, 0, false);
    if (_contentType == ContentType::IntegerNumber) {
        // Only a leading minus survives.
        std::string digits;
        for (std::size_t i = 0; i < filtered.size(); ++i)
            if (filtered[i] != '-' || i == 0)
                digits += filtered[i];
        filtered = std::move(digits);
    }
    // The cut falls between characters: with a limit of 2, "héllo" keeps 3 bytes, "hé". A limit of
    // 0 means no limit.
    if (_characterLimit > 0) {
        std::size_t count = 0, end = 0;
        while (end < filtered.size() && count < static_cast<std::size_t>(_characterLimit)) {
            end = NextBoundary(filtered, end);
            ++count;
        }
        filtered.resize(end);
    }
    // Unchanged text raises no event, so a listener that sets the same text again does not loop.
    if (filtered == _text) {
        Refresh();
        return;
    }
    _text = std::move(filtered);
    if (_caret > _text.size())
        _caret = _text.size();
    // The old offset may fall inside a character of the new text: 2 in "aé" is the second byte of
    // é, so the caret moves back to 1.
    while (_caret > 0 && _caret < _text.size() && IsContinuation(_text[_caret]))
        --_caret;
    Refresh();
    if (notify)
        _onValueChanged.Invoke(_text);
}

void InputField::SetCaretPosition(std::size_t position)
{
    _caret = position > _text.size() ? _text.size() : position;
    while (_caret > 0 && _caret < _text.size() && IsContinuation(_text[_caret]))
        --_caret;
    PlaceCaret();
}

void InputField::Insert(std::string_view typed)
{
    std::string accepted = Filter(typed, _caret, !_text.empty() && _text[0] == '-');
    if (_characterLimit > 0) {
        // The inner min keeps the unsigned subtraction from wrapping if the text is already longer
        // than the limit. With a limit of 5 and 4 characters present, room is 1 and typing "xyz"
        // inserts "x".
        const std::size_t room = static_cast<std::size_t>(_characterLimit) - std::min<std::size_t>(CodePointCount(_text), static_cast<std::size_t>(_characterLimit));
        std::size_t count = 0, end = 0;
        while (end < accepted.size() && count < room) {
            end = NextBoundary(accepted, end);
            ++count;
        }
        accepted.resize(end);
    }
    if (accepted.empty())
        return;
    _text.insert(_caret, accepted);
    _caret += accepted.size();
    Refresh();
    _onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    // Selecting the object can call OnSelect, which comes back here and takes the focus; the
    // _focused check below then ends the outer call, so the setup runs once.
    if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() != &GetGameObject())
        system->SetSelectedGameObject(&GetGameObject());
    if (_focused)
        return;
    _focused = true;
    _wasCanceled = false;
    _focusTime = Now();
    _caret = _text.size();
    StartPlatformTextInput(true);
    Refresh();
}

void InputField::DeactivateInputField()
{
    EndEdit(true);
}

void InputField::EndEdit(bool notify)
{
    if (!_focused)
        return;
    // Cleared before the listeners run, so a nested or repeated call returns at once and the end
    // of an edit is reported once.
    _focused = false;
    StartPlatformTextInput(false);
    Refresh();
    if (notify)
        _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    // Needed besides OnSelect: a field that lost its focus through DeactivateInputField may still
    // be selected, and selecting it again would do nothing.
    if (eventData.Button() == PointerButton::Left)
        ActivateInputField();
}

void InputField::OnSelect()
{
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect()
{
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnTextInput(const std::string& text)
{
    if (_focused)
        Insert(text);
}

void InputField::OnKeyDown(int key)
{
    if (!_focused)
        return;
    // Restarts the blink, so the caret shows right after a key press.
    _focusTime = Now();
    switch (key) {
    case SDLK_BACKSPACE:
        if (_caret > 0) {
            const std::size_t from = PreviousBoundary(_text, _caret);
            _text.erase(from, _caret - from);
            _caret = from;
            Refresh();
            _onValueChanged.Invoke(_text);
        }
        break;
    case SDLK_DELETE:
        if (_caret < _text.size()) {
            _text.erase(_caret, NextBoundary(_text, _caret) - _caret);
            Refresh();
            _onValueChanged.Invoke(_text);
        }
        break;
    case SDLK_LEFT:
        SetCaretPosition(PreviousBoundary(_text, _caret));
        break;
    case SDLK_RIGHT:
        SetCaretPosition(NextBoundary(_text, _caret));
        break;
    case SDLK_HOME:
        SetCaretPosition(0);
        break;
    case SDLK_END:
        SetCaretPosition(_text.size());
        break;
    case SDLK_ESCAPE:
        // Set before the edit ends, so that an end-edit listener can already tell a cancel from a
        // confirmation.
        _wasCanceled = true;
        [[fallthrough]];
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() == &GetGameObject())
            system->SetSelectedGameObject(nullptr);
        // Does nothing if the deselection above already ended the edit; it covers a field that is
        // focused without being the selected object.
        DeactivateInputField();
        break;
    default:
        break;
    }
}

void InputField::Refresh()
{
    if (Text* text = _textComponent.Get()) {
        text->SetSupportRichText(false);
        if (_inputType == InputType::Password)
            text->SetText(std::string(CodePointCount(_text), '*'));
        else
            text->SetText(_text);
    }
    if (Graphic* placeholder = _placeholder.Get())
        placeholder->SetEnabled(_text.empty());
    PlaceCaret();
}

// Creates the caret image under the text object on the first focus and reuses it afterwards. Needs
// a text component, whose settings give the character offsets and whose colour the caret takes.
void InputField::PlaceCaret()
{
    Text* text = _textComponent.Get();
    Image* caret = _caretImage.Get();
    if (!text)
        return;
    if (!caret) {
        if (!_focused)
            return;
        GameObject& object = GameObject::Create("Caret", &text->GetGameObject());
        caret = &object.AddComponent<Image>();
        // Otherwise the caret would take clicks meant for what lies under it.
        caret->SetRaycastTarget(false);
        _caretImage = WeakRef<Image>(caret);
    }
    caret->SetColor(text->GetColor());
    RectTransform& rect = caret->GetRectTransform();
    const TextSettings settings = text->Settings();
    const std::string shown = _inputType == InputType::Password ? std::string(CodePointCount(_text), '*') : _text;
    const std::vector<float> offsets = TextRenderer::CaretOffsets(shown, settings);
    // Converts the byte offset to a character index, which also fits the password display with its
    // one star per code point. With "aé" and _caret at 3, the index is 2.
    const std::size_t index = CodePointCount(std::string_view(_text).substr(0, _caret));
    // Where the set line starts in the text's rectangle (its alignment), once it was drawn.
    const float start = text->LastImage().bitmap ? text->LastImage().rect.x : 0;
    // An index past the end of the offsets falls back to the last one, or to 0 if there are none.
    const float x = start + (index < offsets.size() ? offsets[index] : (offsets.empty() ? 0 : offsets.back()));
    const float height = static_cast<float>(settings.fontSize) * 1.2f;
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({CARET_WIDTH, height});
    rect.SetAnchoredPosition({x, 0});
    caret->SetEnabled(_focused);
}

void InputField::LateUpdate()
{
    Image* caret = _caretImage.Get();
    if (!caret)
        return;
    // Shown for the first half of each one-second cycle since _focusTime: 0.3 s after it the caret
    // is visible, at 0.7 s hidden, at 1.2 s visible again.
    const bool visible = _focused && std::fmod(Now() - _focusTime, 2 * CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS;
    if (caret->Enabled() != visible)
        caret->SetEnabled(visible);
}

} // namespace engine
