// The names a generation run of a DLL target gives its generated classes (and
// with them their header and source files), collected through the same naming
// services the generators use, and the check that no two things of one run
// share one of them. Windows does not tell file names apart by letter case,
// so neither does the check: a later file would silently replace an earlier
// one while the code still refers to both.
#pragma once

#include "model/zqString.h"

#include <functional>
#include <vector>

class CDllBaseGenerator;
class CXmlBaseElement;
class CXmlClassInfo;

// One name of a run and what gives it.
struct GeneratedName {
    zqString name;
    // What gives the name, as an error line names it: "class Foo (element 3)",
    // "the dialog of class Foo (element 3)", "the main dialog".
    zqString origin;
    // The element the name derives from; null for a name of the project.
    // Names of one element, or of the project, never clash with each other.
    const CXmlBaseElement* element = nullptr;
};

// What a run writes besides the classes' own files.
struct GeneratedClassSet {
    // The dialogs, the main dialog and the tree's node record.
    bool userInterface = false;
    // The class of the resource ids.
    bool resourceClass = false;
};

// The classes of a run of the family whose naming services names gives: every
// generated class and its array or map container, with the user interface
// the dialogs each class gets, then the resource class, the main dialog and
// the tree's node record as set says.
std::vector<GeneratedName> CollectGeneratedClassNames(const CDllBaseGenerator& names, CXmlClassInfo* root,
                                                      GeneratedClassSet set);

// "class Foo (element 3)", or what + " of class Foo (element 3)".
zqString DescribeClassOrigin(const CXmlClassInfo* classElement, const wchar_t* what = nullptr);

// One error line for each pair of origins that give a name alike (letter case
// ignored), ended by consequence: "<A> and <B> both give the generated name
// <N>" + consequence. False when any.
bool CheckGeneratedNameClashes(const std::vector<GeneratedName>& names, const wchar_t* consequence,
                               const std::function<void(const zqString&)>& reportError);

// The same for the classes of a run, whose names are their files' names.
bool CheckGeneratedClassNameClashes(const std::vector<GeneratedName>& names,
                                    const std::function<void(const zqString&)>& reportError);

// One error line for each element (or the project) with a name that
// isKeyword finds: "<A> gives the generated name <N>, which is a keyword of "
// + language + ".". False when any.
bool CheckGeneratedNameKeywords(const std::vector<GeneratedName>& names,
                                const std::function<bool(const zqString&)>& isKeyword, const wchar_t* language,
                                const std::function<void(const zqString&)>& reportError);
