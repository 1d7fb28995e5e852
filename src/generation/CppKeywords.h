// The reserved words of C++ and of the Visual C++ compilers the generated
// projects are built with. A name derived from the model (a lower-cased class
// name used as a parameter, say) that hits one must be spelled otherwise.
#pragma once

#include "model/zqString.h"

bool IsCppKeyword(const zqString& name);
