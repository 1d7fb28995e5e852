#include "generation/atl/AtlTreeNodeInfoGenerator.h"

void CAtlTreeNodeInfoGenerator::Generate()
{
}
