#include <Algo_VarBlendSweepFunction.hxx>

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <cmath>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Algo_VarBlendSweepFunction, Approx_SweepFunction)

namespace {

bool Algo_VarBlendSweepFunction_Nearest (const AlgoBlend_Support& theSupport, const gp_Pnt& thePoint, gp_Pnt& theResult)
{
    if (const opencascade::handle<Geom_Surface> aSurface = theSupport.Surface()) {
        GeomAPI_ProjectPointOnSurf aProjector (thePoint, aSurface);
        if (aProjector.NbPoints() == 0) {
            return false;
        }
        theResult = aProjector.NearestPoint();
        return true;
    }
    if (const opencascade::handle<Geom_Curve> aCurve = theSupport.Curve()) {
        GeomAPI_ProjectPointOnCurve aProjector (thePoint, aCurve);
        if (aProjector.NbPoints() == 0) {
            return false;
        }
        theResult = aProjector.NearestPoint();
        return true;
    }
    return false;
}

} // namespace

Algo_VarBlendSweepFunction::Algo_VarBlendSweepFunction (const opencascade::handle<Adaptor3d_Curve>&     theSpine,
                                                        const AlgoBlend_Support&                        theLeft,
                                                        const AlgoBlend_Support&                        theRight,
                                                        const opencascade::handle<Geom2d_BSplineCurve>& theLeftLaw,
                                                        const opencascade::handle<Geom2d_BSplineCurve>& theRightLaw)
    : mySpine (theSpine), myLeft (theLeft), myRight (theRight), myLeftLaw (theLeftLaw), myRightLaw (theRightLaw),
      myUFirst (0.), myULast (1.), myFirst (theSpine->FirstParameter()), myLast (theSpine->LastParameter())
{}

void Algo_VarBlendSweepFunction::SetURange (double theFirst, double theLast)
{
    myUFirst = theFirst;
    myULast  = theLast;
}

Standard_Boolean Algo_VarBlendSweepFunction::D0 (const Standard_Real theParam, const Standard_Real, const Standard_Real,
                                                 TColgp_Array1OfPnt& thePoles, TColgp_Array1OfPnt2d&,
                                                 TColStd_Array1OfReal& theWeights)
{
    const gp_Pnt aCentre = mySpine->Value (theParam);
    gp_Pnt aA, aB;
    if (!Algo_VarBlendSweepFunction_Nearest (myLeft, aCentre, aA) || !Algo_VarBlendSweepFunction_Nearest (myRight, aCentre, aB)) {
        return false;
    }
    const gp_Vec a (aCentre, aA), b (aCentre, aB);
    const double aLa = a.Magnitude(), aLb = b.Magnitude();
    if (aLa < 1e-12 || aLb < 1e-12) {
        return false;
    }
    const double aCos = a.Dot (b) / (aLa * aLb);
    if (aCos <= -1. + 1e-9) {
        return false; // opposite contacts: the arc's side is not defined
    }
    // The corner of the tangents at both ends of a circular arc, weighted by
    // the cosine of the half angle.
    const int aL = thePoles.Lower(), aW = theWeights.Lower();
    thePoles (aL)     = aA;
    thePoles (aL + 1) = aCentre.Translated ((a + b) / (1. + aCos));
    thePoles (aL + 2) = aB;
    theWeights (aW)     = 1.;
    theWeights (aW + 1) = std::sqrt ((1. + aCos) / 2.);
    theWeights (aW + 2) = 1.;
    return true;
}

void Algo_VarBlendSweepFunction::SectionShape (Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                                               Standard_Integer& theDegree) const
{
    theNbPoles = 3;
    theNbKnots = 2;
    theDegree  = 2;
}

void Algo_VarBlendSweepFunction::Knots (TColStd_Array1OfReal& theKnots) const
{
    theKnots (theKnots.Lower())     = myUFirst;
    theKnots (theKnots.Lower() + 1) = myULast;
}

void Algo_VarBlendSweepFunction::Mults (TColStd_Array1OfInteger& theMults) const
{
    theMults.Init (3);
}

Standard_Integer Algo_VarBlendSweepFunction::NbIntervals (const GeomAbs_Shape theS) const
{
    return mySpine->NbIntervals (theS);
}

void Algo_VarBlendSweepFunction::Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
    mySpine->Intervals (theT, theS);
}

void Algo_VarBlendSweepFunction::SetInterval (const Standard_Real theFirst, const Standard_Real theLast)
{
    myFirst = theFirst;
    myLast  = theLast;
}

void Algo_VarBlendSweepFunction::GetTolerance (const Standard_Real, const Standard_Real theSurfTol, const Standard_Real,
                                               TColStd_Array1OfReal& theTol3d) const
{
    theTol3d.Init (theSurfTol);
}

gp_Pnt Algo_VarBlendSweepFunction::BarycentreOfSurf() const
{
    // The blend stays within a ball's radius of its spine.
    gp_XYZ aSum;
    for (int i = 0; i <= 8; ++i) {
        aSum += mySpine->Value (myFirst + i * (myLast - myFirst) / 8.).XYZ();
    }
    return gp_Pnt (aSum / 9.);
}

Standard_Real Algo_VarBlendSweepFunction::MaximalSection() const
{
    // The longest chord over a few samples, doubled: the arc is never longer
    // than half a circle through its chord's ends.
    double aMax = 0.;
    for (int i = 0; i <= 8; ++i) {
        const gp_Pnt aCentre = mySpine->Value (myFirst + i * (myLast - myFirst) / 8.);
        gp_Pnt aA, aB;
        if (Algo_VarBlendSweepFunction_Nearest (myLeft, aCentre, aA) && Algo_VarBlendSweepFunction_Nearest (myRight, aCentre, aB)) {
            aMax = std::max (aMax, aCentre.Distance (aA) + aCentre.Distance (aB));
        }
    }
    return 2. * aMax;
}

void Algo_VarBlendSweepFunction::GetMinimalWeight (TColStd_Array1OfReal& theWeights) const
{
    // The middle weight is the cosine of the half arc: its smallest value
    // over a few samples, floored so that pole tolerances stay usable.
    double aMin = 1.;
    for (int i = 0; i <= 8; ++i) {
        const gp_Pnt aCentre = mySpine->Value (myFirst + i * (myLast - myFirst) / 8.);
        gp_Pnt aA, aB;
        if (Algo_VarBlendSweepFunction_Nearest (myLeft, aCentre, aA) && Algo_VarBlendSweepFunction_Nearest (myRight, aCentre, aB)) {
            const gp_Vec a (aCentre, aA), b (aCentre, aB);
            if (a.Magnitude() > 1e-12 && b.Magnitude() > 1e-12) {
                aMin = std::min (aMin, std::sqrt (std::max (0., (1. + a.Dot (b) / (a.Magnitude() * b.Magnitude())) / 2.)));
            }
        }
    }
    theWeights.Init (1.);
    theWeights (theWeights.Lower() + 1) = std::max (aMin, 0.05);
}

} // namespace internal
} // namespace velto
