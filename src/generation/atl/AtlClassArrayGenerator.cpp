#include "generation/atl/AtlClassArrayGenerator.h"

void CAtlClassArrayGenerator::Generate()
{
}
