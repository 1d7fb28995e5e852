#include "generation/GenerationChecks.h"

#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "platform/Path.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

} // namespace

bool IsCIdentifier(const zqString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        wchar_t c = text[i];
        bool ok = IsAsciiLetter(c) || c == L'_' || (i > 0 && c >= L'0' && c <= L'9');
        if (!ok)
            return false;
    }
    return true;
}

bool IsQuotablePath(const zqString& path)
{
    return path.FindOneOf(L"\"\r\n") < 0;
}

bool CreateGenerationFolder(const zqString& path)
{
    fs::path folder = pellacor::ToDiskPath(path);
    std::error_code ec;
    fs::create_directory(folder, ec);
    return fs::is_directory(folder, ec);
}

namespace {

CXmlClassInfo* AsClassElement(CXmlBaseElement* element)
{
    if (!element || element->GetDataType() != enDataType_Class)
        return nullptr;
    return dynamic_cast<CXmlClassInfo*>(element);
}

// Whether target is a class the class walks skip: one that inherits a
// definition, or one nested in such a class.
bool IsInheritingOrInsideOne(const CXmlClassInfo* owner, const CXmlClassInfo* target, bool insideInheriting)
{
    insideInheriting = insideInheriting || owner->GetDefinitionInheritance();
    if (owner == target)
        return insideInheriting;
    for (const auto& [key, element] : *owner->GetMemberList()) {
        if (const CXmlClassInfo* nested = AsClassElement(element);
            nested && IsInheritingOrInsideOne(nested, target, insideInheriting))
            return true;
    }
    return false;
}

// The direct member whose Name is the map class's MapSortKey; null when the
// key is empty or names no direct member.
CXmlBaseElement* FindMapKeyMember(CXmlClassInfo* mapClass)
{
    zqString key = mapClass->GetCardinality()->GetMapSortKey();
    if (key.IsEmpty())
        return nullptr;
    return mapClass->FindElementByName(key, 0, false);
}

bool CheckElements(CXmlClassInfo* rootClass, CXmlClassInfo* classElement,
                   const std::function<void(const zqString&)>& reportError)
{
    if (!classElement)
        return true;
    bool ok = true;
    auto checkName = [&](CXmlBaseElement* element) {
        if (!IsCIdentifier(element->GetName())) {
            reportError(FormatZq(L"Name \"%s\" of element %s is not a C identifier.", element->GetName(),
                                 element->GetId()));
            ok = false;
        }
    };

    checkName(classElement);
    if (classElement->GetDefinitionInheritance()) {
        CXmlClassInfo* definition = ::GetDefinitionClass(rootClass, classElement);
        if (!definition) {
            reportError(FormatZq(L"Class %s inherits its definition from \"%s\", which names no class.",
                                 classElement->GetName(), classElement->GetInheritClassId()));
            ok = false;
        } else if (IsInheritingOrInsideOne(rootClass, definition, false)) {
            // The class walks skip such a class, so the code naming it would not build.
            reportError(FormatZq(L"Class %s inherits its definition from %s, which is not generated: it or a class "
                                 L"around it inherits a definition itself.",
                                 classElement->GetName(), definition->GetName()));
            ok = false;
        }
    } else if (classElement->GetCardinality()->GetCardinality() == enCardinality_Map) {
        CXmlBaseElement* key = FindMapKeyMember(classElement);
        if (!key || key->GetDataType() == enDataType_Class) {
            reportError(FormatZq(L"Map class %s: sort key \"%s\" names no direct member that is not a class.",
                                 classElement->GetName(), classElement->GetCardinality()->GetMapSortKey()));
            ok = false;
        }
    }

    for (const auto& [key, element] : *classElement->GetMemberList()) {
        if (!element)
            continue;
        if (CXmlClassInfo* nested = AsClassElement(element)) {
            if (!CheckElements(rootClass, nested, reportError))
                ok = false;
        } else {
            checkName(element);
        }
    }
    return ok;
}

} // namespace

bool CheckClassTree(CXmlProject* project, const std::function<void(const zqString&)>& reportError)
{
    if (!project)
        return true;
    return CheckElements(project->GetRootClass(), project->GetRootClass(), reportError);
}
