// stdafx.cpp : builds the precompiled header of the configuration server
//

#include "stdafx.h"
