#include "generation/atl/AtlGenerationManager.h"

// project\ProjectConfigAtl.idl: the interfaces, collection interfaces,
// coclasses and type library of the whole class tree. Writes nothing yet: the
// IDL's text is still to come. The GUIDs it names are made before it runs.
void CAtlGenerationManager::GenerateIdlFile(CXmlClassInfo*)
{
}
