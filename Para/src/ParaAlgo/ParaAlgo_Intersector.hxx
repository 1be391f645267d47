#ifndef _ParaAlgo_Intersector_HeaderFile
#define _ParaAlgo_Intersector_HeaderFile

#include <Algo_BSplineCurveProcessor.hxx>
#include <BaseGGeom_Curve.hxx>

#include <BSplCLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_Array1.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>

namespace velto {
namespace internal {

//! Rebuilds an intersection curve of two elementary surfaces from the
//! surfaces: the branch of their intersection that runs through the chart
//! points, cut to the stretch the points cover, oriented along them and
//! parametrised by their spacing.
class VELTO_EXPORT ParaAlgo_Intersector
{
public:
    //! The distance within which a fitted curve counts as closed.
    static double ClosureTolerance() { return 0.0648; }

    //! The distance within which a curve re-parametrised by its length
    //! follows the intersection: a tenth of the XT linear precision (1e-8 m)
    //! in model units (theUnitCoef model units a metre), so that edges on it
    //! keep the model's precision; not below 1e-8.
    static double FitTolerance (double theUnitCoef) { return std::max (theUnitCoef * 1e-9, 1e-8); }

    //! True when a curve was put into theResult; false leaves it as it was.
    //! theStart and theEnd tell that the first or last point is a
    //! terminator (an end where a branch may pass more than once). With
    //! theReparametrize the curve takes a parameter that follows the points'
    //! spacing, approximated within theTolerance (FitTolerance); a curve that
    //! cannot is marked as not keeping it.
    static bool Intersect (const opencascade::handle<Geom_Surface>&               theS1,
                           const opencascade::handle<Geom_Surface>&               theS2,
                           const NCollection_Array1<gp_Pnt>&                      thePoints,
                           bool                                                   theStart,
                           bool                                                   theEnd,
                           const opencascade::handle<Algo_BSplineCurveProcessor>& theProcessor,
                           bool                                                   theReparametrize,
                           double                                                 theTolerance,
                           opencascade::handle<BaseGGeom_Curve>&                  theResult);
};

//! Maps the knots of the curve linearly onto [theFirst, theLast]; false for
//! an empty handle.
template <typename C>
bool Reparametrize (const C& theCurve, double theFirst, double theLast)
{
    if (theCurve.IsNull()) {
        return false;
    }
    TColStd_Array1OfReal aKnots (1, theCurve->NbKnots());
    theCurve->Knots (aKnots);
    BSplCLib::Reparametrize (theFirst, theLast, aKnots);
    theCurve->SetKnots (aKnots);
    return true;
}

} // namespace internal
} // namespace velto

#endif
