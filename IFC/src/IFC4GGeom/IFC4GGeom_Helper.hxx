#ifndef _IFC4GGeom_Helper_HeaderFile
#define _IFC4GGeom_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class IFC4Schema_IfcAxis1Placement;
class IFC4Schema_IfcAxis2Placement3D;
class IFC4Schema_IfcCartesianPoint;
class IFC4Schema_IfcCurve;
class IFC4Schema_IfcDirection;

//! Conversions of IFC4 placements, points and directions into kernel
//! geometry, and the scale between the parameters of an IFC4 curve and
//! those of its kernel curve. Coordinates are multiplied by the length
//! coefficient given; directions are only normalised. Missing coordinates
//! count as 0.
class VELTO_EXPORT IFC4GGeom_Helper
{
public:
    //! Whether the list holds exactly three numbers.
    static bool Is3D (const IFC4Schema_IfcDirection& theDirection);
    static bool Is3D (const IFC4Schema_IfcCartesianPoint& thePoint);

    //! The first three coordinates times theCoef.
    static gp_Pnt Convert3DPoint (const IFC4Schema_IfcCartesianPoint& thePoint, double theCoef);

    //! The first three ratios, normalised. A zero direction has none: the
    //! kernel refuses it with its construction error.
    static gp_Dir Convert3DDirection (const IFC4Schema_IfcDirection& theDirection);
    static void   ConvertDirection (const IFC4Schema_IfcDirection& theDirection, gp_Dir& theResult);

    //! Location and axis, (0, 0, 1) without an axis.
    static gp_Ax1 ConvertAxis1Placement (const IFC4Schema_IfcAxis1Placement& thePlacement, double theCoef);

    //! The frame of a placement: the standard frame when it has no location;
    //! otherwise main direction Axis ((0, 0, 1) without it) and X the part of
    //! RefDirection square to it (without one, or with one along the axis,
    //! (1, 0, 0), or (0, 1, 0) for an axis along X).
    static gp_Ax2 ConvertAxis3D (const IFC4Schema_IfcAxis2Placement3D& thePlacement, double theCoef);

    //! Kernel parameter per curve parameter: 1 for B-spline curves, the
    //! angle coefficient for conics, the length coefficient times the
    //! magnitude of its vector for a line, the value of the basis curve for a
    //! trimmed or offset curve, of the last segment's curve for a composite
    //! one; 1 for a curve it cannot tell (a polyline).
    static double CurveParameterScale (const IFC4Schema_IfcCurve& theCurve, const Base_GeneratorV2& theGenerator);
};

} // namespace internal
} // namespace velto

#endif
