/*
 * Exercises making instances from a prefab, whose builder callback fills in a fresh root object.
 * The instance is built completely, then placed under its parent, and then woken if that parent is
 * active. The shared journal shows which hooks ran and when, so an empty journal proves that
 * nothing woke. A builder or placement callback that throws must leave neither objects nor hook
 * calls behind.
 */
#include "SceneTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Prefab;
using engine::Vector3;
using enginetest::Recorder;
using Journal = std::vector<std::string>;

// Finds its label child in Awake, so it needs the whole subtree built first.
struct Row : Component {
    // Stays null if Awake ran before the child existed, which is how the tests detect waking too
    // early.
    GameObject* label = nullptr;
    void Awake() override { label = GetTransform().Find("Label") ? &GetTransform().Find("Label")->GetGameObject() : nullptr; }
};

class PrefabTest : public enginetest::RuntimeTest {
protected:
    // Adds the child last, after Row, so waking components as they are added would leave the label
    // null. Both recorders write to the fixture's journal, which outlives the prefab.
    Prefab row{"Row", [this](GameObject& root) {
                   root.AddComponent<Row>();
                   root.AddComponent<Recorder>(journal);
                   root.GetTransform().SetLocalPosition({1, 0, 0});
                   GameObject::Create("Label", &root).AddComponent<Recorder>(journal);
               }};
};

TEST_F(PrefabTest, InstanceWakesOnlyOnceBuiltAndRemembersItsPrefab)
{
    GameObject& list = GameObject::Create("List");
    list.GetTransform().SetLocalPosition({10, 0, 0});

    GameObject& instance = Object::Instantiate(row, &list);
    EXPECT_EQ(instance.Name(), "Row");
    EXPECT_EQ(instance.Parent(), &list);
    ASSERT_NE(instance.GetComponent<Row>()->label, nullptr);
    // The parent wakes before its child, and each object gets Awake and OnEnable together. Start
    // is absent because no frame has run.
    EXPECT_EQ(journal, (Journal{"Row.Awake", "Row.OnEnable", "Label.Awake", "Label.OnEnable"}));
    ASSERT_NE(instance.SourcePrefab(), nullptr);
    EXPECT_TRUE(*instance.SourcePrefab() == row);
    EXPECT_EQ(list.SourcePrefab(), nullptr);
    EXPECT_EQ(instance.GetTransform().LocalPosition(), Vector3(1, 0, 0));

    // Passing true keeps the built position as a world position. The first instance kept (1, 0, 0)
    // as its local position, which puts it at x = 11 in the world.
    GameObject& kept = Object::Instantiate(row, &list, true);
    EXPECT_EQ(kept.GetTransform().Position(), Vector3(1, 0, 0));
    GameObject& root = Object::Instantiate(row);
    EXPECT_EQ(root.Parent(), nullptr);
    // Two rows now sit under the list with the same name; the path finds the first.
    EXPECT_EQ(GameObject::Find("/List/Row/Label"), &instance.GetChild(0));
}

TEST_F(PrefabTest, UnderAnInactiveParentNothingWakes)
{
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    Object::Instantiate(row, &hidden);
    EXPECT_TRUE(journal.empty());
    hidden.SetActive(true);
    // Awake and OnEnable for the row and for its label, held back until the parent became active.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(PrefabTest, FailingBuilderLeavesNothingBehind)
{
    // Throws with a component already attached, so there is a half-built object to discard.
    Prefab broken("Broken", [this](GameObject& root) {
        root.AddComponent<Recorder>(journal);
        throw std::runtime_error("no sprite");
    });
    EXPECT_THROW(Object::Instantiate(broken), std::runtime_error);
    // A default-constructed prefab is refused with a different exception type from a failing
    // builder.
    EXPECT_THROW(Object::Instantiate(Prefab()), std::invalid_argument);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(runtime.Scenes().GetActiveScene().RootCount(), 0u);
}

TEST_F(PrefabTest, PlacementChosenFromTheBuiltInstanceBeforeAnythingWakes)
{
    GameObject& list = GameObject::Create("List");
    list.GetTransform().SetLocalPosition({10, 0, 0});
    bool sawRow = false;
    // The callback sees the finished tree and answers whether to keep the world position: true
    // leaves x at 1, false gives 10 + 1 = 11.
    GameObject& kept = Object::InstantiateUnder(row, list, [&](const GameObject& root) {
        sawRow = root.GetComponent<Row>() != nullptr && root.ChildCount() == 1;
        EXPECT_TRUE(journal.empty());
        return true;
    });
    EXPECT_TRUE(sawRow);
    EXPECT_EQ(kept.Parent(), &list);
    EXPECT_EQ(kept.GetTransform().Position(), Vector3(1, 0, 0));
    EXPECT_EQ(Object::InstantiateUnder(row, list, [](const GameObject&) { return false; }).GetTransform().Position(),
              Vector3(11, 0, 0));

    journal.clear();
    EXPECT_THROW(Object::InstantiateUnder(row, list, [](const GameObject&) -> bool { throw std::runtime_error("no"); }),
                 std::runtime_error);
    EXPECT_TRUE(journal.empty());
    // The two earlier instances remain and the failed third is gone from both the list and the
    // scene root.
    EXPECT_EQ(list.ChildCount(), 2u);
    EXPECT_EQ(runtime.Scenes().GetActiveScene().RootCount(), 1u);
}

} // namespace
