// stdafx.cpp : builds the precompiled header of the configuration library
//

#include "stdafx.h"
