// The one walk over the class tree that every per-class section of a main
// dialog (of either family) goes through. The main dialog switches on class
// ids that the resource-id header defines, so every numbering walk must count
// the same class elements in the same order as that header: from the root
// class, depth first, an element before the elements nested in it, descending
// into the member map of each element's definition class (its own, or the one
// it inherits). A section filters what it writes for a visit; it never skips
// the descent, so the numbers stay aligned.
#pragma once

#include "model/zqString.h"

#include <functional>
#include <vector>

class CXmlClassInfo;

struct MainDialogClassVisit {
    // The class element as it stands in the tree.
    CXmlClassInfo* element = nullptr;
    // Its definition class: the class its InheritClassId names when it takes
    // another class's definition, else the element itself; the element
    // itself when the named class is missing (the run's settings check
    // refuses such a project). Never null.
    CXmlClassInfo* definition = nullptr;
    // The definition classes of the enclosing elements, the root class first.
    std::vector<CXmlClassInfo*> chain;
    // The definition classes' Names from the root class down to this one,
    // joined by "_".
    zqString treePath;
    // The class number, the root class's being 1, and that of the element
    // that holds this one (0 for the root class).
    int number = 0;
    int parentNumber = 0;
    // Neither the element nor one that encloses it takes another class's
    // definition: the run wrote this element's own dialogs.
    bool hasOwnDialogs = true;
    // An enclosing element's definition is rendered Grid: the grid edits the
    // whole object there, so no tree node stands for this element.
    bool belowGrid = false;

    bool IsRoot() const { return chain.empty(); }
    // The definition's cardinality; the root class is always a single object.
    int Cardinality() const;
    int RenderingMode() const;
};

// The visits in walk order, for sections that look at an element's nested
// elements while writing the element.
std::vector<MainDialogClassVisit> CollectMainDialogClasses(CXmlClassInfo* root);

// Visits every class element from root in the order above. A definition
// already being walked into is not entered again (its element is still
// visited), so a tree that inherits its own enclosing class ends.
void WalkMainDialogClasses(CXmlClassInfo* root, const std::function<void(const MainDialogClassVisit&)>& visit);
