#ifndef _JTWGMesh_ShapeNodeDriverHelper_HeaderFile
#define _JTWGMesh_ShapeNodeDriverHelper_HeaderFile

#include <Base_GeneratorV2.hxx>

#include <X3DShape_X3DShapeNode.hxx>

#include <gp_Trsf.hxx>

namespace velto {
namespace internal {

//! One X3D shape of a polygonal representation into a JT shape: its shape
//! LOD in a segment of its own, the shape node that describes it and the
//! attributes of its appearance, together as a JTWGMesh_ShapeNodeTarget.
class VELTO_EXPORT JTWGMesh_ShapeNodeDriverHelper
{
public:
    typedef Base_GeneratorV2* GeneratorPtrType;

    //! theResult is left as it was, with a message on the node, when the
    //! shape gives no LOD.
    static void Paste (const opencascade::handle<X3DShape_X3DShapeNode>& theNode,
                       const gp_Trsf&                                   thePlacement,
                       opencascade::handle<Standard_Transient>&         theResult,
                       GeneratorPtrType                                 theGenerator);
};

} // namespace internal
} // namespace velto

#endif
