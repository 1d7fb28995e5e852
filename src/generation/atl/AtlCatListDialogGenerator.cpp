/*
 * Builds the text of a dialog that edits one object in a category-grouped option list, as a header
 * and a source, using the shared writer in its COM form. GenerateHeader and GenerateSource each
 * make their own writer over the same two emitters. A file is written only when a class is set.
 */
#include "generation/atl/AtlCatListDialogGenerator.h"

#include "generation/CatListDialogWriter.h"
#include "generation/atl/AtlComInterface.h"
#include "model/XmlProject.h"

namespace {

// The writer in its COM form, taking each enumeration's items from the
// member that declares its type in the type library.
class CAtlCatListDialogWriter : public CCatListDialogWriter {
public:
    CAtlCatListDialogWriter(const CAtlBaseGenerator& generator, CCodeEmitter& header, CCodeEmitter& source)
        : CCatListDialogWriter(generator, true, header, source)
    {
        // Without a project, the enumeration lookup runs with a null root class.
        CXmlClassInfo* root = generator.GetProject() ? generator.GetProject()->GetRootClass() : nullptr;
        // The lambda holds the generator by reference, so the writer must not outlive the
        // generator it was built from.
        SetEnumItemSource([&generator, root](const CXmlMemberInfo* member) -> const CXmlMemberInfo* {
            return FindAtlEnumDeclaringMember(generator, root, member);
        });
    }
};

} // namespace

void CAtlCatListDialogGenerator::Generate()
{
    GenerateHeader();
    GenerateSource();
}

void CAtlCatListDialogGenerator::GenerateHeader()
{
    CAtlCatListDialogWriter writer(*this, header_, source_);
    writer.WriteHeader();
    if (classElement_)
        WriteHeaderFile(writer.Dialog(), header_.Text());
}

void CAtlCatListDialogGenerator::GenerateSource()
{
    CAtlCatListDialogWriter writer(*this, header_, source_);
    writer.WriteSource();
    if (classElement_)
        WriteSourceFile(writer.Dialog(), source_.Text());
}
