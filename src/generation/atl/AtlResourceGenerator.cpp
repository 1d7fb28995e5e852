#include "generation/atl/AtlResourceGenerator.h"

void CAtlResourceGenerator::Generate()
{
}
