/*
 * Gathers the attributes met on the way down a scene tree, with a separate stack for each kind of
 * attribute. On entering a node the caller creates a BeginPush, calls Push for the values that
 * node sets, and lets the guard go out of scope so that EndPush closes the frame; on leaving the
 * node it calls Pop. The getters are const, so they can be asked at any depth without disturbing
 * the walk.
 */
#ifndef _ModelPrs_SceneNodeAttributesCombiner_HeaderFile
#define _ModelPrs_SceneNodeAttributesCombiner_HeaderFile

#include <ModelPrs_DisplayMode.hxx>
#include <ModelPrs_SelectionMode.hxx>
#include <ModelPrs_VisibilityMode.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Transformation.hxx>

#include <Base_Allocator.hxx>

#include <NCollection_StdAllocator.hxx>

#include <deque>
#include <vector>

namespace velto {
namespace internal {

//! Effective attributes of the node on top of a depth-first walk: each
//! entered node pushes its own attributes as one frame, popped on leaving.
class VELTO_EXPORT ModelPrs_SceneNodeAttributesCombiner
{
public:
    // A default-constructed value has its three modes undefined, so a reader can tell a mode that
    // was not set from one that was.
    struct DisplayAttributes
    {
        ModelPrs_DisplayMode     myDisplayMode    = ModelPrs_DM_Undefined;
        ModelPrs_SelectionMode   mySelectionMode  = ModelPrs_SM_Undefined;
        ModelData_Appearance     myAppearance;
        ModelData_Transformation myTransformation;
        ModelPrs_VisibilityMode  myVisibilityMode = ModelPrs_VM_Undefined;
    };

    //! Closes the frame of the values pushed while it lived.
    class BeginPush
    {
    public:
        explicit BeginPush (ModelPrs_SceneNodeAttributesCombiner& theCombiner) : myCombiner (theCombiner) {}
        // Runs on every way out of the scope, an early return or an exception included, so the
        // frame is closed exactly once per guard. Copying is deleted because a second guard would
        // close it again.
        ~BeginPush() { myCombiner.EndPush(); }

    private:
        BeginPush (const BeginPush&)            = delete;
        BeginPush& operator= (const BeginPush&) = delete;
        // Held by reference, so the combiner must outlive the guard.
        ModelPrs_SceneNodeAttributesCombiner& myCombiner;
    };

    ModelPrs_SceneNodeAttributesCombiner() : myPending (0) {}

    void Push (const ModelPrs_VisibilityMode& theMode);
    void Push (const ModelPrs_DisplayMode& theMode);
    void Push (const ModelPrs_SelectionMode& theMode);
    void Push (const ModelData_Appearance& theAppearance);
    void Push (const ModelData_Transformation& theTransformation);

    void EndPush();
    void Pop();

    //! The strongest hiding on the path; undefined when nobody sets one.
    ModelPrs_VisibilityMode  VisiblilityMode() const;
    ModelPrs_DisplayMode     DisplayMode() const;
    ModelPrs_SelectionMode   SelectionMode() const;
    ModelData_Appearance     Appearance() const;
    ModelData_Transformation Transformation() const;
    DisplayAttributes        Attributes() const;

private:
    template <typename T>
    using Stack = std::deque<T, NCollection_StdAllocator<T> >;

    unsigned                                        myPending;
    std::vector<unsigned, Base_Allocator<unsigned> > myFrames;
    Stack<ModelPrs_DisplayMode>                     myDisplayModes;
    Stack<ModelPrs_VisibilityMode>                  myVisibilityModes;
    Stack<ModelPrs_SelectionMode>                   mySelectionModes;
    Stack<ModelData_Transformation>                 myTransformations;
    Stack<ModelData_Appearance>                     myAppearances;
};

} // namespace internal
} // namespace velto

#endif
