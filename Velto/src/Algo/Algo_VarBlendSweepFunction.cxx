/*
 * Supplies the kernel's sweep approximation with cross-sections along a spine. A Set call picks
 * the section kind and its laws; D0 then cuts both supports with the plane normal to the spine,
 * reads the laws and lets the section object compute 2D poles and weights, and the poles are
 * lifted back to 3D. Degree, multiplicities and rationality are asked of the same section object,
 * so those queries need a Set call first.
 */
#include <Algo_VarBlendSweepFunction.hxx>

#include <Algo_Curve.hxx>

#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <ElCLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Algo_VarBlendSweepFunction, Approx_SweepFunction)

Algo_VarBlendSweepFunction::Algo_VarBlendSweepFunction (const opencascade::handle<Adaptor3d_Curve>& theSpine,
                                                        const opencascade::handle<Geom_Geometry>&   theSupport1,
                                                        const opencascade::handle<Geom_Geometry>&   theSupport2)
    : myBarycentre (theSpine->Value ((theSpine->FirstParameter() + theSpine->LastParameter()) * 0.5)), mySpine (theSpine),
      mySupports {AlgoBlend_Support (theSupport1), AlgoBlend_Support (theSupport2)}, myUFirst (0.), myULast (1.)
{
    const opencascade::handle<Geom_Geometry> aGeometries[2] = {theSupport1, theSupport2};
    for (int i = 0; i < 2; ++i) {
        // D0 passes this flag to the plane intersection of the matching support. The null test
        // comes first because IsKind dereferences the handle.
        myIsCylinder[i] = !aGeometries[i].IsNull() && aGeometries[i]->IsKind (STANDARD_TYPE (Geom_CylindricalSurface));
    }
}

void Algo_VarBlendSweepFunction::SetCircular (const opencascade::handle<Geom2d_BSplineCurve>& theLaw, bool theSide)
{
    // Storing one handle twice lets D0 see that the laws are the same and evaluate just once.
    myLaws[0] = myLaws[1] = theLaw;
    mySection = new CircularSection (mySupports[0].Surface(), mySupports[1].Surface(), theSide);
}

void Algo_VarBlendSweepFunction::SetChamfer (const opencascade::handle<Geom2d_BSplineCurve>& theLaw1,
                                             const opencascade::handle<Geom2d_BSplineCurve>& theLaw2)
{
    myLaws[0] = theLaw1;
    myLaws[1] = theLaw2;
    mySection = new ChamferSection();
}

void Algo_VarBlendSweepFunction::SetRoundChamfer (const opencascade::handle<Geom2d_BSplineCurve>& theLaw1,
                                                  const opencascade::handle<Geom2d_BSplineCurve>& theLaw2,
                                                  const opencascade::handle<Geom2d_BSplineCurve>& theRoundingLaw)
{
    myLaws[0] = theLaw1;
    myLaws[1] = theLaw2;
    mySection = new ChamferSection (theRoundingLaw);
}

void Algo_VarBlendSweepFunction::SetRotatedEllipse (const opencascade::handle<Geom2d_BSplineCurve>& theLaw, bool theStart)
{
    myLaws[0] = myLaws[1] = theLaw;
    mySection = new RotEllipseSection (theStart);
}

void Algo_VarBlendSweepFunction::SetRollingBall (double theRadius)
{
    // The constant radius becomes a law whose X stays at theRadius, so D0 needs no special case. A
    // radius of 3 gives the points (3, 0) and (3, 1).
    myLaws[0] = myLaws[1] = MakeCurve (gp_Pnt2d (theRadius, 0.), gp_Pnt2d (theRadius, 1.));
    mySection = new RollingBallSection();
}

void Algo_VarBlendSweepFunction::SetURange (double theFirst, double theLast)
{
    myUFirst = theFirst;
    myULast  = theLast;
}

Standard_Boolean Algo_VarBlendSweepFunction::D0 (const Standard_Real theParam, const Standard_Real, const Standard_Real,
                                                 TColgp_Array1OfPnt& thePoles, TColgp_Array1OfPnt2d&,
                                                 TColStd_Array1OfReal& theWeights)
{
    if (mySection.IsNull() || myLaws[0].IsNull() || myLaws[1].IsNull()) {
        return Standard_False;
    }
    const double aFirst = mySpine->FirstParameter(), aLast = mySpine->LastParameter();
    // Fraction of the spine covered, which the lambda maps onto a law's own range. On a spine from
    // 2 to 6, parameter 3 gives q = 0.25, and a law from 0 to 8 is read at 2. The spine's range
    // must not be empty, as its length is the divisor.
    const double q      = (theParam - aFirst) / (aLast - aFirst);
    const auto aLawValue = [q] (const opencascade::handle<Geom2d_BSplineCurve>& theLaw) {
        const double aF = theLaw->FirstParameter(), aL = theLaw->LastParameter();
        return theLaw->Value (aF + q * (aL - aF));
    };
    const gp_Pnt2d aLaw1 = aLawValue (myLaws[0]);
    const gp_Pnt2d aLaw2 = myLaws[1] == myLaws[0] ? aLaw1 : aLawValue (myLaws[1]);

    const double aSqTol = 1e-7 * 1e-7;
    gp_Pnt aP;
    gp_Vec aD1, aD2;
    mySpine->D1 (theParam, aP, aD1);
    // Where the first derivative vanishes, the second one gives the direction instead; if both
    // vanish there is no normal plane and the section fails. Lengths are compared squared, hence
    // the squared tolerance.
    if (aD1.SquareMagnitude() <= aSqTol) {
        mySpine->D2 (theParam, aP, aD1, aD2);
        aD1 = aD2;
        if (aD1.SquareMagnitude() <= aSqTol) {
            return Standard_False;
        }
    }
    // The tangent is the main direction. These same axes must serve both the section and the lift
    // to 3D, or the poles would land elsewhere.
    const gp_Ax2                       anAxes (aP, gp_Dir (aD1));
    const gp_Pln                       aPln ((gp_Ax3 (anAxes)));
    const opencascade::handle<Geom_Plane> aPlane = new Geom_Plane (aPln);
    opencascade::handle<AlgoBlend_HArray1OfIntersection> anInter[2];
    for (int i = 0; i < 2; ++i) {
        if (!AlgoBlend_Support::Intersect (aPlane, aPln, mySupports[i], myIsCylinder[i], anInter[i])) {
            return Standard_False;
        }
    }
    // The section writes to a separate 2D array, so thePoles keeps its values when ComputeSection
    // fails. Indices run from 1, a lower bound thePoles has to share.
    TColgp_Array1OfPnt2d aPoles2d (1, thePoles.Upper());
    if (!mySection->ComputeSection (anAxes, anInter[0], aLaw1, anInter[1], aLaw2, aPoles2d, theWeights)) {
        return Standard_False;
    }
    for (int i = 1; i <= thePoles.Upper(); ++i) {
        thePoles (i) = ElCLib::To3d (anAxes, aPoles2d (i));
    }
    return Standard_True;
}

void Algo_VarBlendSweepFunction::SectionShape (Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                                               Standard_Integer& theDegree) const
{
    mySection->SectionShape (theNbPoles, theNbKnots, theDegree);
}

void Algo_VarBlendSweepFunction::Knots (TColStd_Array1OfReal& theKnots) const
{
    // From the array's own lower bound: the kernel's arrays start at 1, others need not.
    theKnots (theKnots.Lower())     = myUFirst;
    theKnots (theKnots.Lower() + 1) = myULast;
}

void Algo_VarBlendSweepFunction::Mults (TColStd_Array1OfInteger& theMults) const
{
    mySection->Mults (theMults);
}

Standard_Boolean Algo_VarBlendSweepFunction::IsRational() const
{
    return mySection->IsRational();
}

Standard_Integer Algo_VarBlendSweepFunction::NbIntervals (const GeomAbs_Shape theS) const
{
    return mySpine->NbIntervals (theS);
}

void Algo_VarBlendSweepFunction::Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
    mySpine->Intervals (theT, theS);
}

void Algo_VarBlendSweepFunction::GetTolerance (const Standard_Real theBoundTol, const Standard_Real theSurfTol,
                                               const Standard_Real, TColStd_Array1OfReal& theTol3d) const
{
    // Fill first, then overwrite the ends: the first and last entries take the boundary tolerance,
    // the inner ones the surface tolerance. Of five entries, 1 and 5 get theBoundTol.
    theTol3d.Init (theSurfTol);
    theTol3d (theTol3d.Lower()) = theBoundTol;
    theTol3d (theTol3d.Upper()) = theBoundTol;
}

Standard_Real Algo_VarBlendSweepFunction::MaximalSection() const
{
    // The box gathers the extent of both laws, and its largest X is taken as the radius of a full
    // circle. A law peaking at X = 3 gives about 6π, or 18.85.
    Bnd_Box2d aBox;
    for (const opencascade::handle<Geom2d_BSplineCurve>& aLaw : myLaws) {
        if (!aLaw.IsNull()) {
            BndLib_Add2dCurve::Add (Geom2dAdaptor_Curve (aLaw), 1e-7, aBox);
        }
    }
    // Get throws on a void box, which is what remains when no law is set.
    if (aBox.IsVoid()) {
        return 0.;
    }
    double aXMin = 0., aYMin = 0., aXMax = 0., aYMax = 0.;
    aBox.Get (aXMin, aYMin, aXMax, aYMax);
    return 2. * M_PI * aXMax;
}

void Algo_VarBlendSweepFunction::GetMinimalWeight (TColStd_Array1OfReal& theWeights) const
{
    TColgp_Array1OfPnt   aPoles (theWeights.Lower(), theWeights.Upper());
    TColgp_Array1OfPnt2d aPoles2d (1, 1);
    // Takes the weights at the spine's start. D0 is not const in the kernel's interface but
    // assigns no member here, hence the cast. If it fails, unit weights replace whatever the array
    // holds.
    if (!const_cast<Algo_VarBlendSweepFunction*> (this)->D0 (mySpine->FirstParameter(), 0., 0., aPoles, aPoles2d, theWeights)) {
        theWeights.Init (1.);
    }
}

} // namespace internal
} // namespace velto
