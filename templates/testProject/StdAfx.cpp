// stdafx.cpp : builds the precompiled header of the test application
//

#include "stdafx.h"
