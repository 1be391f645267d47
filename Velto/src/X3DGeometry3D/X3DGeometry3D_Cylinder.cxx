/*
 * Passes a visitor through the cylinder; VisitLeave is called even when VisitEnter returns false,
 * so visitors must expect it.
 */
#include <X3DGeometry3D_Cylinder.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DGeometry3D_Cylinder, X3DRendering_X3DGeometryNode)

void X3DGeometry3D_Cylinder::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
