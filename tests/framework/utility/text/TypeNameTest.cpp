/*
 * Checks how types are turned into readable names, in full and in short form, and what text stands
 * for an absent object.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/utility/text/TypeName.h"

namespace outer::inner {
// These live in a named namespace, not the unnamed one below, so the expected qualifiers are plain
// and predictable.
struct Widget {};
template <class T>
struct Box {};
}  // namespace outer::inner

namespace {

TEST(TypeNameTest, FullNamesKeepNamespacesAndShortNamesDropTheOuterOnes) {
  EXPECT_EQ(Utility::FullTypeName<int>(), "int");
  EXPECT_EQ(Utility::FullTypeName<outer::inner::Widget>(), "outer::inner::Widget");
  EXPECT_EQ(Utility::ShortTypeName(typeid(outer::inner::Widget)), "Widget");
  // Qualifiers inside template arguments stay.
  EXPECT_EQ(Utility::ShortTypeName(typeid(outer::inner::Box<outer::inner::Widget>)),
            "Box<outer::inner::Widget>");
}

TEST(TypeNameTest, AnAbsentObjectReadsNull) { EXPECT_EQ(Utility::ObjectText(nullptr), "null"); }

}  // namespace
