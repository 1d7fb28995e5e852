#include "generation/atl/AtlClassDialogGenerator.h"

void CAtlClassDialogGenerator::Generate()
{
}
