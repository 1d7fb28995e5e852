#include "generation/atl/AtlClassGenerator.h"

void CAtlClassGenerator::Generate()
{
}
