/*
 * Solves a two-support blend at one spine parameter and turns the contact data and radii into
 * poles and weights of a section curve. D0, D1 and D2 all run through DN, which evaluates the
 * radius laws and start guides, solves, computes contact derivatives and then calls the section.
 * The solution travels in the blend function's point data, which each call overwrites, so the
 * section has to read it before the next parameter is solved. Shape, knot multiplicity and weight
 * queries go to the section, interval queries to the spine.
 */
#include <AlgoBlend_SweepFunction.hxx>

#include <AlgoGeom_EvaluationHelper.hxx>
#include <AlgoGeom_SupSupFuncApplier.hxx>

#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoBlend_SweepFunction, Approx_SweepFunction)

AlgoBlend_SweepFunction::AlgoBlend_SweepFunction (const opencascade::handle<Adaptor3d_Curve>& theSpine,
                                                  const std::shared_ptr<AlgoBlend_Section>&   theSection,
                                                  const std::shared_ptr<AlgoBlend_BlendFunc>& theFunction,
                                                  const LawArray&                             theRadiusLaws,
                                                  const LawArray&                             theStartGuides)
    : mySpine (theSpine), mySection (theSection), myFunction (theFunction), myRadiusLaws (theRadiusLaws),
      myStartGuides (theStartGuides)
{}

bool AlgoBlend_SweepFunction::DN (double theParam, double, double, int theOrder, TColgp_Array1OfPnt& thePoles,
                                  TColgp_Array1OfVec* theDPoles, TColgp_Array1OfVec* theD2Poles,
                                  TColStd_Array1OfReal& theWeights, TColStd_Array1OfReal* theDWeights,
                                  TColStd_Array1OfReal* theD2Weights)
{
    // The clamp protects the fixed arrays below, three radius rows and two derivative vectors: an
    // order of 5 becomes 2, and -1 becomes 0.
    const int n = std::min (std::max (theOrder, 0), 2);
    AlgoBlend_PointData aRecord;
    aRecord.Init (theParam);
    // Row d holds the d-th derivative of both radii; rows above the clamped order stay zero.
    AlgoBlend_Section::RadiusType aRadii[3] = {{{0., 0.}}, {{0., 0.}}, {{0., 0.}}};
    for (int i = 0; i < 2; ++i) {
        gp_Pnt2d aP;
        gp_Vec2d aV[2];
        AlgoGeom_EvaluationHelper::DN (*myRadiusLaws[i], theParam, n, aP, aV);
        aRadii[0][i] = aP.X();
        for (int d = 1; d <= n; ++d) {
            aRadii[d][i] = aV[d - 1].X();
        }
        // The guide gives just the starting parameters on support i; the solver moves them to the
        // real contact.
        aRecord.Supports[i].Parameters = myStartGuides[i]->Value (theParam);
        aRecord.Supports[i].IsValid    = 1;
    }
    AlgoGeom_SupSupFuncApplier::FindSolution (*myFunction, aRecord, aRecord);
    // Contact derivatives are computed at the point just solved, so this has to follow
    // FindSolution and precede the section's DN.
    if (AlgoGeom_SupSupFuncApplier::ComputeDNOnSupports (*myFunction, n)) {
        myFunction->DebugDump();
        return mySection->DN (myFunction->PointData(), aRadii, n, thePoles, theDPoles, theD2Poles, theWeights,
                              theDWeights, theD2Weights);
    }
    // Without contact derivatives the section is still evaluated at order 0. A D1 caller then gets
    // poles and weights, while this branch writes nothing to its derivative arrays.
    mySection->D0 (myFunction->PointData(), aRadii[0], thePoles, theWeights);
    return false;
}

Standard_Boolean AlgoBlend_SweepFunction::D0 (const Standard_Real theParam, const Standard_Real theFirst,
                                              const Standard_Real theLast, TColgp_Array1OfPnt& thePoles,
                                              TColgp_Array1OfPnt2d&, TColStd_Array1OfReal& theWeights)
{
    // Order 0 goes with null derivative arrays, so code reached from DN must go by the order
    // before writing through them. The 2D poles are ignored because Nb2dCurves is 0.
    return DN (theParam, theFirst, theLast, 0, thePoles, nullptr, nullptr, theWeights, nullptr, nullptr);
}

Standard_Boolean AlgoBlend_SweepFunction::D1 (const Standard_Real theParam, const Standard_Real theFirst,
                                              const Standard_Real theLast, TColgp_Array1OfPnt& thePoles,
                                              TColgp_Array1OfVec& theDPoles, TColgp_Array1OfPnt2d&,
                                              TColgp_Array1OfVec2d&, TColStd_Array1OfReal& theWeights,
                                              TColStd_Array1OfReal& theDWeights)
{
    return DN (theParam, theFirst, theLast, 1, thePoles, &theDPoles, nullptr, theWeights, &theDWeights, nullptr);
}

Standard_Boolean AlgoBlend_SweepFunction::D2 (const Standard_Real theParam, const Standard_Real theFirst,
                                              const Standard_Real theLast, TColgp_Array1OfPnt& thePoles,
                                              TColgp_Array1OfVec& theDPoles, TColgp_Array1OfVec& theD2Poles,
                                              TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&, TColgp_Array1OfVec2d&,
                                              TColStd_Array1OfReal& theWeights, TColStd_Array1OfReal& theDWeights,
                                              TColStd_Array1OfReal& theD2Weights)
{
    return DN (theParam, theFirst, theLast, 2, thePoles, &theDPoles, &theD2Poles, theWeights, &theDWeights,
               &theD2Weights);
}

void AlgoBlend_SweepFunction::SectionShape (Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                                            Standard_Integer& theDegree) const
{
    theNbPoles = mySection->NbPoles();
    theNbKnots = AlgoBlend_Section::NbKnots();
    theDegree  = mySection->Degree();
}

void AlgoBlend_SweepFunction::Knots (TColStd_Array1OfReal& theKnots) const
{
    // Just the two ends are written, which fills an array of two knots as 0 and 1.
    theKnots (theKnots.Lower()) = 0.;
    theKnots (theKnots.Upper()) = 1.;
}

void AlgoBlend_SweepFunction::Mults (TColStd_Array1OfInteger& theMults) const
{
    mySection->Mults (theMults);
}

Standard_Boolean AlgoBlend_SweepFunction::IsRational() const
{
    return mySection->IsRational();
}

// Breaks come from the spine alone; the radius laws and start guides add none.
Standard_Integer AlgoBlend_SweepFunction::NbIntervals (const GeomAbs_Shape theS) const
{
    return mySpine->NbIntervals (theS);
}

void AlgoBlend_SweepFunction::Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const
{
    mySpine->Intervals (theT, theS);
}

void AlgoBlend_SweepFunction::GetTolerance (const Standard_Real theBoundTol, const Standard_Real theSurfTol,
                                            const Standard_Real, TColStd_Array1OfReal& theTol3d) const
{
    // Init has to come first, since the two end poles then get the tighter or looser boundary
    // value: four poles with 1e-4 and 1e-3 give 1e-4, 1e-3, 1e-3, 1e-4.
    theTol3d.Init (theSurfTol);
    theTol3d (theTol3d.Lower()) = theBoundTol;
    theTol3d (theTol3d.Upper()) = theBoundTol;
}

gp_Pnt AlgoBlend_SweepFunction::BarycentreOfSurf() const
{
    // The point at the middle parameter stands in for the barycentre: a spine over 0 to 10 is
    // evaluated at 5.
    return mySpine->Value ((mySpine->FirstParameter() + mySpine->LastParameter()) * 0.5);
}

Standard_Real AlgoBlend_SweepFunction::MaximalSection() const
{
    AlgoBlend_Section::RadiusType aMax = {{0., 0.}};
    for (int i = 0; i < 2; ++i) {
        Geom2dAdaptor_Curve aLaw (opencascade::handle<Geom2d_Curve> (myRadiusLaws[i].get()));
        Bnd_Box2d           aBox;
        // The box is enlarged by 1e-9, so the radius found can lie slightly above the law's true
        // extreme.
        BndLib_Add2dCurve::Add (aLaw, 1e-7 / 100., aBox);
        double aXMin = 0., aYMin = 0., aXMax = 0., aYMax = 0.;
        aBox.Get (aXMin, aYMin, aXMax, aYMax);
        // Radii are signed, so both ends count: a law running from -3 to 2 gives 3.
        aMax[i] = std::max (std::abs (aXMin), std::abs (aXMax));
    }
    return mySection->MaximalSection (aMax);
}

void AlgoBlend_SweepFunction::GetMinimalWeight (TColStd_Array1OfReal& theWeights) const
{
    mySection->GetMinimalWeight (theWeights);
}

} // namespace internal
} // namespace velto
