#include "generation/atl/AtlGenerationManager.h"

// The build script and its post steps, project\AllComponents.cpp, the
// module-definition files, the post-build batches and the Visual Basic test
// project. Write and start nothing yet: their texts are still to come.

void CAtlGenerationManager::RunBuildScript()
{
}

void CAtlGenerationManager::StartTestProject()
{
}

void CAtlGenerationManager::GenerateAllComponentsFile()
{
}

void CAtlGenerationManager::GenerateModuleDefinitionFiles()
{
}

void CAtlGenerationManager::WritePostBuildBatch(const zqString&, const zqString&, const zqString&)
{
}

void CAtlGenerationManager::GenerateVbTestProject()
{
}
