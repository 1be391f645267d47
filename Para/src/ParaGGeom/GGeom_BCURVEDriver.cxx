/*
 * Turns the NURBS data behind a B_CURVE into a kernel B-spline, in space or in a surface's
 * parameter plane depending on the vertex layout. The counts are checked against the stored arrays
 * before anything is read from them, then knots, weights and distance are examined, and only then
 * are poles built. Bad data adds a Fail message and leaves the result unset by this method. Except
 * when there is no NURBS node, every path ends in the base class's Paste.
 */
#include <GGeom_BCURVEDriver.hxx>

#include <Base_Logger.hxx>
#include <ParaGGeom_BSplineData.hxx>
#include <ParaSchema_B_CURVE.hxx>
#include <ParaSchema_NURBS_CURVE.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_BCURVEDriver::GetSourceType()
{
    return STANDARD_TYPE (B_CURVE);
}

void GGeom_BCURVEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                opencascade::handle<Standard_Transient>&       theResult,
                                Base_GeneratorV2*                              theGenerator) const
{
    const B_CURVE&     aCurve = static_cast<const B_CURVE&> (*theSource);
    // Without a NURBS node there is nothing to convert: the method leaves with no result and no
    // message, and the base class is not called.
    const NURBS_CURVE* aNurbs = dynamic_cast<const NURBS_CURVE*> (aCurve.nurbs.get());
    if (!aNurbs) {
        return;
    }
    const int  aDegree    = aNurbs->degree;
    const int  aCount     = aNurbs->n_vertices;
    const int  aDim       = aNurbs->vertex_dim;
    const bool isRational = aNurbs->rational;
    // A rational vertex carries its weight as one extra last coordinate, so the dimension alone
    // does not decide the case. A vertex_dim of 3 means x, y, z when not rational, but two
    // coordinates and a weight when rational. Other combinations match neither flag and fail
    // below.
    const bool is3d       = (aDim == 3 && !isRational) || (aDim == 4 && isRational);
    const bool is2d       = (aDim == 2 && !isRational) || (aDim == 3 && isRational);
    opencascade::handle<TColStd_HArray1OfReal>    aKnots;
    opencascade::handle<TColStd_HArray1OfInteger> aMults;
    // Counts, layouts and values that the stored arrays cannot back would
    // read beyond them.
    const double* aValues = (is3d || is2d) && ParaGGeom_BSplineData::IsDegree (aDegree) && aCount >= 2
                                ? ParaGGeom_BSplineData::Vertices (aNurbs->bspline_vertices,
                                                                   static_cast<size_t> (aCount) * static_cast<size_t> (aDim))
                                : nullptr;
    // The order of the operands matters: null values stop the test before the knots are read with
    // a degree or count already refused.
    if (!aValues || !ParaGGeom_BSplineData::Knots (aNurbs->knots, aNurbs->knot_mult, aDegree, aCount, aKnots, aMults)) {
        theGenerator->AddFail (theSource, "Wrong B-Spline data. No curve created");
        GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
        return;
    }
    CheckKnots (theSource, "B_CURVE", aKnots->Array1(), theGenerator);
    CheckWeights (theSource, "B_CURVE", aValues, static_cast<size_t> (aCount), aDim, isRational, theGenerator);
    if (is3d) {
        // A negative index means that no vertex is too far. The index counts from zero, hence the
        // added one in the message. Curves in parameter space skip this test.
        const long long aFar = ParaGGeom_BSplineData::FarVertex (aValues, static_cast<size_t> (aCount), aDim, isRational);
        if (aFar >= 0) {
            VELTO_LOG_WARNING ("The B_CURVE " << aCurve.Tag() << " has its control point " << aFar + 1 << " farther than "
                                              << ParaGGeom_BSplineData::Reach() << " m from the origin, far outside what a part "
                                              << "can hold; the curve is not used");
            theGenerator->AddFail (theSource, "A control point lies far outside the model. No curve created");
            GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
            return;
        }
    }
    const double           aCoef = theGenerator->UnitCoef();
    // Kernel arrays count from 1 and the stored vertices from 0, which is why each SetValue uses i
    // + 1. When the curve is not rational the weights are all 1 and are not passed on.
    TColStd_Array1OfReal   aWeights (1, aCount);
    for (int i = 0; i < aCount; ++i) {
        const double* v = aValues + static_cast<size_t> (i) * static_cast<size_t> (aDim);
        const double  w = isRational ? v[aDim - 1] : 1.0;
        aWeights.SetValue (i + 1, w);
    }
    if (is3d) {
        TColgp_Array1OfPnt aPoles (1, aCount);
        for (int i = 0; i < aCount; ++i) {
            const double* v = aValues + static_cast<size_t> (i) * static_cast<size_t> (aDim);
            // Stored coordinates are already multiplied by the weight, while the kernel wants
            // plain poles, so they are divided first and scaled to the target unit after. With a
            // unit factor of 1000, the vertex (2, 4, 6, 2) becomes the pole (1000, 2000, 3000)
            // with weight 2.
            const double  w = isRational ? std::fabs (v[aDim - 1]) : 1.0;
            aPoles.SetValue (i + 1, gp_Pnt (v[0] / w * aCoef, v[1] / w * aCoef, v[2] / w * aCoef));
        }
        // Built as non-periodic, where the multiplicities must sum to poles + degree + 1: four
        // poles of degree 3 need a sum of 8. SetPeriodic then converts the finished curve, since a
        // periodic one follows another count.
        opencascade::handle<Geom_BSplineCurve> aKernel =
            isRational ? new Geom_BSplineCurve (aPoles, aWeights, aKnots->Array1(), aMults->Array1(), aDegree, false, true)
                       : new Geom_BSplineCurve (aPoles, aKnots->Array1(), aMults->Array1(), aDegree, false);
        if (aNurbs->periodic) {
            aKernel->SetPeriodic();
        }
        theResult = new BaseGGeom_Curve (aKernel);
    } else {
        TColgp_Array1OfPnt2d aPoles (1, aCount);
        for (int i = 0; i < aCount; ++i) {
            const double* v = aValues + static_cast<size_t> (i) * static_cast<size_t> (aDim);
            const double  w = isRational ? std::fabs (v[aDim - 1]) : 1.0;
            // No unit factor here: these are surface parameters, not lengths in the model.
            aPoles.SetValue (i + 1, gp_Pnt2d (v[0] / w, v[1] / w));
        }
        opencascade::handle<Geom2d_BSplineCurve> aKernel =
            isRational ? new Geom2d_BSplineCurve (aPoles, aWeights, aKnots->Array1(), aMults->Array1(), aDegree, false)
                       : new Geom2d_BSplineCurve (aPoles, aKnots->Array1(), aMults->Array1(), aDegree, false);
        if (aNurbs->periodic) {
            aKernel->SetPeriodic();
        }
        theResult = new BaseGGeom_PCurve (aKernel);
    }
    // Runs after theResult is set, so that the base class's step receives the finished curve.
    GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
