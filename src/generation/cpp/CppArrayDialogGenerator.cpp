/*
 * Defines Generate for the array dialog generator with an empty body.
 */
#include "generation/cpp/CppArrayDialogGenerator.h"

void CCppArrayDialogGenerator::Generate()
{
}
