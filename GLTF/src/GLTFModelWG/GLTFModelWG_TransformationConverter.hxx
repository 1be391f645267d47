#ifndef _GLTFModelWG_TransformationConverter_HeaderFile
#define _GLTFModelWG_TransformationConverter_HeaderFile

#include <ModelData_Transformation.hxx>

namespace velto {
namespace internal {

struct GLTFBase_Node;

//! An instance's placement as a node's translation (divided by the scale),
//! rotation quaternion and uniform scale; the matrix stays the identity.
class VELTO_EXPORT GLTFModelWG_TransformationConverter
{
public:
    static void Convert (const ModelData_Transformation& theTransformation, GLTFBase_Node& theNode, double theScale);
};

} // namespace internal
} // namespace velto

#endif
