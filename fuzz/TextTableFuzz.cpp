// The text table's placeholder filling: a text of any content, filled from name/value pairs of
// any content. Input: the text, then up to six arguments, separated by NUL bytes.
#include "FuzzSupport.h"

#include "models/Localization.h"

#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using vorlApp::models::Localization;
    fuzz::SilenceLog();
    std::vector<std::string_view> parts;
    std::string_view rest = fuzz::Text(data, size);
    while (parts.size() < 7) {
        const auto cut = rest.find('\0');
        parts.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    Localization::Texts texts;
    texts.InsertOrAssign("key", std::string(parts[0]));
    Localization::MaybeUpdate(std::make_shared<Localization>(std::move(texts), 1));
    auto arg = [&parts](std::size_t i) -> Localization::Arg {
        return i < parts.size() ? Localization::Arg(parts[i]) : Localization::Arg(nullptr);
    };
    switch (parts.size()) {
    case 1: (void)Localization::Get("key"); break;
    case 2: (void)Localization::Get("key", {arg(1)}); break;
    case 3: (void)Localization::Get("key", {arg(1), arg(2)}); break;
    case 4: (void)Localization::Get("key", {arg(1), arg(2), arg(3)}); break;
    case 5: (void)Localization::Get("key", {arg(1), arg(2), arg(3), arg(4)}); break;
    default: (void)Localization::Get("key", {arg(1), arg(2), arg(3), arg(4), arg(5), arg(6)}); break;
    }
    Localization::ResetForTests();
    return 0;
}
