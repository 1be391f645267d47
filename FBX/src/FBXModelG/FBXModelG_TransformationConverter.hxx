#ifndef _FBXModelG_TransformationConverter_HeaderFile
#define _FBXModelG_TransformationConverter_HeaderFile

#include <ModelData_Transformation.hxx>
#include <ModelData_XYZ.hxx>

namespace velto {
namespace internal {

class FBXBase_Node;

//! The placement of a node in its parent: the node's local transformation
//! (pivots, offsets, pre- and post-rotation) followed by its geometric
//! translation and rotation, without scaling (scales are carried by the
//! geometry). A node mirrored in one axis (or scaled negatively in two)
//! takes its rotation from the Euler angles "Lcl Rotation" +
//! "GeometricRotation". The translation
//! is scaled by the length factor and, per component, by the parent's
//! accumulated scale.
class VELTO_EXPORT FBXModelG_TransformationConverter
{
public:
    //! A placement that would not be finite is the identity.
    static ModelData_Transformation Convert (const FBXBase_Node&  theNode,
                                             const ModelData_XYZ& theParentScale,
                                             double               theFactor);
};

} // namespace internal
} // namespace velto

#endif
