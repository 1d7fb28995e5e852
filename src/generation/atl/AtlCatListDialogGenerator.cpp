#include "generation/atl/AtlCatListDialogGenerator.h"

void CAtlCatListDialogGenerator::Generate()
{
}
