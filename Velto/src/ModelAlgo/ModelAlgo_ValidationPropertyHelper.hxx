#ifndef _ModelAlgo_ValidationPropertyHelper_HeaderFile
#define _ModelAlgo_ValidationPropertyHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Poly_Triangulation.hxx>
#include <Standard_Handle.hxx>

class GProp_GProps;
class TopoDS_Shape;

namespace velto {

class ModelAlgo_ValidationPropertyData;
class ModelData_Point;

namespace internal {

class X3DCore_X3DNode;

//! Mass properties of kernel shapes (through the kernel's global
//! properties, exact on every surface and curve kind), of kernel
//! triangulations and of X3D node graphs (polygonal
//! geometry, by the triangle formula).
class VELTO_EXPORT ModelAlgo_ValidationPropertyHelper
{
public:
    //! What ComputeProperties integrates: the edges, the faces, or the
    //! volume the faces bound.
    enum class PropertyKind { Linear, Surface, Volume };

    //! The kernel's global properties of the shape, as BRepGProp gives them,
    //! but exact to about 1e-9 on every kind of geometry: planes, quadrics
    //! and tori bounded by conics or polynomial splines, lines and circles
    //! keep the kernel's fixed Gauss order, exact for them; any other face
    //! or curve is integrated adaptively.
    static void ComputeProperties (const TopoDS_Shape& theShape, PropertyKind theKind, GProp_GProps& theProps);

    //! 0 for a null triangulation, else half the summed cross-product lengths.
    static double ComputeSurfaceArea (const opencascade::handle<Poly_Triangulation>& theTriangulation);

    //! -1 when the shape has no face, else its surface mass.
    static double ComputeSurfaceArea (const TopoDS_Shape& theShape);

    //! -1 when the shape has no solid, else its volume mass.
    static double ComputeVolume (const TopoDS_Shape& theShape);

    //! The property set of a shape; with theWithArea also the area of the
    //! whole shape. False for a null shape and for vertices only.
    static bool ComputeVPData (const TopoDS_Shape& theShape, ModelAlgo_ValidationPropertyData& theData, bool theWithArea);

    //! The centroid from ComputeVPData, whatever its result.
    static void ComputeCentroid (const TopoDS_Shape& theShape, ModelData_Point& thePoint);

    //! The area of the triangle face sets under an X3D node; -1 when there
    //! are none or all have zero area. Transform nodes are not applied.
    static double ComputeSurfaceArea (const X3DCore_X3DNode& theNode);

    //! Polygonal geometry has no volume: always -1.
    static double ComputeVolume (const X3DCore_X3DNode& theNode);

    //! Polygonal geometry gives no centroid: the point is left alone.
    static void ComputeCentroid (const X3DCore_X3DNode& theNode, ModelData_Point& thePoint);

    //! A new record with the X3D area and volume -1; always true.
    static bool ComputeVPData (const X3DCore_X3DNode& theNode, ModelAlgo_ValidationPropertyData& theData);
};

} // namespace internal
} // namespace velto

#endif
