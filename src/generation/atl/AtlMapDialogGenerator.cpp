/*
 * Gives the map dialog generator a Generate whose body does nothing.
 */
#include "generation/atl/AtlMapDialogGenerator.h"

void CAtlMapDialogGenerator::Generate()
{
}
