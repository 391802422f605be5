#include "core/GOPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "engine/scene/SceneTestSupport.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Prefab;
using vorlApp::ArgumentNullException;
using vorlApp::InvalidOperationException;
using vorlApp::core::GOPool;

struct RowItem : engine::Component {};

class GOPoolTest : public enginetest::RuntimeTest {
protected:
    // One redraw showing `rows` rows; returns them in order.
    std::vector<RowItem*> Pass(int rows)
    {
        std::vector<RowItem*> shown;
        pool.Mark();
        for (int i = 0; i < rows; ++i)
            shown.push_back(&pool.AddTo(container));
        pool.Trim();
        return shown;
    }

    int built = 0;
    GameObject& container = GameObject::Create("List");
    GOPool<RowItem> pool = GOPool<RowItem>::Create(Prefab("Row", [this](GameObject& root) {
        ++built;
        root.AddComponent<RowItem>();
    }));
};

TEST_F(GOPoolTest, ShorterPassHidesTheRestAndALongerOneReusesThem)
{
    std::vector<RowItem*> eight = Pass(8);
    EXPECT_EQ(built, 8);
    ASSERT_EQ(container.ChildCount(), 8u);

    std::vector<RowItem*> five = Pass(5);
    EXPECT_EQ(built, 8);
    EXPECT_EQ(pool.Count(), 5);
    EXPECT_EQ(five, std::vector<RowItem*>(eight.begin(), eight.begin() + 5));
    EXPECT_EQ(container.ChildCount(), 5u);
    for (int i = 5; i < 8; ++i) {
        EXPECT_EQ(eight[i]->GetGameObject().Parent(), nullptr) << i;
        EXPECT_FALSE(eight[i]->GetGameObject().ActiveSelf()) << i;
    }

    EXPECT_EQ(Pass(8), eight);
    EXPECT_EQ(built, 8);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(&container.GetChild(i), &eight[i]->GetGameObject()) << i;
        EXPECT_TRUE(eight[i]->GetGameObject().ActiveInHierarchy()) << i;
    }

    // More than ever before: exactly the missing ones are made.
    std::vector<RowItem*> eleven = Pass(11);
    EXPECT_EQ(built, 11);
    EXPECT_EQ(std::vector<RowItem*>(eleven.begin(), eleven.begin() + 8), eight);
}

TEST_F(GOPoolTest, PassWithoutRowsHidesEverything)
{
    std::vector<RowItem*> three = Pass(3);
    Pass(0);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(container.ChildCount(), 0u);
    for (RowItem* row : three)
        EXPECT_FALSE(row->GetGameObject().ActiveSelf());
}

TEST_F(GOPoolTest, EnumerationSeesTheRowsGivenOutSoFar)
{
    Pass(5);
    pool.Mark();
    RowItem& first = pool.AddTo(container);
    RowItem& second = pool.AddTo(container.GetTransform());
    std::vector<RowItem*> seen;
    for (RowItem& row : pool) {
        seen.push_back(&row);
        // Rows given out while enumerating are not visited.
        if (seen.size() == 1)
            (void)pool.AddTo(container);
    }
    EXPECT_EQ(seen, (std::vector<RowItem*>{&first, &second}));
    EXPECT_EQ(pool.Count(), 3);
    pool.Trim();
}

TEST_F(GOPoolTest, ReusedRowMovesToTheEndOfItsNewContainer)
{
    GameObject& other = GameObject::Create("Other");
    GameObject::Create("Header", &other);
    other.GetTransform().SetLocalPosition({5, 0, 0});
    std::vector<RowItem*> rows = Pass(2);

    pool.Mark();
    EXPECT_EQ(&pool.AddTo(container), rows[0]);
    EXPECT_EQ(&pool.AddTo(other), rows[1]);
    pool.Trim();
    EXPECT_EQ(&other.GetChild(1), &rows[1]->GetGameObject());
    // Reused rows keep their world position.
    EXPECT_FLOAT_EQ(rows[1]->GetTransform().Position().x, 0);
}

TEST_F(GOPoolTest, RowDestroyedElsewhereIsReplaced)
{
    std::vector<RowItem*> rows = Pass(3);
    engine::Object::Destroy(rows[1]->GetGameObject());
    Frames(1);
    std::size_t count = 0;
    for (RowItem& row : pool) {
        EXPECT_NE(&row, rows[1]);
        ++count;
    }
    EXPECT_EQ(count, 2u);

    std::vector<RowItem*> again = Pass(3);
    EXPECT_EQ(built, 4);
    EXPECT_EQ(again[0], rows[0]);
    EXPECT_EQ(again[2], rows[2]);
    EXPECT_EQ(container.ChildCount(), 3u);
}

TEST_F(GOPoolTest, MisuseIsReported)
{
    try {
        pool.Trim();
        FAIL() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Trim() w/o Mark()");
    }

    // A second Mark replaces the open pass: a row the pass before it used and it did not is never
    // trimmed and stays shown.
    std::vector<RowItem*> rows = Pass(3);
    pool.Mark();
    pool.AddTo(container);
    pool.AddTo(container);
    pool.Mark();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Mark() w/o Trim()"));
    pool.AddTo(container);
    pool.Trim();
    EXPECT_FALSE(rows[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(rows[2]->GetGameObject().ActiveInHierarchy());

    EXPECT_THROW(GOPool<RowItem>::Create(Prefab()), ArgumentNullException);
}

} // namespace
