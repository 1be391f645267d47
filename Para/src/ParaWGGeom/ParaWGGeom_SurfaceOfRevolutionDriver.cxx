/*
 * Turns a kernel surface of revolution into a SPUN_SURF node over the node of its profile curve.
 * The profile is converted first; then the axis, a reference X axis and any poles are filled in,
 * and the node is registered as an owner of the profile. The wrapper swaps the two parameters,
 * since the kernel puts the angle first and XT puts it second. A location that is not finite or a
 * failed profile is reported and gives no result.
 */
#include <ParaWGGeom_SurfaceOfRevolutionDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_Curve.hxx>
#include <ParaSchema_SPUN_SURF.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGGeom_Surface.hxx>

#include <Geom_SurfaceOfRevolution.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace ParaWGGeom_SurfaceOfRevolutionDriverLocal {

// Curve parameters of at least this magnitude are treated as infinite and replaced by finite ones
// before sampling.
const double THE_UNBOUNDED = 1e100;

//! A unit vector across the axis in the plane of the profile, from three
//! points of the profile; false when the profile is not planar through
//! the axis's location or its points are too close to the axis.
bool XAxis (const Geom_Curve& theProfile, const gp_Ax1& theAxis, gp_XYZ& theXAxis)
{
    // A profile unbounded both ways is sampled over [-10.123456, 15.123456]. One that starts at
    // 100 without an end gets 112.3456 as its end, so the range stays increasing.
    double f = theProfile.FirstParameter();
    double l = theProfile.LastParameter();
    if (std::abs (f) >= THE_UNBOUNDED) {
        f = std::min (l - 25.6789, -10.123456);
    }
    if (std::abs (l) >= THE_UNBOUNDED) {
        l = std::max (f + 12.3456, 15.123456);
    }
    // The samples keep the order a < m < b inside the range: over [0, 1] they fall at about 0.059,
    // 0.478 and 0.878.
    const double  m  = f + (l - f) * 0.478;
    const double  a  = f + (m - f) * 0.123;
    const double  b  = l - (l - m) * 0.234;
    const gp_XYZ& aL = theAxis.Location().XYZ();
    const gp_XYZ  da = theProfile.Value (a).XYZ() - aL;
    const gp_XYZ  db = theProfile.Value (b).XYZ() - aL;
    const gp_XYZ  dm = theProfile.Value (m).XYZ() - aL;
    const gp_XYZ  aN = dm.Crossed (db);
    const gp_XYZ  aM = da.Crossed (dm);
    // A cross product vanishes when two samples line up with the axis's location, which leaves no
    // plane to measure. The negated form also rejects NaN.
    if (!(aM.SquareModulus() > 1e-14 && aN.SquareModulus() > 1e-14)) {
        return false;
    }
    // Both normals must lie on one line for the samples and the location to share a plane;
    // opposite normals are accepted too.
    const double anAngle = gp_Dir (aM).Angle (gp_Dir (aN));
    if (!(anAngle <= 1e-12 || M_PI - anAngle <= 1e-12)) {
        return false;
    }
    // Perpendicular to both the axis and the plane's normal. For the axis Z and samples (1, 0, 0),
    // (1, 0, 1), (1, 0, 2), aN is (0, -1, 0) and the result (1, 0, 0). It vanishes when the plane
    // is perpendicular to the axis.
    const gp_XYZ anX = theAxis.Direction().XYZ().Crossed (aN / aN.Modulus());
    if (anX.SquareModulus() <= 1e-28) {
        return false;
    }
    theXAxis = anX.Normalized();
    return true;
}

} // namespace ParaWGGeom_SurfaceOfRevolutionDriverLocal

const opencascade::handle<Standard_Type>& ParaWGGeom_SurfaceOfRevolutionDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_SurfaceOfRevolution);
}

void ParaWGGeom_SurfaceOfRevolutionDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                  opencascade::handle<Standard_Transient>&       theResult,
                                                  Base_GeneratorV2*                              theGenerator) const
{
    namespace L = ParaWGGeom_SurfaceOfRevolutionDriverLocal;
    typedef ParaWGGeom_GeometryDriverHelper            Helper;
    const opencascade::handle<Geom_SurfaceOfRevolution> aSurface = opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (theSource);
    const opencascade::handle<Geom_Curve>&              aProfile = aSurface->BasisCurve();
    const gp_Ax1                                        anAxis   = aSurface->Axis();
    if (!Helper::IsFinite (anAxis.Location().XYZ())) {
        Helper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    opencascade::handle<Standard_Transient> aProfileResult;
    boost::intrusive_ptr<Base_Binder>       aProfileBinder;
    const opencascade::handle<Curve>        aNodeProfile =
        !aProfile.IsNull() && Helper::PasteChild (theGenerator, aProfile, aProfileResult, aProfileBinder)
            ? opencascade::handle<Curve>::DownCast (aProfileResult)
            : nullptr;
    if (aNodeProfile.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a profile curve");
        return;
    }
    const double                         aCoef = theGenerator->UnitCoef();
    const opencascade::handle<SPUN_SURF> aNode = new SPUN_SURF();
    aNode->sense = '-';
    aNode->base  = Helper::ToLength (anAxis.Location().XYZ(), aCoef);
    aNode->axis  = Helper::ToVector (anAxis.Direction().XYZ());
    gp_XYZ anX;
    // The profile is not null here, as a null one has already ended in the failure above. A
    // profile that gives no X axis does not stop the conversion.
    aNode->x_axis = L::XAxis (*aProfile, anAxis, anX) ? Helper::ToVector (anX) : Helper::NullVector();
    aNode->profile.SetEntity (aNodeProfile);

    // The poles: where the profile's ends lie on the axis.
    double aStartParam = ParaBase::THE_NULL_REAL, anEndParam = ParaBase::THE_NULL_REAL;
    gp_Pnt aStart, anEnd;
    // A kernel length: 1e-5 for a coefficient of 1000.
    const double                                aPrecision = aCoef * 1e-8;
    const opencascade::handle<ShapeAnalysis_Surface> anAnalysis = new ShapeAnalysis_Surface (aSurface);
    const int                                   aCount     = anAnalysis->NbSingularities (aPrecision);
    if (aCount > 0) {
        double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
        aSurface->Bounds (aU1, aU2, aV1, aV2);
        for (int i = 1; i <= aCount; ++i) {
            double           aPreci = 0.0, aFirst = 0.0, aLast = 0.0;
            gp_Pnt           aPoint;
            gp_Pnt2d         aFirst2d, aLast2d;
            Standard_Boolean isUIso = Standard_False;
            // A pole on the axis is a line of constant V collapsed to a point, so singularities
            // along constant U are skipped.
            if (!anAnalysis->Singularity (i, aPreci, aPoint, aFirst2d, aLast2d, aFirst, aLast, isUIso) || isUIso) {
                continue;
            }
            // A singularity at the lower V bound is the start, any other one the end. The exact
            // bound is stored, not the computed 2D value.
            if (std::abs (aFirst2d.Y() - aV1) <= aPrecision / 100.0) {
                aStart      = aPoint;
                aStartParam = aV1;
            } else {
                anEnd      = aPoint;
                anEndParam = aV2;
            }
        }
    }
    // The null real doubles as the "not found" mark, so each end is written as a point with its
    // parameter or as nulls for both.
    const bool hasStart = aStartParam != ParaBase::THE_NULL_REAL;
    const bool hasEnd   = anEndParam != ParaBase::THE_NULL_REAL;
    aNode->start        = hasStart ? Helper::ToLength (aStart.XYZ(), aCoef) : Helper::NullVector();
    aNode->start_param  = hasStart ? aNodeProfile->OriginalParameter (aStartParam, aCoef) : ParaBase::THE_NULL_REAL;
    aNode->end          = hasEnd ? Helper::ToLength (anEnd.XYZ(), aCoef) : Helper::NullVector();
    aNode->end_param    = hasEnd ? aNodeProfile->OriginalParameter (anEndParam, aCoef) : ParaBase::THE_NULL_REAL;
    Helper::CreateGeometricOwner (aNode, aNodeProfile, aProfileBinder, theGenerator);

    // Kernel (angle, profile parameter) is XT (profile parameter, angle).
    const double                                  aScale   = aNodeProfile->ParamScale (aCoef);
    const opencascade::handle<ParaWGGeom_Surface> aWrapper = new ParaWGGeom_Surface (aNode, aScale != 0.0 ? 1.0 / aScale : 1.0, 1.0);
    // Mirroring about the diagonal swaps the coordinates before the scales apply. With a profile
    // scale of 1000, kernel (1.57, 50) becomes (50, 1.57) and then (0.05, 1.57), so the profile's
    // scale belongs in the U slot.
    aWrapper->myTrsf.SetMirror (gp_Ax2d (gp_Pnt2d (0.0, 0.0), gp_Dir2d (0.7071067811865475, 0.7071067811865475)));
    theResult = aWrapper;
    ParaWGGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
