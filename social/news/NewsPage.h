#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/actions/GetNews.h"
#include "engine/net/IWebDownloader.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace vorlApp::social {

// The news window "news": the server's one current entry, its HTML turned into a column of text
// blocks and pictures. The column is built again only for an entry of another date; reopening the
// page on the same entry keeps it, downloaded pictures included.
class NewsPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "news";

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> _txtDate;
    engine::WeakRef<engine::Text> _textHeadline;
    engine::WeakRef<engine::GameObject> loadingHint;
    engine::WeakRef<engine::GameObject> newsDisplay;
    engine::WeakRef<engine::GameObject> noNewsHint;
    engine::WeakRef<engine::GameObject> contentContainer;
    engine::Prefab textElement;
    engine::Prefab imageElement;

    std::string GetTitle() const override;
    void OnNews(const core::actions::GetNews::News& news);
    void UpdateData(const core::actions::GetNews::News& news);
    void Clear();

protected:
    void OnEnable() override;

private:
    void CreateNews(const std::string& html);

    // The date of the entry the column shows; none before the first and for an entry without one.
    std::optional<engine::DateTime> _lastParse;
    std::shared_ptr<engine::IWebDownloader> _downloads;
};

} // namespace vorlApp::social
