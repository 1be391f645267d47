#ifndef _FBXModelWG_TransformConvertor_HeaderFile
#define _FBXModelWG_TransformConvertor_HeaderFile

#include <ModelData_Transformation.hxx>

namespace velto {
namespace internal {

class FBXBase_Node;

//! A placement as a node's local values: "Lcl Translation" in written units
//! (divided by the coefficient), "Lcl Rotation" as FBX's XYZ Euler angles
//! in degrees, "Lcl Scaling" the uniform scale factor on all three axes.
class VELTO_EXPORT FBXModelWG_TransformConvertor
{
public:
    static void Convert (const ModelData_Transformation& theTransformation, double theCoefficient, FBXBase_Node& theNode);
};

} // namespace internal
} // namespace velto

#endif
