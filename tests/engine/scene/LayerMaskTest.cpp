/*
 * Checks the table of layer names and the bit masks made from it. The names are static state, so
 * the fixture resets them after each test.
 */
#include "engine/scene/LayerMask.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::LayerMask;

struct LayerNames : ::testing::Test {
    ~LayerNames() override { LayerMask::ResetNames(); }
};

TEST_F(LayerNames, NamesMapToLayersAndAMissingNameToNoBitAtAll)
{
    LayerMask::SetLayerName(8, "ignoreDuringVisit");
    EXPECT_EQ(LayerMask::NameToLayer("ignoreDuringVisit"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "ignoreDuringVisit");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    // Layer 8 gives 256 and layer 5 gives 32, so the mask is 288.
    EXPECT_EQ(LayerMask::GetMask({"ignoreDuringVisit", "UI"}), (1u << 8) | (1u << 5));

    EXPECT_EQ(LayerMask::NameToLayer("nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
    EXPECT_EQ(LayerMask::GetMask("nowhere"), 0u);
    EXPECT_EQ(LayerMask::GetMask({"nowhere", "UI"}), 1u << 5);
    // -1 is handled apart from the wrap-around checked next: taken modulo 32 it would select layer
    // 31, and a misspelt name would hit a real layer.
    EXPECT_EQ(LayerMask::Bit(LayerMask::NameToLayer("nowhere")), 0u);
    EXPECT_EQ(LayerMask::Bit(33), 1u << 1) << "layer numbers are taken modulo 32";

    // An empty name takes the old one away, and the layer can no longer be found by it.
    LayerMask::SetLayerName(8, "");
    EXPECT_EQ(LayerMask::GetMask("ignoreDuringVisit"), 0u);
    EXPECT_THROW(LayerMask::SetLayerName(32, "x"), std::out_of_range);
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

} // namespace
