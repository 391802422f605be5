/*
 * Turns HTML text into a flat run of chunks by walking the tree gumbo builds from it. Split keeps
 * a stack of open nodes, each with the index of its next child: an element gives its open tag when
 * met and its close tag once its children are used up. The chunks own copies of their strings and
 * outlive the tree.
 */
#include "social/news/HtmlChunks.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <gumbo.h>

namespace vorlApp::social {
namespace {

// Elements that cannot have content. Split gives them no frame, and therefore no close tag.
bool IsVoid(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_AREA:
    case GUMBO_TAG_BASE:
    case GUMBO_TAG_BASEFONT:
    case GUMBO_TAG_BGSOUND:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_COL:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_FRAME:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_KEYGEN:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_META:
    case GUMBO_TAG_PARAM:
    case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_TRACK:
    case GUMBO_TAG_WBR:
        return true;
    default:
        return false;
    }
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string TagName(const GumboElement& element)
{
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return gumbo_normalized_tagname(element.tag);
    // The parser has no name for a tag it does not know, so the name is cut out of the source:
    // "<Foo bar>" becomes "Foo", then "foo". An element without source text has a null pointer
    // here, replaced by an empty string.
    GumboStringPiece original = element.original_tag;
    gumbo_tag_from_original_text(&original);
    return Lower(std::string_view(original.data ? original.data : "", original.length));
}

HtmlChunk Open(const GumboElement& element, std::string name)
{
    HtmlChunk chunk{HtmlChunk::Kind::OpenTag, std::move(name), {}, {}};
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        chunk.attributes.emplace_back(Lower(attribute->name), attribute->value);
    }
    return chunk;
}

struct OutputDeleter {
    void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

} // namespace

std::vector<HtmlChunk> HtmlChunks::Split(std::string_view html)
{
    std::unique_ptr<GumboOutput, OutputDeleter> output(gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
    std::vector<HtmlChunk> chunks;
    if (!output || !output->document)
        return chunks;

    // An explicit stack: deeply nested markup must not exhaust the thread's own.
    struct Frame {
        const GumboNode* node;
        unsigned next = 0;
        std::string name;
    };
    std::vector<Frame> stack;
    stack.push_back({output->document, 0, {}});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const GumboVector* children = nullptr;
        // Document and element children lie in different members of a union, so the type must be
        // tested first. Two branches are enough, because besides the document just elements and
        // templates are pushed.
        if (frame.node->type == GUMBO_NODE_DOCUMENT)
            children = &frame.node->v.document.children;
        else
            children = &frame.node->v.element.children;
        // All children are done. The document closes without a chunk, as it had no open tag
        // either.
        if (frame.next >= children->length) {
            if (frame.node->type != GUMBO_NODE_DOCUMENT)
                chunks.push_back({HtmlChunk::Kind::CloseTag, std::move(frame.name), {}, {}});
            stack.pop_back();
            continue;
        }
        // The index moves on before any push, so the walk resumes with the next sibling when this
        // frame is on top again. For "<b>x</b>" the chunks inside the body that the parser adds
        // are open b, text x, close b.
        const auto* child = static_cast<const GumboNode*>(children->data[frame.next++]);
        switch (child->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE:
            chunks.push_back({HtmlChunk::Kind::Text, {}, {}, child->v.text.text});
            break;
        case GUMBO_NODE_COMMENT:
            chunks.push_back({HtmlChunk::Kind::Comment, {}, {}, {}});
            break;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: {
            const GumboElement& element = child->v.element;
            std::string name = TagName(element);
            // No frame is pushed, so the script or style text below this node is not visited.
            if (element.tag == GUMBO_TAG_SCRIPT || element.tag == GUMBO_TAG_STYLE) {
                chunks.push_back({HtmlChunk::Kind::Script, std::move(name), {}, {}});
                break;
            }
            chunks.push_back(Open(element, name));
            if (IsVoid(element.tag))
                break;
            // `frame` may move with the push.
            stack.push_back({child, 0, std::move(name)});
            break;
        }
        case GUMBO_NODE_DOCUMENT:
            break;
        }
    }
    return chunks;
}

} // namespace vorlApp::social
