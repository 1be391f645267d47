/*
 * Reports at which ends of its U and V ranges a surface shrinks to a point, by sorting the
 * kernel's list of singularities by direction and end. A null or regular surface gives none in
 * both directions.
 */
#include <ACISAlgo_Surface.hxx>

#include <ShapeAnalysis_Surface.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// A second singularity in one direction makes it Both without a look at its end. A sphere,
// degenerate at V = -pi/2 and pi/2, goes from None through one end to Both.
void ACISAlgo_Surface_Add (ACISGeom::Singularity& theValue, bool theIsLow)
{
    if (theValue == ACISGeom::Singularity_None) {
        theValue = theIsLow ? ACISGeom::Singularity_Low : ACISGeom::Singularity_High;
    } else {
        theValue = ACISGeom::Singularity_Both;
    }
}

} // namespace

void ACISAlgo_Surface::ComputeSingularities (const opencascade::handle<Geom_Surface>& theSurface,
                                             double                                   theTolerance,
                                             ACISGeom::Singularity&                   theU,
                                             ACISGeom::Singularity&                   theV)
{
    theU = ACISGeom::Singularity_None;
    theV = ACISGeom::Singularity_None;
    if (theSurface.IsNull()) {
        return;
    }
    ShapeAnalysis_Surface anAnalysis (theSurface);
    const int             aNb = anAnalysis.NbSingularities (theTolerance);
    if (aNb == 0) {
        return;
    }
    double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
    anAnalysis.Bounds (aUMin, aUMax, aVMin, aVMax);
    for (int i = 1; i <= aNb; ++i) {
        double           aPrecision = 0.0, aFirstPar = 0.0, aLastPar = 0.0;
        gp_Pnt           aPoint;
        gp_Pnt2d         aFirst, aLast;
        Standard_Boolean isUIso = Standard_False;
        anAnalysis.Singularity (i, aPrecision, aPoint, aFirst, aLast, aFirstPar, aLastPar, isUIso);
        if (isUIso) {
            // Compares parameters, not distances: a tolerance of 1e-3 accepts 1e-5 from the lower
            // bound. What is not at the low end counts as the high one.
            ACISAlgo_Surface_Add (theU, std::fabs (aFirst.X() - aUMin) <= theTolerance / 100.0);
        } else {
            ACISAlgo_Surface_Add (theV, std::fabs (aFirst.Y() - aVMin) <= theTolerance / 100.0);
        }
    }
}

} // namespace internal
} // namespace velto
