// Helpers for snippet tests: compare UTF-16 texts through UTF-8 so failures print readably
// (GoogleTest shows std::string with \r and \n escaped and a line diff).
#pragma once

#include <gtest/gtest.h>

#include "snippets/text_utf.h"

#define EXPECT_TEXT_EQ(got, want) EXPECT_EQ(::tarnwick::ToUtf8(got), ::tarnwick::ToUtf8(want))
