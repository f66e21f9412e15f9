#include "Failure.h"
#include "NumericField.h"

#include <gtest/gtest.h>

TEST(TextToValue, Plain) { EXPECT_EQ(calc::TextToValue("12.5"), 12.5); }
