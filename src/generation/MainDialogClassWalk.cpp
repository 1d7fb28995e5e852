/*
 * Numbers the class elements of the model tree for the main dialog writers. A private recursive
 * walker builds a MainDialogClassVisit for each element from its parent's visit, hands it to the
 * caller's callback, and then descends into the members of the element's definition class. The
 * walker's counter and its stack of definitions being entered live only for one
 * WalkMainDialogClasses call. CollectMainDialogClasses runs the same walk and keeps the visits.
 */
#include "generation/MainDialogClassWalk.h"

#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"

#include <algorithm>

int MainDialogClassVisit::Cardinality() const
{
    // The root's own cardinality setting is ignored; every other element reports its definition's.
    return IsRoot() ? int(enCardinality_SingleInstance) : definition->GetCardinality()->GetCardinality();
}

int MainDialogClassVisit::RenderingMode() const
{
    return definition->GetRenderingMode();
}

namespace {

class CClassWalk {
public:
    CClassWalk(CXmlClassInfo* root, const std::function<void(const MainDialogClassVisit&)>& visit)
        : root_(root), visit_(visit)
    {
    }

    void Visit(CXmlClassInfo* element, const MainDialogClassVisit& parent)
    {
        MainDialogClassVisit v;
        v.element = element;
        v.definition = GetDefinitionClass(root_, element);
        if (!v.definition)
            v.definition = element;
        // The number is taken before descending, so for a root R holding A, which holds B,
        // followed by a sibling C of A, the numbers are R 1, A 2, B 3, C 4.
        v.number = ++counter_;
        v.chain = parent.chain;
        v.parentNumber = parent.number;
        if (parent.definition) {
            v.chain.push_back(parent.definition);
            v.treePath = parent.treePath + L"_";
            v.hasOwnDialogs = parent.hasOwnDialogs;
            // The flag is inherited, so every level below a Grid class is marked, not only its
            // direct members.
            v.belowGrid = parent.belowGrid || parent.RenderingMode() == enRenderingMode_Grid;
        }
        v.treePath += v.definition->GetName();
        v.hasOwnDialogs = v.hasOwnDialogs && !element->GetDefinitionInheritance();
        visit_(v);

        // The callback has already run, so a repeated definition still gets its number; only its
        // members are skipped, which ends the recursion on a cycle.
        if (std::find(path_.begin(), path_.end(), v.definition) != path_.end())
            return;
        path_.push_back(v.definition);
        // Null members, non-class data types and members that are no CXmlClassInfo are passed
        // over; the rest are walked in the member map's iteration order.
        for (const auto& [key, member] : *v.definition->GetMemberList()) {
            if (member && member->GetDataType() == enDataType_Class) {
                if (auto* nested = dynamic_cast<CXmlClassInfo*>(member))
                    Visit(nested, v);
            }
        }
        path_.pop_back();
    }

private:
    CXmlClassInfo* root_;
    // Refers to the caller's function object; the walker lives only inside WalkMainDialogClasses,
    // so the reference does not outlive the call.
    const std::function<void(const MainDialogClassVisit&)>& visit_;
    std::vector<CXmlClassInfo*> path_;
    int counter_ = 0;
};

} // namespace

void WalkMainDialogClasses(CXmlClassInfo* root, const std::function<void(const MainDialogClassVisit&)>& visit)
{
    if (!root)
        return;
    CClassWalk(root, visit).Visit(root, MainDialogClassVisit{});
}

std::vector<MainDialogClassVisit> CollectMainDialogClasses(CXmlClassInfo* root)
{
    std::vector<MainDialogClassVisit> visits;
    WalkMainDialogClasses(root, [&](const MainDialogClassVisit& v) { visits.push_back(v); });
    return visits;
}
