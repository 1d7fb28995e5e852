#include "generation/atl/AtlGenerationManager.h"

// The registry scripts of the coclasses and collections, the main dialog
// wrapper's script and project\ProjectConfigAtl.cpp (module, object map and
// DLL exports). Write nothing yet: their texts are still to come.

void CAtlGenerationManager::GenerateClassRegistryScripts(CXmlClassInfo*)
{
}

void CAtlGenerationManager::GenerateMainDialogRegistryScript()
{
}

void CAtlGenerationManager::GenerateDllEntryFile()
{
}
