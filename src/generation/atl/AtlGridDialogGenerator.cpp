#include "generation/atl/AtlGridDialogGenerator.h"

void CAtlGridDialogGenerator::Generate()
{
}
