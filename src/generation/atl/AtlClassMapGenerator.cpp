#include "generation/atl/AtlClassMapGenerator.h"

void CAtlClassMapGenerator::Generate()
{
}
