/*
 * Builds 3D B-spline curves from plain arrays and reads them back through the kernel handle kept
 * in the base class. Both array constructors go through one builder, which checks the counts,
 * moves the zero-based input into one-based kernel arrays and creates the curve; the remaining
 * constructor passes on a handle that already exists. The readers cast the stored handle anew on
 * each call and ask the kernel, so no pole, knot or weight is cached in this class.
 */
#include <ModelData_BSplineCurve.hxx>

#include <ModelData_GeomHelper.hxx>

#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <new>

namespace velto {

namespace ModelData_BSplineCurveTool {

// Serves both array constructors; a null theWeights selects the non-rational form. The kernel
// curve keeps its own copy of the data, so the caller's arrays need to live only for the duration
// of the call.
Handle (Geom_BSplineCurve) Make (const ModelData_Point* thePoles, const double* theWeights, int theNbPoles,
                                 const double* theKnots, int theNbKnots,
                                 const int* theMults, int theDegree, bool theIsPeriodic)
{
    // Runs first because the loops below trust these counts as array lengths. For a non-periodic
    // B-spline the pole count is the sum of the multiplicities minus degree minus 1: degree 3 with
    // multiplicities 4, 1, 4 takes 5 poles.
    internal::ModelData_GeomHelper::CheckBSplineCounts (theNbPoles, theMults, theNbKnots, theDegree, theIsPeriodic);
    TColgp_Array1OfPnt aPoles (1, theNbPoles);
    for (int i = 0; i < theNbPoles; ++i) {
        // Shifts the index by one: thePoles[0] becomes kernel pole 1 and thePoles[theNbPoles - 1]
        // becomes pole theNbPoles.
        aPoles.SetValue (i + 1, thePoles[i]);
    }
    TColStd_Array1OfReal aKnots (1, theNbKnots);
    TColStd_Array1OfInteger aMults (1, theNbKnots);
    for (int i = 0; i < theNbKnots; ++i) {
        aKnots.SetValue (i + 1, theKnots[i]);
        aMults.SetValue (i + 1, theMults[i]);
    }
    if (theWeights == nullptr) {
        return new Geom_BSplineCurve (aPoles, aKnots, aMults, theDegree, theIsPeriodic);
    }
    TColStd_Array1OfReal aWeights (1, theNbPoles);
    for (int i = 0; i < theNbPoles; ++i) {
        aWeights.SetValue (i + 1, theWeights[i]);
    }
    // The last argument asks the kernel to test whether the weights really differ. Weights 2, 2, 2
    // are therefore dropped, and reading them back gives 1, 1, 1.
    return new Geom_BSplineCurve (aPoles, aWeights, aKnots, aMults, theDegree, theIsPeriodic, true);
}

} // namespace ModelData_BSplineCurveTool

// The handle must refer to a curve, since the readers below dereference it without a null test.
ModelData_BSplineCurve::ModelData_BSplineCurve (const opencascade::handle<Geom_BSplineCurve>& theGeom)
    : ModelData_Curve (theGeom, ModelData_CT_BSpline)
{
}

// The kernel curve is made in the base initializer, so an exception from the builder leaves no
// half-built wrapper behind.
ModelData_BSplineCurve::ModelData_BSplineCurve (const ModelData_Point* thePoles, int theNbPoles,
                                                const double* theKnots, int theNbKnots,
                                                const int* theMults, int theDegree, bool theIsPeriodic)
    : ModelData_Curve (ModelData_BSplineCurveTool::Make (thePoles, nullptr, theNbPoles, theKnots, theNbKnots,
                                                         theMults, theDegree, theIsPeriodic),
                       ModelData_CT_BSpline)
{
}

ModelData_BSplineCurve::ModelData_BSplineCurve (const ModelData_Point* thePoles, const double* theWeights, int theNbPoles,
                                                const double* theKnots, int theNbKnots,
                                                const int* theMults, int theDegree, bool theIsPeriodic)
    : ModelData_Curve (ModelData_BSplineCurveTool::Make (thePoles, theWeights, theNbPoles, theKnots, theNbKnots,
                                                         theMults, theDegree, theIsPeriodic),
                       ModelData_CT_BSpline)
{
}

int ModelData_BSplineCurve::Degree() const        { return Handle (Geom_BSplineCurve)::DownCast (myImpl.myGeom)->Degree(); }
int ModelData_BSplineCurve::NumberOfKnots() const { return Handle (Geom_BSplineCurve)::DownCast (myImpl.myGeom)->NbKnots(); }
int ModelData_BSplineCurve::NumberOfPoles() const { return Handle (Geom_BSplineCurve)::DownCast (myImpl.myGeom)->NbPoles(); }

// Indices go to the kernel unshifted, so Knot (1) is the value that Knots stores in element 0.
double ModelData_BSplineCurve::Knot (int theIndex) const        { return Handle (Geom_BSplineCurve)::DownCast (myImpl.myGeom)->Knot (theIndex); }
int ModelData_BSplineCurve::Multiplicity (int theIndex) const   { return Handle (Geom_BSplineCurve)::DownCast (myImpl.myGeom)->Multiplicity (theIndex); }
ModelData_Point ModelData_BSplineCurve::Pole (int theIndex) const { return Handle (Geom_BSplineCurve)::DownCast (myImpl.myGeom)->Pole (theIndex); }
double ModelData_BSplineCurve::Weight (int theIndex) const      { return Handle (Geom_BSplineCurve)::DownCast (myImpl.myGeom)->Weight (theIndex); }

int ModelData_BSplineCurve::Knots (double* theKnots) const
{
    if (theKnots == nullptr) {
        return 0;
    }
    // The temporary handle ends with this statement, but the reference stays valid because
    // myImpl.myGeom still owns the curve.
    const TColStd_Array1OfReal& aKnots = Handle (Geom_BSplineCurve)::DownCast (myImpl.myGeom)->Knots();
    int n = 0;
    for (int i = aKnots.Lower(); i <= aKnots.Upper(); ++i) {
        theKnots[n++] = aKnots.Value (i);
    }
    return n;
}

int ModelData_BSplineCurve::Multiplicities (int* theMults) const
{
    if (theMults == nullptr) {
        return 0;
    }
    // There is one entry per distinct knot, not per repeated knot: multiplicities 4, 1, 4 write 3
    // integers, not 9.
    const TColStd_Array1OfInteger& aMults = Handle (Geom_BSplineCurve)::DownCast (myImpl.myGeom)->Multiplicities();
    int n = 0;
    for (int i = aMults.Lower(); i <= aMults.Upper(); ++i) {
        theMults[n++] = aMults.Value (i);
    }
    return n;
}

int ModelData_BSplineCurve::Poles (ModelData_Point* thePoles) const
{
    if (thePoles == nullptr) {
        return 0;
    }
    const TColgp_Array1OfPnt& aPoles = Handle (Geom_BSplineCurve)::DownCast (myImpl.myGeom)->Poles();
    int n = 0;
    for (int i = aPoles.Lower(); i <= aPoles.Upper(); ++i) {
        thePoles[n++] = aPoles.Value (i);
    }
    return n;
}

int ModelData_BSplineCurve::Weights (double* theWeights) const
{
    if (theWeights == nullptr) {
        return 0;
    }
    // Weights are fetched one by one because Weight also answers for a non-rational curve, giving
    // 1, so the caller's array is filled in either case.
    const Handle (Geom_BSplineCurve) aC = Handle (Geom_BSplineCurve)::DownCast (myImpl.myGeom);
    const int aNb = aC->NbPoles();
    for (int i = 1; i <= aNb; ++i) {
        theWeights[i - 1] = aC->Weight (i);
    }
    return aNb;
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_BSplineCurve::operator const opencascade::handle<Geom_BSplineCurve>& () const
{
    // The reference points into this wrapper and must not outlive it; copy the handle to keep the
    // curve longer.
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_BSplineCurve>*> (&myImpl.myGeom));
}

} // namespace velto
