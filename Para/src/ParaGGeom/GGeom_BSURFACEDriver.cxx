/*
 * Builds a kernel B-spline surface from the NURBS node that a B_SURFACE refers to. The layout is
 * checked first, then the vertex and knot arrays are fetched, and only then are poles read by
 * index. Wrong data or a control point too far out is reported as a failure and creates no
 * surface, though the common surface step still runs. Knot and weight checks only report and do
 * not stop the conversion.
 */
#include <GGeom_BSURFACEDriver.hxx>

#include <Base_Logger.hxx>
#include <ParaGGeom_BSplineData.hxx>
#include <ParaSchema_B_SURFACE.hxx>
#include <ParaSchema_NURBS_SURF.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_BSURFACEDriver::GetSourceType()
{
    return STANDARD_TYPE (B_SURFACE);
}

void GGeom_BSURFACEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    const B_SURFACE&  aSurface = static_cast<const B_SURFACE&> (*theSource);
    const NURBS_SURF* aNurbs   = dynamic_cast<const NURBS_SURF*> (aSurface.nurbs.get());
    // Without a NURBS node there is nothing to check or name: theResult stays as it was and the
    // base Paste is not run.
    if (!aNurbs) {
        return;
    }
    const int  aNbU       = aNurbs->n_u_vertices;
    const int  aNbV       = aNurbs->n_v_vertices;
    const int  aDim       = aNurbs->vertex_dim;
    const bool isRational = aNurbs->rational;
    opencascade::handle<TColStd_HArray1OfReal>    aUKnots, aVKnots;
    opencascade::handle<TColStd_HArray1OfInteger> aUMults, aVMults;
    // A rational vertex has four values, a plain one three. The counts are tested here before they
    // are cast to size_t below, where a negative one would turn into a huge size.
    const bool isLayout = aDim == (isRational ? 4 : 3) && ParaGGeom_BSplineData::IsDegree (aNurbs->u_degree)
                       && ParaGGeom_BSplineData::IsDegree (aNurbs->v_degree) && aNbU >= 2 && aNbV >= 2;
    // The casts come before the products, so large counts are not multiplied as int.
    const double* aValues =
        isLayout ? ParaGGeom_BSplineData::Vertices (aNurbs->bspline_vertices,
                                                    static_cast<size_t> (aNbU) * static_cast<size_t> (aNbV) * static_cast<size_t> (aDim))
                 : nullptr;
    // The order matters: a null aValues skips the knots, and past this test both knot and
    // multiplicity arrays are ready for use.
    if (!aValues || !ParaGGeom_BSplineData::Knots (aNurbs->u_knots, aNurbs->u_knot_mult, aNurbs->u_degree, aNbU, aUKnots, aUMults)
        || !ParaGGeom_BSplineData::Knots (aNurbs->v_knots, aNurbs->v_knot_mult, aNurbs->v_degree, aNbV, aVKnots, aVMults)) {
        theGenerator->AddFail (theSource, "Wrong B-Spline data. No surface created");
        GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
        return;
    }
    CheckKnots (theSource, "B_SURFACE", aUKnots->Array1(), theGenerator);
    CheckKnots (theSource, "B_SURFACE", aVKnots->Array1(), theGenerator);
    // Gets the vertices as stored, before the loop below divides them by their weights.
    CheckWeights (theSource, "B_SURFACE", aValues, static_cast<size_t> (aNbU) * static_cast<size_t> (aNbV), aDim, isRational, theGenerator);
    const long long aFar =
        ParaGGeom_BSplineData::FarVertex (aValues, static_cast<size_t> (aNbU) * static_cast<size_t> (aNbV), aDim, isRational);
    // A result of zero or more is the index of the offending vertex, counted from zero; the
    // message adds one, so index 0 is reported as control point 1.
    if (aFar >= 0) {
        VELTO_LOG_WARNING ("The B_SURFACE " << aSurface.Tag() << " has its control point " << aFar + 1 << " farther than "
                                            << ParaGGeom_BSplineData::Reach() << " m from the origin, far outside what a part "
                                            << "can hold; the surface is not used");
        theGenerator->AddFail (theSource, "A control point lies far outside the model. No surface created");
        GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
        return;
    }
    const double         aCoef = theGenerator->UnitCoef();
    TColgp_Array2OfPnt   aPoles (1, aNbU, 1, aNbV);
    TColStd_Array2OfReal aWeights (1, aNbU, 1, aNbV);
    for (int i = 0; i < aNbU; ++i) {
        for (int j = 0; j < aNbV; ++j) {
            // V runs fastest in the vertex array. With 4 vertices in V and 3 values each, i = 1
            // and j = 2 start at (1 * 4 + 2) * 3 = 18.
            const double* v = aValues + (static_cast<size_t> (i) * static_cast<size_t> (aNbV) + static_cast<size_t> (j)) * static_cast<size_t> (aDim);
            const double  w = isRational ? v[3] : 1.0;
            const double  a = std::fabs (w);
            // Rational vertices are stored multiplied by their weight, so (2, 4, 6) with weight 2
            // becomes the pole (1, 2, 3), then scaled to model units. For a plain vertex the
            // divisor is 1. Kernel arrays count from 1, hence the shifted indices.
            aPoles.SetValue (i + 1, j + 1, gp_Pnt (v[0] / a * aCoef, v[1] / a * aCoef, v[2] / a * aCoef));
            aWeights.SetValue (i + 1, j + 1, w);
        }
    }
    opencascade::handle<Geom_BSplineSurface> aKernel =
        isRational ? new Geom_BSplineSurface (aPoles, aWeights, aUKnots->Array1(), aVKnots->Array1(), aUMults->Array1(),
                                              aVMults->Array1(), aNurbs->u_degree, aNurbs->v_degree, false, false)
                   : new Geom_BSplineSurface (aPoles, aUKnots->Array1(), aVKnots->Array1(), aUMults->Array1(), aVMults->Array1(),
                                              aNurbs->u_degree, aNurbs->v_degree, false, false);
    // The surface is built as non-periodic from the full set of poles and knots, and made periodic
    // afterwards; the kernel then adapts its own poles and knots.
    if (aNurbs->u_periodic) {
        aKernel->SetUPeriodic();
    }
    if (aNurbs->v_periodic) {
        aKernel->SetVPeriodic();
    }
    theResult = new BaseGGeom_Surface (aKernel);
    GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
