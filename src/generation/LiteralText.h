// How a text from the model goes into a string literal of generated code, the
// same for every generator family.
#pragma once

#include "model/zqString.h"

// A copy fit for the inside of a string literal: each line feed and carriage
// return becomes \n, each double quote \", each single quote \', each
// backslash two backslashes; every other character is copied.
zqString EscapeCStringLiteral(const zqString& text);

// The same, for the inside of a printf-style pattern: every "%" is doubled
// as well, so that the text prints as itself.
zqString EscapeFormatLiteral(const zqString& text);
