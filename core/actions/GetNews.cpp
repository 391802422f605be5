#include "core/actions/GetNews.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/Iso8601.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, News& news)
{
    news.title = engine::ReadOptional<std::string>(json, "title");
    news.message = engine::ReadOptional<std::string>(json, "message");
    news.dt = engine::ReadOptional<engine::DateTime>(json, "dt");
}

void from_json(const engine::Json& json, GetNewsResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecord(json, "news", result.news);
}

} // namespace vorlApp::core::actions
