#pragma once

#include <optional>
#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "engine/platform/Time.h"

namespace vorlApp::core::actions {

// The newest news item. Title and text may be missing, which is not the same as empty.
struct News {
    std::optional<std::string> title;
    // HTML text.
    std::optional<std::string> message;
    std::optional<engine::DateTime> dt;

    // Nothing at all was sent: no title, no text, no time.
    bool IsEmpty() const { return !title && !message && !dt; }
};

struct GetNewsResult : DefaultResult {
    News news;
};

void from_json(const engine::Json& json, News& news);
void from_json(const engine::Json& json, GetNewsResult& result);

// "getNews" (GET), no fields.
class GetNews final : public AbstractUpdate<GetNewsResult> {
public:
    using News = actions::News;
    using Result = GetNewsResult;

    GetNews() : AbstractUpdate<GetNewsResult>("getNews", HttpMethod::Get) {}
};

} // namespace vorlApp::core::actions
