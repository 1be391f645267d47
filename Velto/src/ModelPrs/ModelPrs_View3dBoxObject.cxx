/*
 * Turns a box into a kernel shape that suits its extents: a vertex, a flat wire or a solid. The
 * extents are tested from the most degenerate case to the full one, and the result is coloured by
 * the helper shared with the cylinder.
 */
#include <ModelPrs_View3dBoxObject.hxx>

#include <ModelData_Box.hxx>
#include <ModelPrs_View3dCylinderObject.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

#include <AIS_InteractiveObject.hxx>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

namespace velto {

ModelPrs_View3dBoxObject::ModelPrs_View3dBoxObject (const ModelData_Box& theBox, const ModelData_Color& theColor)
{
    const gp_Pnt& aMin = theBox.MinCorner();
    const gp_Pnt& aMax = theBox.MaxCorner();
    const double  aDX  = aMax.X() - aMin.X();
    const double  aDY  = aMax.Y() - aMin.Y();
    const double  aDZ  = aMax.Z() - aMin.Z();
    const double  aTol = 1.0e-7;
    const double x0 = aMin.X(), y0 = aMin.Y(), z0 = aMin.Z(), x1 = aMax.X(), y1 = aMax.Y(), z1 = aMax.Z();
    TopoDS_Shape aShape;
    // Compares squared lengths, which avoids a square root. Extents of 5e-8 each way sum to
    // 7.5e-15, below 1e-14, and give the vertex.
    if (theBox.IsInfinite() || aDX * aDX + aDY * aDY + aDZ * aDZ <= aTol * aTol) {
        aShape = BRepBuilderAPI_MakeVertex (gp_Pnt (0.0, 0.0, 0.0)).Shape();
    } else if (std::abs (aDX) < aTol) {
        aShape = BRepBuilderAPI_MakePolygon (gp_Pnt (x0, y0, z0), gp_Pnt (x0, y0, z1), gp_Pnt (x0, y1, z1), gp_Pnt (x0, y1, z0)).Shape();
    } else if (std::abs (aDY) < aTol) {
        aShape = BRepBuilderAPI_MakePolygon (gp_Pnt (x0, y0, z0), gp_Pnt (x0, y0, z1), gp_Pnt (x1, y0, z1), gp_Pnt (x1, y0, z0)).Shape();
    } else if (std::abs (aDZ) < aTol) {
        aShape = BRepBuilderAPI_MakePolygon (gp_Pnt (x0, y0, z0), gp_Pnt (x0, y1, z0), gp_Pnt (x1, y1, z0), gp_Pnt (x1, y0, z0)).Shape();
    } else {
        aShape = BRepPrimAPI_MakeBox (aMin, aMax).Shape();
    }
    SetImpl (new internal::ModelPrs_View3dObjectImpl (ModelPrs_View3dCylinderObject::ColoredShape (aShape, theColor)));
}

} // namespace velto
