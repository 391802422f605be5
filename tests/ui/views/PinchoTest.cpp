/*
 * Feeds scripted pointer events to a Pincho and compares the drag and pinch calls that its handler
 * receives. One finger gives a drag and two give a pinch; going from one to the other ends the
 * running gesture before the next begins. The handler writes each call with its pointer ids to a
 * journal, so order and finger roles are checked together.
 */
#include "ui/views/Pincho.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/SceneTestSupport.h"
#include "ui/views/PinchEventData.h"

namespace {

using engine::PointerEventData;

// Writes a call as its name and pointer ids, "drag 0" or "pinch 0,1". In a pinch the first
// finger's id comes first, which shows who holds which role.
class GestureJournal final : public engine::Component, public scene::IPinchAndDragHandler {
public:
    explicit GestureJournal(std::vector<std::string>& journal) : _journal(journal) {}

    void OnBeginPinch(scene::PinchEventData& e) override { Pinch("beginPinch", e); }
    void OnPinch(scene::PinchEventData& e) override { Pinch("pinch", e); }
    void OnEndPinch(scene::PinchEventData& e) override { Pinch("endPinch", e); }
    void OnBeginDrag(PointerEventData& e) override { Drag("beginDrag", e); }
    void OnDrag(PointerEventData& e) override { Drag("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Drag("endDrag", e); }

private:
    void Pinch(const char* what, const scene::PinchEventData& e)
    {
        _journal.push_back(std::string(what) + " " + std::to_string(e.First().pointerId) + "," +
                           std::to_string(e.Second().pointerId));
    }
    void Drag(const char* what, const PointerEventData& e)
    {
        _journal.push_back(std::string(what) + " " + std::to_string(e.pointerId));
    }

    std::vector<std::string>& _journal;
};

class PinchoTest : public enginetest::RuntimeTest {
protected:
    // Plays a script of "B1" (pointer 1 goes down and starts dragging), "D1" (it moves), "E1" (it
    // is lifted) and "L1" (it loses its drag receiver without an end-drag); returns the handler's
    // calls.
    std::vector<std::string> Play(const std::string& script)
    {
        // The journal belongs to the fixture and is shared by the scripts a test plays. The
        // surface and its Pincho are made anew, so no finger stays down from the script before.
        journal.clear();
        auto& surface = engine::GameObject::Create("Surface");
        // The handler is created as the argument, so it exists before the Pincho that is given it.
        auto& pincho = surface.AddComponent<scene::Pincho>(&surface.AddComponent<GestureJournal>(journal));
        std::map<int, std::shared_ptr<PointerEventData>> pointers;
        std::istringstream steps(script);
        std::string step;
        while (steps >> step) {
            const int id = std::stoi(step.substr(1));
            // One event object per finger, reused for its later steps. That is how a receiver
            // cleared by "L" is seen by the Pincho in a later event.
            auto& pointer = pointers[id];
            if (!pointer) {
                pointer = std::make_shared<PointerEventData>();
                pointer->pointerId = id;
                pointer->pointerDrag = &surface;
            }
            switch (step[0]) {
            case 'B': pincho.OnBeginDrag(*pointer); break;
            case 'D': pincho.OnDrag(*pointer); break;
            case 'E': pincho.OnEndDrag(*pointer); break;
            // Nothing is called here; the loss can show its effect only when the next event
            // arrives.
            case 'L': pointer->pointerDrag.Reset(); break;
            default: ADD_FAILURE() << step;
            }
        }
        return journal;
    }
};

TEST_F(PinchoTest, FingersBecomeDragsAndPinches)
{
    using Calls = std::vector<std::string>;
    // In "B0 B1 E0 D1 B2 E1", B1 ends drag 0 and begins pinch 0,1. E0 ends that pinch and begins
    // drag 1, so finger 1 now comes first and B2 begins pinch 1,2. In "B0 B1 L0 D1" the move is
    // still reported as a pinch; then the pinch ends and finger 1 goes on with a drag. In the last
    // case D0 ends the drag in the same way, so B1 finds no finger left and starts a drag, not a
    // pinch.
    const struct {
        const char* name;
        const char* script;
        Calls calls;
    } cases[] = {
        {"one finger", "B0 D0 E0", {"beginDrag 0", "drag 0", "endDrag 0"}},
        {"a second finger ends the drag and begins a pinch",
         "B0 D0 B1 D1 D0",
         {"beginDrag 0", "drag 0", "endDrag 0", "beginPinch 0,1", "pinch 0,1", "pinch 0,1"}},
        {"lifting the first finger hands the drag to the second, which becomes the first",
         "B0 B1 E0 D1 B2 E1",
         {"beginDrag 0", "endDrag 0", "beginPinch 0,1", "endPinch 0,1", "beginDrag 1", "drag 1", "endDrag 1",
          "beginPinch 1,2", "endPinch 1,2", "beginDrag 2"}},
        {"lifting the second finger goes on with the first", "B0 B1 E1 D0",
         {"beginDrag 0", "endDrag 0", "beginPinch 0,1", "endPinch 0,1", "beginDrag 0", "drag 0"}},
        {"a third finger during a pinch changes nothing", "B0 B1 B2 D2 E2 D1",
         {"beginDrag 0", "endDrag 0", "beginPinch 0,1", "pinch 0,1"}},
        {"a finger that lost its receiver ends the pinch at the next move", "B0 B1 L0 D1",
         {"beginDrag 0", "endDrag 0", "beginPinch 0,1", "pinch 0,1", "endPinch 0,1", "beginDrag 1"}},
        {"a dragging finger that lost its receiver ends its drag", "B0 L0 D0 B1",
         {"beginDrag 0", "drag 0", "endDrag 0", "beginDrag 1"}},
    };
    // The name is printed on a mismatch, since the cases share this one check.
    for (const auto& c : cases)
        EXPECT_EQ(Play(c.script), c.calls) << c.name;
}

TEST_F(PinchoTest, AHandlerWithoutTheGesturesIsRefused)
{
    auto& object = engine::GameObject::Create("Plain");
    // A transform is a component but doesn't implement the gesture interface, so it is treated as
    // if no handler had been given.
    object.AddComponent<scene::Pincho>(&object.GetTransform());
    EXPECT_TRUE(log.Contains("pinchAndDragHandler is null"));
}

} // namespace
