/*
 * Builds the X3D shape node that stores a vertex set, exposes it as a child node and moves its
 * points; coordinates and colours are reached through the geometry node below the shape.
 */
#include <ModelData_PolyVertexSetImpl.hxx>

#include <ModelData_Transformation.hxx>

#include <TopLoc_Location.hxx>

namespace velto {
namespace internal {

ModelData_PolyVertexSetImpl::ModelData_PolyVertexSetImpl()
    : myShapeNode (new X3DShape_Shape())
{
}

ModelData_PolyVertexSetImpl::ModelData_PolyVertexSetImpl (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry)
    : myShapeNode (new X3DShape_Shape())
{
    myShapeNode->SetGeometry (theGeometry);
}

opencascade::handle<X3DCore_X3DChildNode> ModelData_PolyVertexSetImpl::ToX3D() const
{
    return opencascade::handle<X3DCore_X3DChildNode> (myShapeNode.get());
}

// Colours are optional, so a missing colour node gives a null handle. The geometry node itself
// must be present, because it is used without a test.
opencascade::handle<X3DBase_MFColor> ModelData_PolyVertexSetImpl::Colors() const
{
    const opencascade::handle<X3DRendering_X3DGeometryNode>& aGeom = Geometry();
    return aGeom->ColorNode().IsNull() ? opencascade::handle<X3DBase_MFColor>() : aGeom->ColorNode()->Field();
}

void ModelData_PolyVertexSetImpl::SetLocation (const TopLoc_Location& theLocation)
{
    const opencascade::handle<X3DBase_MFVec3d>& aCoords = Coordinates();
    if (aCoords.IsNull()) {
        return;
    }
    const ModelData_Transformation aTrsf (theLocation.Transformation());
    // Points change in place, so whoever shares the geometry node sees the move, and calls add up:
    // shifting by 5 twice moves a point by 10.
    for (ModelData_Point& aPoint : aCoords->Array()) {
        aPoint.Transform (aTrsf);
    }
}

} // namespace internal
} // namespace velto
