/*
 * Checks that model text is escaped for C string literals, and for format patterns, which also
 * double percent signs.
 */
#include "generation/LiteralText.h"

#include <gtest/gtest.h>

TEST(LiteralText, ModelTextInLiteralsAndFormatPatterns)
{
    EXPECT_EQ(EscapeCStringLiteral(L"a\"b\\c'd\r\n%").str(), L"a\\\"b\\\\c\\'d\\n\\n%");
    EXPECT_EQ(EscapeFormatLiteral(L"100% \"of\" %d").str(), L"100%% \\\"of\\\" %%d");
    EXPECT_EQ(EscapeFormatLiteral(L"Plain").str(), L"Plain");
}
