/*
 * Checks the scene, geometry and sequence helpers of Extensions. The scene tests run inside the
 * engine runtime and share two builders: Template makes a prefab whose root sits at local x 1, and
 * Parent makes a panel at world x 10. An instance's world x therefore tells which placement was
 * used: 1 if it kept its world position, 11 if it kept its local one. The TakeLast tests need no
 * scene and use plain TEST.
 */
#include "core/Extensions.h"

#include <gtest/gtest.h>

#include <deque>
#include <list>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Plane;
using engine::Prefab;
using engine::Ray;
using engine::Vector3;
using vorlApp::ArgumentException;
using vorlApp::ArgumentNullException;
using vorlApp::core::Extensions;

// Its flag turns true in Awake, which lets a test tell a placed instance from a woken one.
struct Label : engine::Component {
    bool awoken = false;
    void Awake() override { awoken = true; }
};
// Template never adds this component, so asking for it must fail.
struct Missing : engine::Component {};

class ExtensionsTest : public enginetest::RuntimeTest {
protected:
    static Prefab Template(std::string name, bool layoutRect)
    {
        // The flag is captured by value because the builder outlives this call inside the returned
        // prefab.
        return Prefab(std::move(name), [layoutRect](GameObject& root) {
            if (layoutRect)
                root.AddComponent<engine::RectTransform>();
            root.AddComponent<Label>();
            root.GetTransform().SetLocalPosition({1, 0, 0});
        });
    }

    GameObject& Parent()
    {
        // The canvas stays at the origin, so the panel's local x of 10 is its world x too. Each
        // call adds one root object to the scene, the canvas.
        GameObject& parent = GameObject::Create("Panel", &GameObject::Create("Canvas"));
        parent.GetTransform().SetLocalPosition({10, 0, 0});
        return parent;
    }
};

TEST_F(ExtensionsTest, PlacementKeepsWorldPositionUnlessLayoutRectUnlessOverridden)
{
    struct Case {
        bool layoutRect;
        std::optional<bool> override;
        float worldX;
    };
    // Without an override the RectTransform decides: a plain root stays at world x 1, a layout
    // root lands at 10 + 1 = 11. With an override the root's kind no longer matters: true gives 1
    // and false gives 11.
    const Case cases[] = {
        {false, std::nullopt, 1}, {true, std::nullopt, 11}, {false, false, 11}, {true, true, 1}, {true, false, 11},
    };
    GameObject& parent = Parent();
    for (const Case& c : cases) {
        Label& label = Extensions::AddInstance<Label>(parent, Template("Row", c.layoutRect), c.override);
        EXPECT_EQ(label.GetGameObject().Parent(), &parent);
        EXPECT_FLOAT_EQ(label.GetTransform().Position().x, c.worldX) << c.layoutRect << " " << c.override.value_or(-1);
    }
    // The form without a component type follows the same default rule.
    EXPECT_FLOAT_EQ(Extensions::AddInstance(parent, Template("Row", false)).GetTransform().Position().x, 1);
    EXPECT_FLOAT_EQ(Extensions::AddInstance(parent, Template("Row", true)).GetTransform().Position().x, 11);
    Label& viaComponent = Extensions::AddInstance<Label>(parent.GetTransform(), Template("Row", true));
    EXPECT_EQ(viaComponent.GetGameObject().Parent(), &parent);
}

TEST_F(ExtensionsTest, InstanceIsPlacedBeforeItWakes)
{
    GameObject& parent = Parent();
    // An inactive parent holds back Awake. If the instance woke before it was put under the panel,
    // the flag would already be true at the first check.
    parent.SetActive(false);
    Label& label = Extensions::AddInstance<Label>(parent, Template("Row", false));
    EXPECT_FALSE(label.awoken);
    parent.SetActive(true);
    EXPECT_TRUE(label.awoken);
}

TEST_F(ExtensionsTest, TemplateWithoutTheComponentIsRefusedAndLeavesNothing)
{
    GameObject& parent = Parent();
    try {
        (void)Extensions::AddInstance<Missing>(parent, Template("Row", false));
        FAIL() << "no error";
    } catch (const ArgumentException& e) {
        const std::string message = e.what();
        // The message has to name both the template and the component type.
        EXPECT_NE(message.find("Row"), std::string::npos) << message;
        EXPECT_NE(message.find("Missing"), std::string::npos) << message;
    }
    EXPECT_EQ(parent.ChildCount(), 0u);
    // The one root is the canvas from Parent(), so the refused instance was not left at the top of
    // the scene either.
    EXPECT_EQ(runtime.Scenes().GetActiveScene().RootCount(), 1u);
}

TEST_F(ExtensionsTest, PathsSetActiveAndChildren)
{
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject& panel = GameObject::Create("Panel", &canvas);
    GameObject& name = GameObject::Create("Name", &panel);
    GameObject& unnamed = GameObject::Create("", &panel);
    EXPECT_EQ(Extensions::GetPath(canvas), "/Canvas");
    EXPECT_EQ(Extensions::GetPath(name), "/Canvas/Panel/Name");
    // An empty name still gets its separator, hence the trailing slash.
    EXPECT_EQ(Extensions::GetPath(unnamed.GetTransform()), "/Canvas/Panel/");

    Extensions::SetActive(panel.GetTransform(), false);
    EXPECT_FALSE(panel.ActiveSelf());
    // The child's own flag was not touched; it is inactive through its parent.
    EXPECT_FALSE(name.ActiveInHierarchy());

    // Moving each child away while walking still visits every one of them.
    GameObject& other = GameObject::Create("Other");
    std::vector<GameObject*> seen;
    // SetParent takes the child out of the panel during the walk. Over a live child list, removing
    // the first would shift the second into its place and the walk would miss it.
    for (GameObject* child : Extensions::Children(panel)) {
        seen.push_back(child);
        child->GetTransform().SetParent(&other.GetTransform());
    }
    EXPECT_EQ(seen, (std::vector<GameObject*>{&name, &unnamed}));
    EXPECT_TRUE(Extensions::Children(panel).empty());
}

TEST_F(ExtensionsTest, IntersectionIgnoresTheHitFlag)
{
    const Plane ground(Vector3::UP, 0.0f);
    struct Case {
        Ray ray;
        Vector3 expected;
    };
    // In the second case y falls by 4 while x grows by 4, so x ends at 2 + 4 = 6. In the fourth
    // the ray climbs away from the plane, and going back 5 steps gives z = 3 - 5 = -2.
    const Case cases[] = {
        {Ray({0, 10, 0}, {0, -1, 0}), {0, 0, 0}},
        {Ray({2, 4, 0}, {1, -1, 0}), {6, 0, 0}},
        // The plane behind the origin: the point behind it.
        {Ray({0, 10, 0}, {0, 1, 0}), {0, 0, 0}},
        {Ray({0, 5, 3}, {0, 1, 1}), {0, 0, -2}},
        // Parallel: the origin itself.
        {Ray({1, 5, 2}, {1, 0, 0}), {1, 5, 2}},
    };
    for (const Case& c : cases) {
        Vector3 point = Extensions::GetIntersection(ground, c.ray);
        EXPECT_NEAR(point.x, c.expected.x, 1e-4);
        EXPECT_NEAR(point.y, c.expected.y, 1e-4);
        EXPECT_NEAR(point.z, c.expected.z, 1e-4);
    }
}

TEST(ExtensionsTakeLast, KeepsTheLastNInOrder)
{
    const std::vector<int> five{1, 2, 3, 4, 5};
    struct Case {
        std::vector<int> source;
        int n;
        std::deque<int> expected;
    };
    // An n above the size returns the whole source, and an empty source gives an empty result
    // rather than an error.
    const Case cases[] = {
        {five, 2, {4, 5}}, {five, 10, {1, 2, 3, 4, 5}}, {five, 5, {1, 2, 3, 4, 5}}, {five, 1, {5}}, {{}, 3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::TakeLast(c.source, c.n), c.expected) << c.n;

    // Any input range, through a pointer too.
    const std::list<std::string> names{"a", "b", "c"};
    // A list has no random access, so the helper cannot rely on indexing its source.
    EXPECT_EQ(Extensions::TakeLast(&names, 2), (std::deque<std::string>{"b", "c"}));
}

TEST(ExtensionsTakeLast, ArgumentErrors)
{
    const std::vector<int> five{1, 2, 3, 4, 5};
    const std::vector<int>* absent = nullptr;
    struct Case {
        const std::vector<int>* source;
        int n;
        std::string message;
        bool missing;
    };
    const Case cases[] = {
        {&five, 0, "N = 0 <= 0", false},
        {&five, -3, "N = -3 <= 0", false},
        {absent, 2, "source", true},
        // The missing source is reported first.
        {absent, 0, "source", true},
    };
    for (const Case& c : cases) {
        try {
            (void)Extensions::TakeLast(c.source, c.n);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ArgumentNullException& e) {
            // Handlers are tried in order, so the specific type stands ahead of the general one to
            // keep the two kinds of error apart.
            EXPECT_TRUE(c.missing);
            EXPECT_EQ(e.what(), c.message);
        } catch (const ArgumentException& e) {
            EXPECT_FALSE(c.missing);
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

} // namespace
