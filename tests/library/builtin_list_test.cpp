/*
 * Checks that the built-in resistor list is not empty.
 */
#include <gtest/gtest.h>

#include "library/builtin_list.h"

TEST(BuiltinList, Placeholder) { EXPECT_FALSE(zarvell::BuiltinResistorList().empty()); }
