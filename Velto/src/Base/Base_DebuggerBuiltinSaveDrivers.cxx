/*
 * Writes kernel geometry to text files for debugging, one driver for each source type that
 * GetSourceType names. The drivers for 3D geometry, 2D geometry and point arrays write files
 * themselves, using theName as the file path. The adaptor drivers write none: they take the curve
 * or surface out of the adaptor and hand it to the global Base_Debugger, whose flags apply again
 * and which is given no name. What a driver cannot use is passed over silently, so that a debug
 * save does not report errors to the algorithm that asked for it.
 */
#include <Base_DebuggerBuiltinSaveDrivers.hxx>

#include <Base_Debugger.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomTools.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <fstream>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Base_DebuggerSaveDriver, Standard_Transient)
IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Base_DebuggerGeometrySaveDriver, velto::internal::Base_DebuggerSaveDriver)
IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Base_DebuggerGeometry2dSaveDriver, velto::internal::Base_DebuggerSaveDriver)
IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Base_DebuggerArray1OfPntSaveDriver, velto::internal::Base_DebuggerSaveDriver)
IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Base_DebuggerAdaptor3dHCurveOnSurfaceSaveDriver, velto::internal::Base_DebuggerSaveDriver)
IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Base_DebuggerGeom2dAdaptorHCurveSaveDriver, velto::internal::Base_DebuggerSaveDriver)
IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Base_DebuggerGeomAdaptorHCurveSaveDriver, velto::internal::Base_DebuggerSaveDriver)
IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Base_DebuggerGeomAdaptorHSurfaceSaveDriver, velto::internal::Base_DebuggerSaveDriver)

namespace velto {
namespace internal {

namespace Base_DebuggerDrivers {

//! The Draw harness type of a geometry, for the "_draw" file's header.
inline const char* DrawType (const opencascade::handle<Standard_Transient>& theGeometry)
{
    // The general class is tested first and its special kinds inside, so a trimmed 3D curve falls
    // through to "DrawTrSurf_Curve". Whatever is neither a surface nor a 3D curve ends among the
    // 2D names, so callers must pass only surfaces, 3D curves or 2D curves, and never null.
    if (theGeometry->IsKind (STANDARD_TYPE (Geom_Surface))) {
        if (theGeometry->IsKind (STANDARD_TYPE (Geom_BSplineSurface))) return "DrawTrSurf_BSplineSurface";
        if (theGeometry->IsKind (STANDARD_TYPE (Geom_BezierSurface))) return "DrawTrSurf_BezierSurface";
        return "DrawTrSurf_Surface";
    }
    if (theGeometry->IsKind (STANDARD_TYPE (Geom_Curve))) {
        if (theGeometry->IsKind (STANDARD_TYPE (Geom_BSplineCurve))) return "DrawTrSurf_BSplineCurve";
        if (theGeometry->IsKind (STANDARD_TYPE (Geom_BezierCurve))) return "DrawTrSurf_BezierCurve";
        return "DrawTrSurf_Curve";
    }
    if (theGeometry->IsKind (STANDARD_TYPE (Geom2d_BSplineCurve))) return "DrawTrSurf_BSplineCurve2d";
    if (theGeometry->IsKind (STANDARD_TYPE (Geom2d_BezierCurve))) return "DrawTrSurf_BezierCurve2d";
    return "DrawTrSurf_Curve2d";
}

inline void WriteText (const opencascade::handle<Standard_Transient>& theGeometry, std::ostream& theStream)
{
    // Each downcast gives null for a foreign type, and the first that succeeds picks the
    // GeomTools::Write overload. An object of none of the three kinds writes nothing.
    if (auto aSurface = opencascade::handle<Geom_Surface>::DownCast (theGeometry)) {
        GeomTools::Write (aSurface, theStream);
    } else if (auto aCurve = opencascade::handle<Geom_Curve>::DownCast (theGeometry)) {
        GeomTools::Write (aCurve, theStream);
    } else if (auto aCurve2d = opencascade::handle<Geom2d_Curve>::DownCast (theGeometry)) {
        GeomTools::Write (aCurve2d, theStream);
    }
}

//! name: the kernel text; name + "_draw": a Draw header and the same text.
inline void WriteGeometry (const opencascade::handle<Standard_Transient>& theGeometry, const char* theName)
{
    const std::string aName (theName);
    // Pass 0 writes the plain file and pass 1 the Draw one: the name "c1" gives "c1" and then
    // "c1_draw". Existing files of these names are overwritten.
    for (int aDraw = 0; aDraw < 2; ++aDraw) {
        std::ofstream aFile (aDraw ? aName + "_draw" : aName, std::ios::out | std::ios::trunc);
        // Failing to open one file does not stop the other from being written.
        if (!aFile) {
            continue;
        }
        aFile.precision (17);
        if (aDraw) {
            aFile << DrawType (theGeometry) << "\n";
        }
        WriteText (theGeometry, aFile);
    }
}

inline void WritePoint (const gp_Pnt& thePoint, const char* theName)
{
    const std::string aName (theName);
    for (int aDraw = 0; aDraw < 2; ++aDraw) {
        std::ofstream aFile (aDraw ? aName + "_draw" : aName, std::ios::out | std::ios::trunc);
        if (!aFile) {
            continue;
        }
        // 17 significant digits are enough for a double to be read back as exactly the same value.
        aFile.precision (17);
        if (aDraw) {
            // For the point (1, 2, 3) the plain file holds "1 2 3", while the Draw file has the
            // type name on its first line and "1 1 2 3" on its second.
            aFile << "DrawTrSurf_Point\n1 " << thePoint.X() << " " << thePoint.Y() << " " << thePoint.Z() << "\n\n0\n";
        } else {
            aFile << thePoint.X() << " " << thePoint.Y() << " " << thePoint.Z() << "\n";
        }
    }
}

} // namespace Base_DebuggerDrivers

// Broader than what Save writes: Geom_Geometry also covers vectors and axis placements, for which
// Save makes no file.
opencascade::handle<Standard_Type> Base_DebuggerGeometrySaveDriver::GetSourceType() { return STANDARD_TYPE (Geom_Geometry); }
opencascade::handle<Standard_Type> Base_DebuggerGeometry2dSaveDriver::GetSourceType() { return STANDARD_TYPE (Geom2d_Geometry); }
opencascade::handle<Standard_Type> Base_DebuggerArray1OfPntSaveDriver::GetSourceType() { return STANDARD_TYPE (TColgp_HArray1OfPnt); }
opencascade::handle<Standard_Type> Base_DebuggerAdaptor3dHCurveOnSurfaceSaveDriver::GetSourceType() { return STANDARD_TYPE (Adaptor3d_CurveOnSurface); }
opencascade::handle<Standard_Type> Base_DebuggerGeom2dAdaptorHCurveSaveDriver::GetSourceType() { return STANDARD_TYPE (Geom2dAdaptor_Curve); }
opencascade::handle<Standard_Type> Base_DebuggerGeomAdaptorHCurveSaveDriver::GetSourceType() { return STANDARD_TYPE (GeomAdaptor_Curve); }
opencascade::handle<Standard_Type> Base_DebuggerGeomAdaptorHSurfaceSaveDriver::GetSourceType() { return STANDARD_TYPE (GeomAdaptor_Surface); }

void Base_DebuggerGeometrySaveDriver::Save (const opencascade::handle<Standard_Transient>& theObject, const char* theName) const
{
    // The object is dereferenced without a test, so it must not be null. Curves and surfaces share
    // one writer; a point is neither, and needs its own text form.
    if (theObject->IsKind (STANDARD_TYPE (Geom_Curve)) || theObject->IsKind (STANDARD_TYPE (Geom_Surface))) {
        Base_DebuggerDrivers::WriteGeometry (theObject, theName);
    } else if (auto aPoint = opencascade::handle<Geom_CartesianPoint>::DownCast (theObject)) {
        Base_DebuggerDrivers::WritePoint (aPoint->Pnt(), theName);
    }
}

void Base_DebuggerGeometry2dSaveDriver::Save (const opencascade::handle<Standard_Transient>& theObject, const char* theName) const
{
    // Other 2D geometry, such as points, leaves no file.
    if (theObject->IsKind (STANDARD_TYPE (Geom2d_Curve))) {
        Base_DebuggerDrivers::WriteGeometry (theObject, theName);
    }
}

void Base_DebuggerArray1OfPntSaveDriver::Save (const opencascade::handle<Standard_Transient>& theObject, const char* theName) const
{
    const opencascade::handle<TColgp_HArray1OfPnt> aPoints = opencascade::handle<TColgp_HArray1OfPnt>::DownCast (theObject);
    std::ofstream aFile (theName, std::ios::out | std::ios::trunc);
    if (aPoints.IsNull() || !aFile) {
        return;
    }
    aFile.precision (17);
    // Kernel arrays may start at any index, so the count comes from both bounds: 3 to 7 gives 7 -
    // 3 + 1 = 5 points. Upper is itself a valid index, hence the inclusive loop.
    aFile << (aPoints->Upper() - aPoints->Lower() + 1) << "\n";
    for (int i = aPoints->Lower(); i <= aPoints->Upper(); ++i) {
        const gp_Pnt& aPnt = aPoints->Value (i);
        aFile << aPnt.X() << " " << aPnt.Y() << " " << aPnt.Z() << "\n";
    }
}

void Base_DebuggerAdaptor3dHCurveOnSurfaceSaveDriver::Save (const opencascade::handle<Standard_Transient>& theObject,
                                                            const char*) const
{
    const opencascade::handle<Adaptor3d_CurveOnSurface> anAdaptor = opencascade::handle<Adaptor3d_CurveOnSurface>::DownCast (theObject);
    if (anAdaptor.IsNull()) {
        return;
    }
    // One adaptor yields two saves, the curve in the surface's parameter space and the surface.
    // Both are adaptors again, so each goes back through the debugger to be handled by its own
    // type, and the name given here is not used.
    Base_Debugger::GlobalInstance().Save (anAdaptor->GetCurve());
    Base_Debugger::GlobalInstance().Save (anAdaptor->GetSurface());
}

void Base_DebuggerGeom2dAdaptorHCurveSaveDriver::Save (const opencascade::handle<Standard_Transient>& theObject, const char*) const
{
    const opencascade::handle<Geom2dAdaptor_Curve> anAdaptor = opencascade::handle<Geom2dAdaptor_Curve>::DownCast (theObject);
    // An adaptor that was never loaded has a null curve, which the trimmed curve below could not
    // be built on.
    if (anAdaptor.IsNull() || anAdaptor->Curve().IsNull()) {
        return;
    }
    try {
        // The adaptor keeps its range apart from the basis curve, so saving Curve() alone would
        // lose it: an adaptor over a circle from 0 to 1.5 is saved as that arc, not as the full
        // circle. The two flags keep the direction of the basis curve and adjust the range on a
        // periodic one.
        const opencascade::handle<Geom2d_TrimmedCurve> aCurve =
            new Geom2d_TrimmedCurve (anAdaptor->Curve(), anAdaptor->FirstParameter(), anAdaptor->LastParameter(), true, true);
        Base_Debugger::GlobalInstance().Save (aCurve);
    } catch (const Standard_Failure&) {
        // a range the kernel cannot trim to: nothing to save
    }
}

void Base_DebuggerGeomAdaptorHCurveSaveDriver::Save (const opencascade::handle<Standard_Transient>& theObject, const char*) const
{
    const opencascade::handle<GeomAdaptor_Curve> anAdaptor = opencascade::handle<GeomAdaptor_Curve>::DownCast (theObject);
    if (anAdaptor.IsNull() || anAdaptor->Curve().IsNull()) {
        return;
    }
    // Trimming raises a Standard_Failure for equal parameters, or for a range outside a curve that
    // is not periodic. The try block also spans the nested Save, so a kernel failure raised there
    // ends here too.
    try {
        const opencascade::handle<Geom_TrimmedCurve> aCurve =
            new Geom_TrimmedCurve (anAdaptor->Curve(), anAdaptor->FirstParameter(), anAdaptor->LastParameter(), true, true);
        Base_Debugger::GlobalInstance().Save (aCurve);
    } catch (const Standard_Failure&) {
    }
}

void Base_DebuggerGeomAdaptorHSurfaceSaveDriver::Save (const opencascade::handle<Standard_Transient>& theObject, const char*) const
{
    const opencascade::handle<GeomAdaptor_Surface> anAdaptor = opencascade::handle<GeomAdaptor_Surface>::DownCast (theObject);
    // Unlike the curves, the surface is handed on whole: the parameter bounds held by the adaptor
    // do not reach the file.
    if (!anAdaptor.IsNull() && !anAdaptor->Surface().IsNull()) {
        Base_Debugger::GlobalInstance().Save (anAdaptor->Surface());
    }
}

} // namespace internal
} // namespace velto
