/*
 * Renders a string to a bitmap through TextRenderer and draws it as one textured quad. The bitmap
 * is kept with the text and settings it was made from, and PopulateMesh renders again only when
 * either differs.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A setting left out here could change without the cached image being rendered again.
bool SameSettings(const TextSettings& a, const TextSettings& b)
{
    return a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.color == b.color && a.richText == b.richText &&
           a.alignment == b.alignment && a.horizontalOverflow == b.horizontalOverflow &&
           a.verticalOverflow == b.verticalOverflow && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.lineSpacing == b.lineSpacing && a.extents == b.extents &&
           a.pixelsPerUnit == b.pixelsPerUnit;
}

} // namespace

Text::Text()
{
    // Settings() overwrites the settings' colour with _color, so _color has to start from the same
    // default.
    _color = TextSettings{}.color;
}

void Text::SetText(std::string_view text)
{
    if (text != _text) {
        _text = text;
        GetTransform().MarkChanged();
    }
}

TextSettings Text::Settings(float pixelsPerUnit) const
{
    TextSettings settings = _settings;
    settings.color = _color;
    // Taken from the current rectangle on each call, so a resize alone makes the cached image out
    // of date.
    settings.extents = GetRectTransform().Size();
    settings.pixelsPerUnit = pixelsPerUnit;
    return settings;
}

void Text::PopulateMesh(UiMesh& mesh, float pixelsPerUnit)
{
    const TextSettings settings = Settings(pixelsPerUnit);
    if (!_hasImage || _imageText != _text || !SameSettings(settings, _imageSettings)) {
        _image = TextRenderer::Render(_text, settings);
        _imageText = _text;
        _imageSettings = settings;
        // Set even when no bitmap came back, so such a text is not rendered again on each call.
        _hasImage = true;
    }
    if (!_image.bitmap)
        return;
    mesh.SetTexture(_image.bitmap);
    const Rect own = GetRectTransform().GetRect();
    // The image's rectangle is relative to this one's corner: own x -50 and image x 10 give -40.
    const Rect placed(own.x + _image.rect.x, own.y + _image.rect.y, _image.rect.width, _image.rect.height);
    mesh.AddQuad(placed, Color32{255, 255, 255, 255});
}

void Text::SetNativeSize()
{
    RectTransform& rect = GetRectTransform();
    // Width goes first, because PreferredHeight reads the rectangle's size through Settings() and
    // should see the new width.
    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, PreferredWidth());
    rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, PreferredHeight());
}

float Text::PreferredWidth() const
{
    return TextRenderer::PreferredWidth(_text, Settings());
}

float Text::PreferredHeight() const
{
    return TextRenderer::PreferredHeight(_text, Settings());
}

} // namespace engine
