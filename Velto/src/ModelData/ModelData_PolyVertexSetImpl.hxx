#ifndef _ModelData_PolyVertexSetImpl_HeaderFile
#define _ModelData_PolyVertexSetImpl_HeaderFile

#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyShapeImpl.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DShape_Shape.hxx>

class TopLoc_Location;

namespace velto {
namespace internal {

//! A set of vertices kept in an X3D shape node: its geometry node holds the
//! coordinates and colours, its appearance node the X3D form of the set's
//! appearance.
class VELTO_EXPORT ModelData_PolyVertexSetImpl : public ModelData_PolyShapeImpl
{
public:
    //! A shape node without geometry.
    ModelData_PolyVertexSetImpl();

    //! A new shape node (no appearance, unset bounding box) over the given
    //! geometry node, which is shared.
    explicit ModelData_PolyVertexSetImpl (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry);

    //! The shape node itself.
    opencascade::handle<X3DCore_X3DChildNode> ToX3D() const override;

    const opencascade::handle<X3DShape_Shape>& ShapeNode() const { return myShapeNode; }
    const opencascade::handle<X3DRendering_X3DGeometryNode>& Geometry() const { return myShapeNode->Geometry(); }

    //! The coordinate and colour arrays of the geometry node (null when absent).
    const opencascade::handle<X3DBase_MFVec3d>& Coordinates() const { return Geometry()->Coord(); }
    opencascade::handle<X3DBase_MFColor> Colors() const;

    void ReserveCoordinates (size_t theCount) { Geometry()->ReserveCoordinates (theCount); }
    void ReserveColors (size_t theCount) { Geometry()->ReserveColors (theCount); }
    void AddCoordinate (const ModelData_Point& thePoint) { Geometry()->AddCoordinate (thePoint); }
    void AddCoordinates (const ModelData_Point* thePoints, size_t theCount) { Geometry()->AddCoordinates (thePoints, theCount); }
    void AddColors (const ModelData_Color* theColors, size_t theCount) { Geometry()->AddColors (theColors, theCount); }

    //! Moves every coordinate by the location; normals and colours stay.
    void SetLocation (const TopLoc_Location& theLocation);

protected:
    opencascade::handle<X3DShape_Shape> myShapeNode;
};

} // namespace internal
} // namespace velto

#endif
