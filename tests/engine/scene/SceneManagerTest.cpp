/*
 * Checks how scenes are registered, loaded and swapped. A scene is a name with a builder callback,
 * and a load request takes effect at the end of a frame, or over two frames when asynchronous. The
 * swap destroys the old scene's objects and then wakes the new ones, while objects marked to
 * persist live in a scene of their own and survive it. Unknown names are refused at once, but a
 * builder that fails is logged and its scene still becomes active.
 */
#include "SceneTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Object;
using engine::Scene;
using enginetest::Recorder;
using Journal = std::vector<std::string>;

class SceneManagerTest : public enginetest::RuntimeTest {
protected:
    // Registering stores the builder without running it, so the journal is empty when a test
    // begins.
    SceneManagerTest()
    {
        runtime.Scenes().Register("LoadingScreen", [this](Scene&) {
            GameObject::Create("Loading").AddComponent<Recorder>(journal);
        });
        runtime.Scenes().Register("Game", [this](Scene&) {
            GameObject& root = GameObject::Create("GameController");
            root.AddComponent<Recorder>(journal);
            GameObject::Create("View", &root).AddComponent<Recorder>(journal);
        });
    }

};

TEST_F(SceneManagerTest, LoadTakesEffectAtTheEndOfTheFrameAndKeepsPersistentObjects)
{
    runtime.Scenes().LoadScene("LoadingScreen");
    // The request alone changes nothing: the unnamed starting scene stays active until the frame
    // ends.
    EXPECT_EQ(runtime.Scenes().GetActiveScene().Name(), "");
    Frames(1);
    EXPECT_EQ(runtime.Scenes().GetActiveScene().Name(), "LoadingScreen");
    EXPECT_EQ(journal, (Journal{"Loading.Awake", "Loading.OnEnable"}));

    // Created in the loading scene and then moved out of it, which is what saves it from the next
    // load.
    GameObject& app = GameObject::Create("App");
    app.AddComponent<Recorder>(journal);
    Object::DontDestroyOnLoad(app);
    journal.clear();

    runtime.Scenes().LoadScene("Game");
    Frames(1);
    // The old scene gets its whole frame before the swap. The new objects wake after the old are
    // destroyed, and their Start waits for the next frame. App has no OnDisable because it is not
    // touched.
    EXPECT_EQ(journal, (Journal{"Loading.Start", "App.Start", "Loading.Update", "App.Update", "Loading.LateUpdate",
                                "App.LateUpdate", "Loading.OnDisable", "Loading.OnDestroy", "GameController.Awake",
                                "GameController.OnEnable", "View.Awake", "View.OnEnable"}));
    EXPECT_EQ(runtime.Scenes().GetActiveScene().Name(), "Game");
    EXPECT_EQ(GameObject::Find("Loading"), nullptr);
    EXPECT_EQ(GameObject::Find("App"), &app);
    EXPECT_EQ(&app.GetScene(), &runtime.Scenes().PersistentScene());
    EXPECT_EQ(GameObject::Find("/GameController/View")->GetScene().Name(), "Game");
}

TEST_F(SceneManagerTest, AsyncLoadAdvancesOverFrames)
{
    // The first frame builds the scene and the second activates it, so progress passes through a
    // value between 0 and 1.
    auto operation = runtime.Scenes().LoadSceneAsync("Game");
    EXPECT_EQ(operation->Progress(), 0.0f);
    Frames(1);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_GT(operation->Progress(), 0.0f);
    EXPECT_LT(operation->Progress(), 1.0f);
    EXPECT_TRUE(journal.empty()) << "built but not yet active";
    // Objects of a scene that is built but not active cannot be found by name.
    EXPECT_EQ(GameObject::Find("GameController"), nullptr);
    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(runtime.Scenes().GetActiveScene().Name(), "Game");
    // Awake and OnEnable for each of the two objects.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(SceneManagerTest, BadRequestsAreRefusedOrContained)
{
    // Thrown by the call itself, so the mistake shows up where it was made and not at the end of
    // the frame.
    EXPECT_THROW(runtime.Scenes().LoadScene("Missing"), std::invalid_argument);
    EXPECT_THROW(runtime.Scenes().LoadSceneAsync("Missing"), std::invalid_argument);

    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent);
    // Refused with a log entry and no exception; the child stays where it was.
    Object::DontDestroyOnLoad(child);
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_TRUE(log.Contains("DontDestroyOnLoad works on root objects only; /Parent/Child has a parent"));

    // Fails after creating one object, to show what becomes of a partly built scene.
    runtime.Scenes().Register("Broken", [](Scene&) {
        GameObject::Create("Partial");
        throw std::runtime_error("missing texture");
    });
    runtime.Scenes().LoadScene("Broken");
    Frames(1);
    EXPECT_TRUE(log.Contains("building scene \"Broken\": missing texture"));
    EXPECT_EQ(runtime.Scenes().GetActiveScene().Name(), "Broken");
    // Unlike a failed prefab, a failed scene keeps what it had built, and the old scene is still
    // unloaded.
    EXPECT_NE(GameObject::Find("Partial"), nullptr);
    EXPECT_EQ(GameObject::Find("Parent"), nullptr);
}

} // namespace
