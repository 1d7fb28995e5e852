#include "generation/atl/AtlMainDialogGenerator.h"

void CAtlMainDialogGenerator::Generate()
{
}
