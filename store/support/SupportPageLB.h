#pragma once

#include <array>
#include <string>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/windows/Page.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace engine

namespace scene::ui {
class ListBox;
}

namespace vorlApp::store {

// The page "support": a ticket to the operator with the player's address, a message and a subject
// from a fixed list of categories, each named "category_subcategory" (a heading stands for its
// group's last entry).
class SupportPageLB final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "support";

    struct Category {
        const char* id;
        const char* text;
        enum class Look { Plain, Upper, Indented } look = Look::Plain;
    };
    static const std::array<Category, 18> CATEGORIES;

    engine::WeakRef<engine::Text> textUsername;
    engine::WeakRef<engine::Text> textUserID;
    engine::WeakRef<engine::InputField> inputMail;
    engine::WeakRef<engine::GameObject> mailErrorFrame;
    engine::WeakRef<engine::InputField> inputMessage;
    engine::WeakRef<engine::Text> textCategorySelected;
    engine::WeakRef<scene::ui::ListBox> ddlCategories;
    engine::WeakRef<engine::Button> btnSend;

    std::string GetTitle() const override;
    void OnMailChanged();
    void OnSendClick();
    bool RequestRunning() const { return _requestRunning; }
    // The texts of the list as the text table gives them now.
    static std::string CategoryText(const Category& category);

protected:
    // The list box takes its options over in its own Start: the categories go in in the first
    // frame after.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUserChanged();
    void FillCategories();

    bool _requestRunning = false;
    bool _filled = false;
    models::ChangeSubscription _userChanged;
};

} // namespace vorlApp::store
