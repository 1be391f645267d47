/*
 * Caps the depth of assembly nesting in a model while keeping each placed part where it was in
 * space. Flatten first measures the roots with Height, which also fills a cache of heights, and
 * returns the model it was given when the deepest root fits. Otherwise Copy rebuilds from level 1
 * down the assemblies that are too deep and reuses every subtree that fits. At the last level
 * kept, AddFlattened walks what lies below and adds its parts directly to that assembly, with the
 * placements along the path multiplied together. One Impl object serves a whole Flatten call, so
 * the cache, the count of placements and the cut flag are shared by all roots.
 */
#include <ModelAlgo_DepthFlattener.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_Transformation.hxx>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Keyed by element, so an assembly placed many times is measured once and later found by lookup.
typedef std::unordered_map<ModelData_SceneGraphElement, int, ModelData_BaseObjectHash> ModelAlgo_DepthFlattener_Heights;

bool ModelAlgo_DepthFlattener_IsAssembly (const ModelData_SceneGraphElement& theElement)
{
    return !theElement.IsNull() && theElement.TypeId() == ModelData_Assembly::GetTypeId();
}

// The children are taken into a vector so that a walk can leave an element halfway, go deeper, and
// resume at an index.
std::vector<ModelData_SceneGraphElement> ModelAlgo_DepthFlattener_Children (const ModelData_SceneGraphElement& theElement)
{
    std::vector<ModelData_SceneGraphElement> aChildren;
    for (ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
        aChildren.push_back (anIt.Next());
    }
    return aChildren;
}

//! The element an instance places, through instances of instances.
ModelData_SceneGraphElement ModelAlgo_DepthFlattener_Placed (const ModelData_Instance& theInstance)
{
    return theInstance.Reference();
}

class ModelAlgo_DepthFlattener_Impl
{
public:
    explicit ModelAlgo_DepthFlattener_Impl (int theMaxLevels) : myMaxLevels (theMaxLevels) {}

    //! The levels of assemblies from theElement down, itself included: 0 for
    //! a part. Walked without recursion: a chain may be far deeper than a
    //! thread's stack takes.
    int Height (const ModelData_SceneGraphElement& theElement)
    {
        // One assembly on the path being walked: myNext is the child to look at next, and myHeight
        // the greatest height found so far, starting at 1 for the assembly itself.
        struct Frame
        {
            ModelData_SceneGraphElement              myElement;
            std::vector<ModelData_SceneGraphElement> myChildren;
            size_t                                   myNext;
            int                                      myHeight;
        };
        if (!ModelAlgo_DepthFlattener_IsAssembly (theElement)) {
            return 0;
        }
        const auto aKnown = myHeights.find (theElement);
        if (aKnown != myHeights.end()) {
            return aKnown->second;
        }
        std::vector<Frame> aStack;
        // Taken as 1 while it is walked: an assembly met on its own path (a
        // cycle) adds no level.
        myHeights.emplace (theElement, 1);
        aStack.push_back (Frame { theElement, ModelAlgo_DepthFlattener_Children (theElement), 0, 1 });
        while (!aStack.empty()) {
            Frame& aTop = aStack.back();
            if (aTop.myNext < aTop.myChildren.size()) {
                const ModelData_SceneGraphElement& aChild = aTop.myChildren[aTop.myNext++];
                // Held by value, because the push_back below may move the frames and leave aTop
                // and aChild dangling; neither is used after it.
                const ModelData_SceneGraphElement  aPlaced =
                    !aChild.IsNull() && aChild.TypeId() == ModelData_Instance::GetTypeId()
                        ? ModelAlgo_DepthFlattener_Placed (static_cast<const ModelData_Instance&> (aChild))
                        : aChild;
                // Parts add no level, so an assembly that holds only parts keeps the height 1 it
                // started with.
                if (!ModelAlgo_DepthFlattener_IsAssembly (aPlaced)) {
                    continue;
                }
                // Already measured, or still open further up the path. For A over B over a part, B
                // has height 1 and A gets 1 + 1 = 2.
                const auto aFound = myHeights.find (aPlaced);
                if (aFound != myHeights.end()) {
                    aTop.myHeight = std::max (aTop.myHeight, 1 + aFound->second);
                    continue;
                }
                // Entered before its frame is walked, so that meeting it again below itself finds
                // this entry instead of pushing it without end.
                myHeights.emplace (aPlaced, 1);
                aStack.push_back (Frame { aPlaced, ModelAlgo_DepthFlattener_Children (aPlaced), 0, 1 });
                continue;
            }
            // All children are done. Height and element are copied out first, since pop_back
            // destroys the frame that aTop refers to.
            const int                         aHeight  = aTop.myHeight;
            const ModelData_SceneGraphElement anElement = aTop.myElement;
            myHeights[anElement]                        = aHeight;
            aStack.pop_back();
            if (!aStack.empty()) {
                // The parent skipped its own update when it pushed this child, so it receives the
                // final height here.
                aStack.back().myHeight = std::max (aStack.back().myHeight, 1 + aHeight);
            }
        }
        return myHeights[theElement];
    }

    //! theElement as written at theLevel (1 for a root assembly): itself when
    //! all below it fits, else a new assembly of its name and attributes.
    ModelData_SceneGraphElement Copy (const ModelData_SceneGraphElement& theElement, int theLevel)
    {
        // The deepest level reached is theLevel + height - 1. With a limit of 3, an assembly of
        // height 2 at level 2 ends at level 3 and is shared as it is; one of height 3 would end at
        // level 4 and is rebuilt.
        if (!ModelAlgo_DepthFlattener_IsAssembly (theElement) || theLevel + Height (theElement) - 1 <= myMaxLevels) {
            return theElement;
        }
        const ModelData_Assembly& anOld = static_cast<const ModelData_Assembly&> (theElement);
        ModelData_Assembly        aNew (anOld.Name());
        aNew.SetAppearance (anOld.Appearance());
        aNew.AddProperties (anOld.Properties());
        for (const ModelData_SceneGraphElement& aChild : ModelAlgo_DepthFlattener_Children (anOld)) {
            if (aChild.IsNull() || aChild.TypeId() != ModelData_Instance::GetTypeId()) {
                continue;
            }
            const ModelData_Instance&         anInstance = static_cast<const ModelData_Instance&> (aChild);
            const ModelData_SceneGraphElement aPlaced    = ModelAlgo_DepthFlattener_Placed (anInstance);
            // Above the last level the recursion goes on, so it is never deeper than myMaxLevels
            // assemblies. At the last level only non-assemblies take this branch, and Copy hands
            // them back unchanged. With a limit of 3, an assembly placed by a level 3 assembly is
            // flattened instead of becoming level 4.
            if (theLevel < myMaxLevels || !ModelAlgo_DepthFlattener_IsAssembly (aPlaced)) {
                ModelData_Instance aCopy (Copy (aPlaced, theLevel + 1), anInstance.Transformation(), anInstance.Name());
                aCopy.SetAppearance (anInstance.Appearance());
                aCopy.AddProperties (anInstance.Properties());
                aNew.AddInstance (aCopy);
                continue;
            }
            // The last level kept: every part below goes straight into it.
            AddFlattened (aNew, anInstance);
        }
        return aNew;
    }

    bool IsCut() const { return myIsCut; }

private:
    //! The parts theInstance places, each with the placement of the whole
    //! path, as instances of theTarget.
    void AddFlattened (ModelData_Assembly& theTarget, const ModelData_Instance& theInstance)
    {
        // An assembly on the path, with myPlacement mapping its coordinates into those of
        // theTarget. An explicit stack is used because what lies below the last level can be of
        // great depth.
        struct Frame
        {
            ModelData_SceneGraphElement              myElement;
            gp_Trsf                                  myPlacement;
            std::vector<ModelData_SceneGraphElement> myChildren;
            size_t                                   myNext;
        };
        const gp_Trsf      aFirst = theInstance.HasTransformation() ? static_cast<const gp_Trsf&> (theInstance.Transformation()) : gp_Trsf();
        const auto         aPlaced = ModelAlgo_DepthFlattener_Placed (theInstance);
        std::vector<Frame> aStack;
        aStack.push_back (Frame { aPlaced, aFirst, ModelAlgo_DepthFlattener_Children (aPlaced), 0 });
        while (!aStack.empty()) {
            Frame& aTop = aStack.back();
            if (aTop.myNext >= aTop.myChildren.size()) {
                aStack.pop_back();
                continue;
            }
            const ModelData_SceneGraphElement& aChild = aTop.myChildren[aTop.myNext++];
            if (aChild.IsNull() || aChild.TypeId() != ModelData_Instance::GetTypeId()) {
                continue;
            }
            const ModelData_Instance&         anInstance = static_cast<const ModelData_Instance&> (aChild);
            const ModelData_SceneGraphElement anElement  = ModelAlgo_DepthFlattener_Placed (anInstance);
            // The outer placement stands on the left, so the inner one applies first. An outer
            // shift of 10 along x and an inner shift of 5 give 15; swapping the factors would
            // misplace parts as soon as a rotation is involved.
            const gp_Trsf aPlacement = anInstance.HasTransformation()
                                         ? aTop.myPlacement.Multiplied (static_cast<const gp_Trsf&> (anInstance.Transformation()))
                                         : aTop.myPlacement;
            if (ModelAlgo_DepthFlattener_IsAssembly (anElement)) {
                // No record of visited assemblies is kept here, since one placed twice must yield
                // its parts twice. The bound on the stack is what ends a descent through an
                // assembly that contains itself.
                if (aStack.size() < (size_t (1) << 20)) {
                    aStack.push_back (Frame { anElement, aPlacement, ModelAlgo_DepthFlattener_Children (anElement), 0 });
                }
                continue;
            }
            if (anElement.IsNull()) {
                continue;
            }
            // The count is not reset between calls, so the limit covers everything one Impl
            // flattens. Once it is reached, later calls stop at their first part too.
            if (myNbPlacements >= ModelAlgo_DepthFlattener::MaxPlacements()) {
                myIsCut = true;
                return;
            }
            ++myNbPlacements;
            // The part itself is shared. Name and appearance come from the instance that places it
            // directly, and only the placement gathers the whole path.
            ModelData_Instance aCopy (anElement, ModelData_Transformation (aPlacement), anInstance.Name());
            aCopy.SetAppearance (anInstance.Appearance());
            theTarget.AddInstance (aCopy);
        }
    }

private:
    ModelAlgo_DepthFlattener_Heights myHeights;
    int                              myMaxLevels;
    size_t                           myNbPlacements = 0;
    bool                             myIsCut        = false;
};

} // namespace

ModelData_Model ModelAlgo_DepthFlattener::Flatten (const ModelData_Model& theModel, const std::string& theWriter, int theMaxLevels)
{
    // Copy numbers a root assembly as level 1, so the limit it works with has to be at least 1.
    ModelAlgo_DepthFlattener_Impl anImpl (std::max (theMaxLevels, 1));
    int                           aHeight = 0;
    std::vector<ModelData_SceneGraphElement> aRoots;
    for (ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        aRoots.push_back (anIt.Next());
        // Measures the root and leaves the heights of all assemblies met below it in the cache,
        // where Copy looks them up.
        aHeight = std::max (aHeight, anImpl.Height (aRoots.back()));
    }
    if (aHeight <= theMaxLevels) {
        return theModel;
    }
    ModelData_Model aModel (theModel.Name());
    for (const ModelData_SceneGraphElement& aRoot : aRoots) {
        // Roots that fit are added as they are, even when another root made the rebuild necessary.
        aModel.AddRoot (anImpl.Copy (aRoot, 1));
    }
    for (ModelData_Model::LayerIterator anIt (theModel); anIt.HasNext();) {
        aModel.AddLayer (anIt.Next());
    }
    VELTO_LOG_WARNING (theWriter << ": the model nests " << aHeight << " levels of assemblies, deeper than the " << theMaxLevels
                                 << " its reader takes; the parts below level " << theMaxLevels
                                 << " are written as instances of their assembly at that level, each with its placement (the assemblies between are left out)");
    // Known only after all roots are copied, as AddFlattened raises the flag along the way.
    if (anImpl.IsCut()) {
        VELTO_LOG_ERROR (theWriter << ": the assemblies below level " << theMaxLevels << " make more than "
                                   << static_cast<unsigned long> (MaxPlacements()) << " placements; the rest is left out");
    }
    return aModel;
}

} // namespace internal
} // namespace velto
