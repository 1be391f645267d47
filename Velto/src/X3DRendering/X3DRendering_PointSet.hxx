#ifndef _X3DRendering_PointSet_HeaderFile
#define _X3DRendering_PointSet_HeaderFile

#include <X3DRendering_X3DGeometryNode.hxx>

namespace velto {
namespace internal {

//! A point cloud: the coordinates, optionally one colour per point.
class VELTO_EXPORT X3DRendering_PointSet : public X3DRendering_X3DGeometryNode
{
public:
    X3DRendering_PointSet() {}

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DRendering_PointSet, X3DRendering_X3DGeometryNode)
};

} // namespace internal
} // namespace velto

#endif
