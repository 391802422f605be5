#pragma once

#include "engine/text/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <string>
#include <string_view>

namespace engine {

// A block of text in a UI element's rectangle, set by engine::TextRenderer in the graphic's colour
// (colour tags colour parts of it). With rich text off every character is drawn as it is, tags
// included: the way to show text a player wrote. The picture is set again only when the text, a
// setting, the rectangle or the screen scale changed.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    int FontSize() const { return _settings.fontSize; }
    void SetFontSize(int size) { SetLayoutInput(_settings.fontSize, size); }
    FontStyle GetFontStyle() const { return _settings.fontStyle; }
    void SetFontStyle(FontStyle style) { SetLayoutInput(_settings.fontStyle, style); }
    bool SupportRichText() const { return _settings.richText; }
    void SetSupportRichText(bool richText) { SetLayoutInput(_settings.richText, richText); }
    TextAnchor Alignment() const { return _settings.alignment; }
    void SetAlignment(TextAnchor alignment) { SetLayoutInput(_settings.alignment, alignment); }
    HorizontalWrapMode HorizontalOverflow() const { return _settings.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { SetLayoutInput(_settings.horizontalOverflow, mode); }
    VerticalWrapMode VerticalOverflow() const { return _settings.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { SetLayoutInput(_settings.verticalOverflow, mode); }
    bool ResizeTextForBestFit() const { return _settings.bestFit; }
    void SetResizeTextForBestFit(bool bestFit) { SetLayoutInput(_settings.bestFit, bestFit); }
    int ResizeTextMinSize() const { return _settings.minSize; }
    void SetResizeTextMinSize(int size) { SetLayoutInput(_settings.minSize, size); }
    int ResizeTextMaxSize() const { return _settings.maxSize; }
    void SetResizeTextMaxSize(int size) { SetLayoutInput(_settings.maxSize, size); }
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing) { SetLayoutInput(_settings.lineSpacing, spacing); }

    Text();

    // The settings the text is set with in its present rectangle.
    TextSettings Settings(float pixelsPerUnit = 1) const;
    // The last picture set (empty before the text is first drawn).
    const TextImage& LastImage() const { return _image; }

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) override;
    void SetNativeSize() override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    std::string _text;
    TextSettings _settings;
    // What the last picture was set from.
    std::string _imageText;
    TextSettings _imageSettings;
    bool _hasImage = false;
    TextImage _image;
};

} // namespace engine
