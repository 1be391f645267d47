#include <ModelG_ExpansionBound.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Keeps the polygonal representation it is shown.
class ModelG_ExpansionBound_PolyPicker : public ModelData_Part::RepresentationVisitor
{
public:
    void operator() (const ModelData_BRepRepresentation&) override {}
    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        if (myRep.IsNull()) {
            myRep = theRep;
        }
    }

    ModelData_PolyRepresentation myRep;
};

size_t ModelG_ExpansionBound_Add (size_t theA, size_t theB)
{
    const size_t aLimit = ModelG_ExpansionBound::MaxNodes + 1;
    return theA >= aLimit || theB >= aLimit - theA ? aLimit : theA + theB;
}

} // namespace

size_t ModelG_ExpansionBound::Count (const ModelData_Model&                                   theModel,
                                     const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                     bool                                                     theConcurrent)
{
    const std::shared_ptr<ModelData_RepresentationSelector> aSelector =
        theSelector ? theSelector : std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_Poly);
    if (theConcurrent) {
        // The walk below asks each part for its shapes in turn: a mesh writer
        // called before the meshes are made would mesh the model one part at
        // a time (of a steel model of 2,636 bodies, a third of its export).
        ModelData_RepresentationTouchVisitor aTouch;
        ModelData_RepresentationVisitorApplier::Apply (theModel, ModelData_SceneGraphElementAnyFilter(), aTouch, aSelector, true,
                                                       Base_ProgressStatus());
    }
    // The nodes below and including each element, computed once per element
    // from its children's; the walk keeps its own stack, as a model's chains
    // may be deeper than the thread's.
    std::unordered_map<ModelData_SceneGraphElement, size_t, ModelData_BaseObjectHash> aCounts;
    struct Frame
    {
        ModelData_SceneGraphElement Element;
        std::vector<ModelData_SceneGraphElement> Children;
        size_t Next;
    };
    const auto anOwnNodes = [&] (const ModelData_SceneGraphElement& theElement) -> size_t {
        if (theElement.TypeId() != ModelData_Part::GetTypeId()) {
            return 1;
        }
        ModelG_ExpansionBound_PolyPicker aPicker;
        static_cast<const ModelData_Part&> (theElement).Impl()->Accept (aPicker, aSelector, nullptr);
        const size_t aShapes = aPicker.myRep.IsNull() ? 0 : aPicker.myRep.Get().Size();
        return aShapes > 1 ? 1 + aShapes : 1;
    };
    const auto aChildrenOf = [] (const ModelData_SceneGraphElement& theElement) {
        std::vector<ModelData_SceneGraphElement> aChildren;
        for (ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
            const ModelData_SceneGraphElement& aChild = anIt.Next();
            if (!aChild.IsNull()) {
                aChildren.push_back (aChild);
            }
        }
        return aChildren;
    };
    size_t aTotal = 0;
    for (ModelData_Model::ElementIterator aRoots (theModel); aRoots.HasNext();) {
        const ModelData_SceneGraphElement& aRoot = aRoots.Next();
        if (aRoot.IsNull()) {
            continue;
        }
        std::vector<Frame> aStack;
        if (aCounts.find (aRoot) == aCounts.end()) {
            // An element met again while it is being counted lies on a cycle:
            // it is taken for the bound itself.
            aCounts.emplace (aRoot, MaxNodes + 1);
            aStack.push_back (Frame { aRoot, aChildrenOf (aRoot), 0 });
        }
        while (!aStack.empty()) {
            Frame& aTop = aStack.back();
            if (aTop.Next < aTop.Children.size()) {
                const ModelData_SceneGraphElement aChild = aTop.Children[aTop.Next++];
                if (aCounts.emplace (aChild, MaxNodes + 1).second) {
                    aStack.push_back (Frame { aChild, aChildrenOf (aChild), 0 });
                }
                continue;
            }
            size_t aCount = anOwnNodes (aTop.Element);
            for (const ModelData_SceneGraphElement& aChild : aTop.Children) {
                aCount = ModelG_ExpansionBound_Add (aCount, aCounts[aChild]);
            }
            aCounts[aTop.Element] = aCount;
            aStack.pop_back();
        }
        aTotal = ModelG_ExpansionBound_Add (aTotal, aCounts[aRoot]);
        if (aTotal > MaxNodes) {
            break;
        }
    }
    return aTotal;
}

bool ModelG_ExpansionBound::Check (const ModelData_Model&                                   theModel,
                                   const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                   const char*                                              theFormat,
                                   bool                                                     theConcurrent)
{
    if (Count (theModel, theSelector, theConcurrent) <= MaxNodes) {
        return true;
    }
    Refuse (theFormat);
    return false;
}

void ModelG_ExpansionBound::Refuse (const char* theFormat)
{
    VELTO_LOG_ERROR (theFormat << " writer: the model expands to more than " << MaxNodes << " nodes (" << theFormat
                               << " writes a shared part once per path); nothing is written");
}

} // namespace internal
} // namespace velto
