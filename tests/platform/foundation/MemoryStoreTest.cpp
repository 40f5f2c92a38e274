/*
 * Checks that a MemoryStore gives ints, floats and text back under their keys, returns the
 * caller's fallback when a key is missing or holds another kind, and forgets keys after remove and
 * removeAll.
 */
#include "platform/foundation/store/MemoryStore.h"

#include <gtest/gtest.h>

namespace tt::platform {
namespace {

TEST(MemoryStore, ReadsBackEachKindAndFallsBackOnAnotherKind) {
    MemoryStore store;
    store.setInt("coins", 120);
    store.setFloat("volume", 0.5f);
    store.setText("language", "English");

    EXPECT_EQ(store.getInt("coins"), 120);
    EXPECT_FLOAT_EQ(store.getFloat("volume"), 0.5f);
    EXPECT_EQ(store.getText("language"), "English");
    EXPECT_EQ(store.getInt("language", -1), -1);
    EXPECT_EQ(store.getText("missing", "fallback"), "fallback");

    store.remove("coins");
    EXPECT_FALSE(store.has("coins"));
    store.removeAll();
    EXPECT_FALSE(store.has("volume"));
}

}  // namespace
}  // namespace tt::platform
