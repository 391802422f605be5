/*
 * Reads the news answer into one news item, not a list. Its three values are optionals that start
 * as none, and News::IsEmpty() is true only while none of them is set.
 */
#include "core/actions/GetNews.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, News& news)
{
    engine::ReadMember(json, "title", news.title);
    engine::ReadMember(json, "message", news.message);
    engine::ReadMember(json, "dt", news.dt);
}

void from_json(const engine::Json& json, GetNewsResult& result)
{
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "news", result.news);
    LogLeftOutValues("getNews", issues);
}

} // namespace vorlApp::core::actions
