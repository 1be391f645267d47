#ifndef _ModelPrs_OCCInteractiveObjectOwner_HeaderFile
#define _ModelPrs_OCCInteractiveObjectOwner_HeaderFile

#include <Base_Macro.hxx>
#include <ModelPrs_SceneNode.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! The owner an interactive object of the scene carries, so that a picked
//! object leads back to its scene node. Holding the node keeps it alive as
//! long as the object.
class VELTO_EXPORT ModelPrs_OCCInteractiveObjectOwner : public Standard_Transient
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCInteractiveObjectOwner, Standard_Transient)

public:
    explicit ModelPrs_OCCInteractiveObjectOwner (const ModelPrs_SceneNode& theNode) : myNode (theNode) {}

    ModelPrs_SceneNode SceneNode() const { return myNode; }

private:
    ModelPrs_SceneNode myNode;
};

} // namespace internal
} // namespace velto

#endif
