/*
 * Builds the list of class names that one generation run gives, and checks that list for names
 * alike apart from letter case and for names that are keywords of a language.
 * CollectGeneratedClassNames walks the generated classes through the naming services of a
 * CDllBaseGenerator. It adds each class's own name, its container name when the class has a
 * cardinality suffix and, with the user interface, the class's dialog names, and then the
 * project's own names. The check functions group names by an owner key built from each name's
 * element, so names of one owner are never held against each other. Both checks take an optional
 * reportError callback and return false when they find anything.
 */
#include "generation/GeneratedNames.h"

#include "generation/DllBaseGenerator.h"
#include "generation/cpp/CppGenerationManager.h"
#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"

#include <map>
#include <set>
#include <utility>

namespace {

// Lowers only the ASCII letters A to Z and leaves every other character as it is. So "Foo" and
// "FOO" both fold to "foo", while an accented capital stays apart from its small form.
zqString FoldCase(const zqString& text)
{
    zqString folded;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text[i];
        folded += c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    }
    return folded;
}

// Capitalizes an ASCII lower-case first letter so that an origin such as "the dialog of class Foo
// (element 3)" can open an error line. An empty text, or any other first character, comes back
// unchanged.
zqString UpperFirst(const zqString& text)
{
    if (text.IsEmpty() || text[0] < L'a' || text[0] > L'z')
        return text;
    return zqString(static_cast<wchar_t>(text[0] - L'a' + L'A')) + zqString(text.Mid(1));
}

// Who owns a name: its element, else the project (whose own names are all
// distinct).
zqString OwnerKey(const GeneratedName& name)
{
    // An element's key is "#" followed by its id, so it never equals the empty key that all
    // project names share.
    return name.element ? L"#" + name.element->GetId() : zqString();
}

// Adds one name for each dialog that SelectDialogs picks from the class's rendering mode,
// cardinality and inheritance lock. CategoryList and Grid both use the plain dialog class name.
// Main adds nothing here, because CollectGeneratedClassNames adds the main dialog once for the
// whole project.
void AddDialogNames(const CDllBaseGenerator& names, CXmlClassInfo* c, std::vector<GeneratedName>& out)
{
    using Dialog = CCppGenerationManager::DialogKind;
    for (Dialog dialog : CCppGenerationManager::SelectDialogs(c->GetRenderingMode(), c->GetCardinality()->GetCardinality(),
                                                              c->GetLockedByInheritance())) {
        switch (dialog) {
        case Dialog::CategoryList:
        case Dialog::Grid:
            out.push_back({names.MakeDialogClassName(c), DescribeClassOrigin(c, L"the dialog"), c});
            break;
        case Dialog::Array:
            out.push_back({names.MakeArrayDialogClassName(c), DescribeClassOrigin(c, L"the array dialog"), c});
            break;
        case Dialog::Map:
            out.push_back({names.MakeMapDialogClassName(c), DescribeClassOrigin(c, L"the map dialog"), c});
            break;
        case Dialog::Main:
            break;
        }
    }
}

} // namespace

// With what given, for example "the array dialog", the result is "the array dialog of class Foo
// (element 3)"; with what null it is only the class part.
zqString DescribeClassOrigin(const CXmlClassInfo* classElement, const wchar_t* what)
{
    const zqString described = FormatZq(L"class %s (element %s)", classElement->GetName(), classElement->GetId());
    return what ? zqString(what) + L" of " + described : described;
}

std::vector<GeneratedName> CollectGeneratedClassNames(const CDllBaseGenerator& names, CXmlClassInfo* root,
                                                      GeneratedClassSet set)
{
    std::vector<GeneratedName> out;
    CDllBaseGenerator::WalkGeneratedClasses(root, {}, [&](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>&) {
        out.push_back({names.MakeClassName(c->GetName()), DescribeClassOrigin(c), c});
        // The suffix is non-empty for a class with a container, which gets a second class named by
        // appending the suffix: Foo with "Array" gives FooArray. Any suffix other than "Array" is
        // described as the map.
        if (const zqString suffix = names.MakeCardinalitySuffix(c); !suffix.IsEmpty()) {
            out.push_back({names.MakeClassName(c->GetName()) + suffix,
                           DescribeClassOrigin(c, suffix == L"Array" ? L"the array" : L"the map"), c});
        }
        if (set.userInterface)
            AddDialogNames(names, c, out);
    });
    // Project names carry a null element, so they all share the project's owner key and never
    // clash with each other.
    if (set.resourceClass)
        out.push_back({names.MakeResourceClassName(), L"the resource class", nullptr});
    if (set.userInterface) {
        out.push_back({names.MakeMainDialogClassName(), L"the main dialog", nullptr});
        out.push_back({names.MakeTreeNodeInfoClassName(), L"the tree's node record", nullptr});
    }
    return out;
}

bool CheckGeneratedNameClashes(const std::vector<GeneratedName>& names, const wchar_t* consequence,
                               const std::function<void(const zqString&)>& reportError)
{
    bool ok = true;
    std::map<zqString, const GeneratedName*> first;
    std::set<std::pair<zqString, zqString>> reported;
    for (const GeneratedName& name : names) {
        // Only the first name of each folded spelling is kept, and every later one is compared
        // with that first name alone. With Foo, FOO and foo from three owners, FOO and foo are
        // each reported against Foo, not against each other.
        auto [it, added] = first.emplace(FoldCase(name.name), &name);
        if (added)
            continue;
        const GeneratedName& earlier = *it->second;
        const zqString a = OwnerKey(earlier);
        const zqString b = OwnerKey(name);
        // One line for each pair, however many names the two share.
        if (a == b || !reported.emplace(a, b).second)
            continue;
        // The result turns false even when no callback is given, so the caller can test for
        // clashes without reporting them.
        ok = false;
        if (reportError) {
            reportError(FormatZq(L"%s and %s both give the generated name %s%s", UpperFirst(earlier.origin), name.origin,
                                 name.name, consequence));
        }
    }
    return ok;
}

bool CheckGeneratedClassNameClashes(const std::vector<GeneratedName>& names,
                                    const std::function<void(const zqString&)>& reportError)
{
    return CheckGeneratedNameClashes(names, L": the files of one would overwrite the other's.", reportError);
}

bool CheckGeneratedNameKeywords(const std::vector<GeneratedName>& names,
                                const std::function<bool(const zqString&)>& isKeyword, const wchar_t* language,
                                const std::function<void(const zqString&)>& reportError)
{
    bool ok = true;
    std::set<zqString> reported;
    for (const GeneratedName& name : names) {
        // One line for each element, however many of its names are keywords.
        if (!isKeyword(name.name) || !reported.insert(OwnerKey(name)).second)
            continue;
        ok = false;
        if (reportError) {
            reportError(FormatZq(L"%s gives the generated name %s, which is a keyword of %s.", UpperFirst(name.origin),
                                 name.name, language));
        }
    }
    return ok;
}
