// The reserved words of the IDL compiler that turns the generated
// ProjectConfigAtl.idl into the type library. A name the IDL declares (a
// coclass, an interface, a property, an enumeration type) may not be one:
// the IDL would not compile. The compiler tells them apart by letter case,
// as it does every identifier.
#pragma once

#include "model/zqString.h"

bool IsIdlKeyword(const zqString& name);
