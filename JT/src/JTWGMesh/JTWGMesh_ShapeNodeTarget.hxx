#ifndef _JTWGMesh_ShapeNodeTarget_HeaderFile
#define _JTWGMesh_ShapeNodeTarget_HeaderFile

#include <JTDS_ShapeLODSegment.hxx>
#include <JTE_VertexShapeNodeElement.hxx>

#include <Standard_Transient.hxx>
#include <TColStd_HSequenceOfTransient.hxx>

namespace velto {
namespace internal {

//! One converted polygonal shape: its shape node, the segment of its shape
//! LOD and the attributes of its appearance (material first, line style
//! second; none without an appearance).
class VELTO_EXPORT JTWGMesh_ShapeNodeTarget : public Standard_Transient
{
public:
    JTWGMesh_ShapeNodeTarget (const opencascade::handle<JTE_VertexShapeNodeElement>&  theNode,
                              const opencascade::handle<JTDS_ShapeLODSegment>&        theSegment,
                              const opencascade::handle<TColStd_HSequenceOfTransient>& theAttributes)
        : ShapeNode (theNode), Segment (theSegment), Attributes (theAttributes)
    {}

    DEFINE_STANDARD_RTTI_INLINE (JTWGMesh_ShapeNodeTarget, Standard_Transient)

public:
    opencascade::handle<JTE_VertexShapeNodeElement>  ShapeNode;
    opencascade::handle<JTDS_ShapeLODSegment>        Segment;
    opencascade::handle<TColStd_HSequenceOfTransient> Attributes;
};

} // namespace internal
} // namespace velto

#endif
