/*
 * Defines Generate for the ATL array dialog generator; its body is empty.
 */
#include "generation/atl/AtlArrayDialogGenerator.h"

void CAtlArrayDialogGenerator::Generate()
{
}
