/*
 * Turns a kernel geometry handle of general type into the wrapper that matches its actual class.
 * Each method rejects null, then tries one kernel class after another by run-time downcast and
 * returns at the first match; a kind outside its list gives an empty wrapper. The methods hold no
 * state and do not call each other, so a newly supported curve kind has to be added to both 3D
 * curve methods, and to the 2D one if it has a 2D counterpart. ModelData_Face::Surface() reaches
 * the surface overload with the surface it reads from a face.
 */
#include <ModelData_Factory.hxx>

#include <ModelData_BSplineCurve.hxx>
#include <ModelData_BSplineCurve2d.hxx>
#include <ModelData_BSplineSurface.hxx>
#include <ModelData_BezierCurve.hxx>
#include <ModelData_BezierCurve2d.hxx>
#include <ModelData_BezierSurface.hxx>
#include <ModelData_Circle.hxx>
#include <ModelData_Circle2d.hxx>
#include <ModelData_ConicalSurface.hxx>
#include <ModelData_CylindricalSurface.hxx>
#include <ModelData_Ellipse.hxx>
#include <ModelData_Ellipse2d.hxx>
#include <ModelData_Hyperbola.hxx>
#include <ModelData_Hyperbola2d.hxx>
#include <ModelData_Line.hxx>
#include <ModelData_Line2d.hxx>
#include <ModelData_OffsetCurve.hxx>
#include <ModelData_OffsetCurve2d.hxx>
#include <ModelData_OffsetSurface.hxx>
#include <ModelData_Parabola.hxx>
#include <ModelData_Parabola2d.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_RectangularTrimmedSurface.hxx>
#include <ModelData_SphericalSurface.hxx>
#include <ModelData_SurfaceOfLinearExtrusion.hxx>
#include <ModelData_SurfaceOfRevolution.hxx>
#include <ModelData_ToroidalSurface.hxx>
#include <ModelData_TrimmedCurve.hxx>
#include <ModelData_TrimmedCurve2d.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

namespace velto {
namespace internal {

// The order of the tests follows how often each kind occurs in CAD files:
// B-splines first. None of the tested kernel classes derives from another,
// so the order does not change the result.

ModelData_Curve ModelData_Factory::Create (const opencascade::handle<Geom_Curve>& theCurve)
{
    if (theCurve.IsNull()) {
        return ModelData_Curve();
    }
    // DownCast yields a null handle when the object is of another class, so the condition both
    // converts and tests, and c lives only within its own branch. The return type is the base
    // class by value: the caller receives a ModelData_Curve, not a ModelData_BSplineCurve object,
    // and the kind can be recovered only from what the base part carries.
    if (Handle (Geom_BSplineCurve) c = Handle (Geom_BSplineCurve)::DownCast (theCurve)) { return ModelData_BSplineCurve (c); }
    if (Handle (Geom_Line)         c = Handle (Geom_Line)::DownCast (theCurve))         { return ModelData_Line (c); }
    if (Handle (Geom_Circle)       c = Handle (Geom_Circle)::DownCast (theCurve))       { return ModelData_Circle (c); }
    if (Handle (Geom_Ellipse)      c = Handle (Geom_Ellipse)::DownCast (theCurve))      { return ModelData_Ellipse (c); }
    // Matching goes by the class of the object itself, not by the curve beneath it. A quarter
    // circle held as a Geom_TrimmedCurve over a Geom_Circle fails the four tests above, the circle
    // test included, and becomes a ModelData_TrimmedCurve here, so its trimming is kept.
    if (Handle (Geom_TrimmedCurve) c = Handle (Geom_TrimmedCurve)::DownCast (theCurve)) { return ModelData_TrimmedCurve (c); }
    if (Handle (Geom_OffsetCurve)  c = Handle (Geom_OffsetCurve)::DownCast (theCurve))  { return ModelData_OffsetCurve (c); }
    if (Handle (Geom_BezierCurve)  c = Handle (Geom_BezierCurve)::DownCast (theCurve))  { return ModelData_BezierCurve (c); }
    if (Handle (Geom_Hyperbola)    c = Handle (Geom_Hyperbola)::DownCast (theCurve))    { return ModelData_Hyperbola (c); }
    if (Handle (Geom_Parabola)     c = Handle (Geom_Parabola)::DownCast (theCurve))     { return ModelData_Parabola (c); }
    // A non-null curve of some other class, such as the kernel's ShapeExtend_ComplexCurve, ends
    // here. The result looks the same as for null input, so a caller that must tell the two apart
    // has to test its own handle first.
    return ModelData_Curve();
}

ModelData_Curve2d ModelData_Factory::Create (const opencascade::handle<Geom2d_Curve>& theCurve)
{
    if (theCurve.IsNull()) {
        return ModelData_Curve2d();
    }
    // Same nine kinds in the same order as the 3D overload. The Geom2d classes form a hierarchy
    // separate from the Geom ones, so the 3D tests cannot serve for both.
    if (Handle (Geom2d_BSplineCurve) c = Handle (Geom2d_BSplineCurve)::DownCast (theCurve)) { return ModelData_BSplineCurve2d (c); }
    if (Handle (Geom2d_Line)         c = Handle (Geom2d_Line)::DownCast (theCurve))         { return ModelData_Line2d (c); }
    if (Handle (Geom2d_Circle)       c = Handle (Geom2d_Circle)::DownCast (theCurve))       { return ModelData_Circle2d (c); }
    if (Handle (Geom2d_Ellipse)      c = Handle (Geom2d_Ellipse)::DownCast (theCurve))      { return ModelData_Ellipse2d (c); }
    if (Handle (Geom2d_TrimmedCurve) c = Handle (Geom2d_TrimmedCurve)::DownCast (theCurve)) { return ModelData_TrimmedCurve2d (c); }
    if (Handle (Geom2d_OffsetCurve)  c = Handle (Geom2d_OffsetCurve)::DownCast (theCurve))  { return ModelData_OffsetCurve2d (c); }
    if (Handle (Geom2d_BezierCurve)  c = Handle (Geom2d_BezierCurve)::DownCast (theCurve))  { return ModelData_BezierCurve2d (c); }
    if (Handle (Geom2d_Hyperbola)    c = Handle (Geom2d_Hyperbola)::DownCast (theCurve))    { return ModelData_Hyperbola2d (c); }
    if (Handle (Geom2d_Parabola)     c = Handle (Geom2d_Parabola)::DownCast (theCurve))     { return ModelData_Parabola2d (c); }
    // Reached by other Geom2d_Curve classes, for example the kernel's bisector curves; no
    // approximation by a B-spline is tried.
    return ModelData_Curve2d();
}

ModelData_Surface ModelData_Factory::Create (const opencascade::handle<Geom_Surface>& theSurface)
{
    if (theSurface.IsNull()) {
        return ModelData_Surface();
    }
    // A cylinder shows the path: the B-spline and plane tests give null handles, the third test
    // matches, and a ModelData_CylindricalSurface is built and returned as its ModelData_Surface
    // base.
    if (Handle (Geom_BSplineSurface)            s = Handle (Geom_BSplineSurface)::DownCast (theSurface))            { return ModelData_BSplineSurface (s); }
    if (Handle (Geom_Plane)                     s = Handle (Geom_Plane)::DownCast (theSurface))                     { return ModelData_Plane (s); }
    if (Handle (Geom_CylindricalSurface)        s = Handle (Geom_CylindricalSurface)::DownCast (theSurface))        { return ModelData_CylindricalSurface (s); }
    if (Handle (Geom_ConicalSurface)            s = Handle (Geom_ConicalSurface)::DownCast (theSurface))            { return ModelData_ConicalSurface (s); }
    if (Handle (Geom_SphericalSurface)          s = Handle (Geom_SphericalSurface)::DownCast (theSurface))          { return ModelData_SphericalSurface (s); }
    if (Handle (Geom_ToroidalSurface)           s = Handle (Geom_ToroidalSurface)::DownCast (theSurface))           { return ModelData_ToroidalSurface (s); }
    if (Handle (Geom_BezierSurface)             s = Handle (Geom_BezierSurface)::DownCast (theSurface))             { return ModelData_BezierSurface (s); }
    // Swept surfaces keep their construction. A straight line extruded along a direction is flat,
    // yet its class is Geom_SurfaceOfLinearExtrusion, so it matches here and not at the plane
    // test.
    if (Handle (Geom_SurfaceOfLinearExtrusion)  s = Handle (Geom_SurfaceOfLinearExtrusion)::DownCast (theSurface))  { return ModelData_SurfaceOfLinearExtrusion (s); }
    if (Handle (Geom_SurfaceOfRevolution)       s = Handle (Geom_SurfaceOfRevolution)::DownCast (theSurface))       { return ModelData_SurfaceOfRevolution (s); }
    // As with trimmed curves, the trimmed surface is wrapped as it is: a patch cut from a plane
    // arrives here, and its parameter limits are not dropped in favour of the plane.
    if (Handle (Geom_RectangularTrimmedSurface) s = Handle (Geom_RectangularTrimmedSurface)::DownCast (theSurface)) { return ModelData_RectangularTrimmedSurface (s); }
    if (Handle (Geom_OffsetSurface)             s = Handle (Geom_OffsetSurface)::DownCast (theSurface))             { return ModelData_OffsetSurface (s); }
    // Surface classes beyond the eleven above, such as the kernel's GeomPlate_Surface, give an
    // empty wrapper, as null does.
    return ModelData_Surface();
}

// Tests the same nine classes as the 3D curve overload of ModelData_Factory, so both give the same
// kind of wrapper for the same curve; only the cost differs. A line matches at the first test here
// and at the second there, a B-spline at the eighth here and at the first there.
ModelData_Curve ModelData_CurveFactory::Create (const opencascade::handle<Geom_Curve>& theCurve)
{
    if (theCurve.IsNull()) {
        return ModelData_Curve();
    }
    if (Handle (Geom_Line)         c = Handle (Geom_Line)::DownCast (theCurve))         { return ModelData_Line (c); }
    if (Handle (Geom_Circle)       c = Handle (Geom_Circle)::DownCast (theCurve))       { return ModelData_Circle (c); }
    if (Handle (Geom_Ellipse)      c = Handle (Geom_Ellipse)::DownCast (theCurve))      { return ModelData_Ellipse (c); }
    if (Handle (Geom_Hyperbola)    c = Handle (Geom_Hyperbola)::DownCast (theCurve))    { return ModelData_Hyperbola (c); }
    if (Handle (Geom_Parabola)     c = Handle (Geom_Parabola)::DownCast (theCurve))     { return ModelData_Parabola (c); }
    if (Handle (Geom_TrimmedCurve) c = Handle (Geom_TrimmedCurve)::DownCast (theCurve)) { return ModelData_TrimmedCurve (c); }
    if (Handle (Geom_BezierCurve)  c = Handle (Geom_BezierCurve)::DownCast (theCurve))  { return ModelData_BezierCurve (c); }
    if (Handle (Geom_BSplineCurve) c = Handle (Geom_BSplineCurve)::DownCast (theCurve)) { return ModelData_BSplineCurve (c); }
    if (Handle (Geom_OffsetCurve)  c = Handle (Geom_OffsetCurve)::DownCast (theCurve))  { return ModelData_OffsetCurve (c); }
    // Keep this fallback in step with the one in ModelData_Factory, or the two would answer
    // differently for a curve class that neither lists.
    return ModelData_Curve();
}

} // namespace internal
} // namespace velto
