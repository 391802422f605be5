/*
 * Checks how game objects and components are found and how references to them behave after
 * destruction. The lookups run on small hand-built trees in which some objects are inactive,
 * because most searches skip those unless told otherwise. The widget types give the searches a
 * base class to match through, and the interface types do the same for weak references to
 * something that is not itself a scene object type.
 */
#include "SceneTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::WeakRef;

struct Widget : Component {};
struct Button : Widget {
    explicit Button(int id_) : id(id_) {}
    int id;
};
struct Label : Widget {};
// An interface a component implements, as a lower layer sees a higher one's component.
struct IPressable {
    virtual ~IPressable() = default;
    virtual int Press() = 0;
};
// The interface is a second base beside Component, so a pointer to it does not by itself say which
// scene object it belongs to.
struct Key : Component, IPressable {
    int Press() override { return 1; }
};
// Implements the interface without being a component, so there is no scene object whose end a weak
// reference could notice.
struct LooseKey : IPressable {
    int Press() override { return 2; }
};

class GameObjectTest : public enginetest::RuntimeTest {};

TEST_F(GameObjectTest, ComponentLookupsOnTheObjectItsChildrenAndParents)
{
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject& panel = GameObject::Create("Panel", &canvas);
    GameObject& hidden = GameObject::Create("Hidden", &panel);
    hidden.SetActive(false);
    auto& first = panel.AddComponent<Button>(1);
    auto& second = panel.AddComponent<Button>(2);
    auto& label = panel.AddComponent<Label>();
    auto& hiddenButton = hidden.AddComponent<Button>(3);

    EXPECT_EQ(panel.GetComponent<Button>(), &first);
    // Asking for a base type matches derived components too, and the first one added wins. All
    // three components of the panel therefore count as widgets two lines further down.
    EXPECT_EQ(panel.GetComponent<Widget>(), &first);
    EXPECT_EQ(panel.GetComponents<Button>(), (std::vector<Button*>{&first, &second}));
    EXPECT_EQ(panel.GetComponents<Widget>().size(), 3u);
    EXPECT_EQ(first.GetComponent<Label>(), &label);
    EXPECT_EQ(canvas.GetComponent<Button>(), nullptr);

    // The canvas has no button of its own, so the search goes down to the panel. The button under
    // the inactive object is left out until the call passes true.
    EXPECT_EQ(canvas.GetComponentInChildren<Button>(), &first);
    EXPECT_EQ(canvas.GetComponentsInChildren<Button>(), (std::vector<Button*>{&first, &second}));
    EXPECT_EQ(canvas.GetComponentsInChildren<Button>(true), (std::vector<Button*>{&first, &second, &hiddenButton}));
    EXPECT_EQ(hidden.GetComponentInChildren<Button>(), nullptr);
    // The search starts with the object itself, not with its children, and true lets it look at an
    // inactive start.
    EXPECT_EQ(hidden.GetComponentInChildren<Button>(true), &hiddenButton);

    EXPECT_EQ(hiddenButton.GetComponentInParent<Label>(), &label);
    // Without the flag the inactive start is passed over and the panel's first button is found;
    // with it the object's own button comes first.
    EXPECT_EQ(hidden.GetComponentInParent<Button>(), &first) << "an inactive object is skipped";
    EXPECT_EQ(hidden.GetComponentInParent<Button>(true), &hiddenButton);
}

TEST_F(GameObjectTest, FindByNamePathAndTagSeesActiveObjectsOnly)
{
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject& panel = GameObject::Create("Panel", &canvas);
    GameObject& name = GameObject::Create("Name", &panel);
    GameObject& off = GameObject::Create("Off", &canvas);
    off.SetActive(false);
    // Active in itself but under an inactive parent, so the searches below must treat it as
    // inactive, although it shares its name and tag with others.
    GameObject& under = GameObject::Create("Name", &off);
    name.SetTag("Player");
    under.SetTag("Player");
    GameObject& other = GameObject::Create("Other");
    other.SetTag("Player");

    EXPECT_EQ(GameObject::Find("Canvas"), &canvas);
    EXPECT_EQ(GameObject::Find("Name"), &name);
    // A leading slash anchors the path at a root object. That is why "/Panel/Name" finds nothing
    // below: the panel is a child of the canvas.
    EXPECT_EQ(GameObject::Find("/Canvas/Panel/Name"), &name);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Name"), &name);
    EXPECT_EQ(GameObject::Find("/Canvas/Off/Name"), nullptr);
    EXPECT_EQ(GameObject::Find("/Panel/Name"), nullptr);
    EXPECT_EQ(GameObject::Find("Off"), nullptr);
    EXPECT_EQ(GameObject::Find("Missing"), nullptr);

    EXPECT_EQ(GameObject::FindWithTag("Player"), &name);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{&name, &other}));
    // Objects given no tag answer to "Untagged", and the first of them here is the canvas.
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), &canvas);

    auto& offButton = under.AddComponent<Button>(1);
    auto& onButton = other.AddComponent<Button>(2);
    EXPECT_EQ(Object::FindObjectOfType<Button>(), &onButton);
    EXPECT_EQ(Object::FindObjectsOfType<Button>(), (std::vector<Button*>{&onButton}));
    // Activating the parent is enough to make the button below it visible to the search again.
    off.SetActive(true);
    EXPECT_EQ(Object::FindObjectsOfType<Button>(), (std::vector<Button*>{&offButton, &onButton}));
}

TEST_F(GameObjectTest, LayerIsBounded)
{
    GameObject& object = GameObject::Create();
    EXPECT_EQ(object.Name(), "GameObject");
    object.SetLayer(31);
    EXPECT_EQ(object.Layer(), 31);
    EXPECT_THROW(object.SetLayer(32), std::out_of_range);
    EXPECT_THROW(object.SetLayer(-1), std::out_of_range);
    // A refused number leaves the earlier layer in place.
    EXPECT_EQ(object.Layer(), 31);
}

TEST_F(GameObjectTest, WeakRefsReadEmptyOnceTheTargetIsGone)
{
    GameObject& object = GameObject::Create("A");
    auto& button = object.AddComponent<Button>(7);
    WeakRef<GameObject> objectRef = object;
    WeakRef<Button> buttonRef = button;
    // A reference converts to one of a base type and goes on following the same component.
    WeakRef<Component> asBase = buttonRef;
    WeakRef<Button> empty;

    EXPECT_TRUE(objectRef);
    EXPECT_EQ(buttonRef->id, 7);
    EXPECT_EQ(asBase.Get(), &button);
    EXPECT_EQ(empty, nullptr);
    EXPECT_EQ(buttonRef, &button);

    // Destroying the object takes its components with it, so the references to the button go empty
    // as well, though only the object was named.
    Object::DestroyImmediate(object);
    EXPECT_EQ(objectRef, nullptr);
    EXPECT_EQ(buttonRef.Get(), nullptr);
    EXPECT_FALSE(asBase);
    // A reference whose target is gone equals one that was never set.
    EXPECT_EQ(buttonRef, empty);
}

TEST_F(GameObjectTest, WeakRefsToAnInterfaceFollowTheComponentBehindIt)
{
    GameObject& object = GameObject::Create("A");
    Key& key = object.AddComponent<Key>();
    // Made from the bare interface pointer; the reference has to find the component behind it to
    // learn when that is destroyed.
    WeakRef<IPressable> pressable = static_cast<IPressable*>(&key);
    LooseKey loose;
    WeakRef<IPressable> notInAScene = &loose;

    ASSERT_TRUE(pressable);
    EXPECT_EQ(pressable->Press(), 1);
    // The loose key is still alive here. The reference is empty because its target's lifetime
    // cannot be followed, not because the target is gone.
    EXPECT_FALSE(notInAScene) << "only scene objects can be followed";

    Object::DestroyImmediate(object);
    EXPECT_EQ(pressable.Get(), nullptr);
}

TEST_F(GameObjectTest, ComponentsComeOnlyFromAddComponent)
{
    // The constructor itself throws, so a component cannot come into being without an object to
    // belong to.
    EXPECT_THROW(Label(), std::logic_error);
}

} // namespace
