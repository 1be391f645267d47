/*
 * Gives 2D B-spline curves the same treatment as their 3D counterparts, with 2D points and the
 * Geom2d kernel class. Plain arrays are checked and converted by a single builder during base
 * construction, while an existing kernel handle goes straight to the base. From then on the handle
 * in myImpl is the only state, and each reader downcasts it and copies out single values or whole
 * arrays. Single-value readers use the kernel's one-based indices, whereas the whole-array readers
 * write from element 0.
 */
#include <ModelData_BSplineCurve2d.hxx>

#include <ModelData_GeomHelper.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <new>

namespace velto {

namespace ModelData_BSplineCurve2dTool {

// Turns plain arrays into a kernel curve for both array constructors. Poles and weights share
// theNbPoles as their length, knots and multiplicities share theNbKnots, and no length can be
// checked against the real size of the caller's arrays.
Handle (Geom2d_BSplineCurve) Make (const ModelData_Point2d* thePoles, const double* theWeights, int theNbPoles,
                                 const double* theKnots, int theNbKnots,
                                 const int* theMults, int theDegree, bool theIsPeriodic)
{
    // Must precede the copies, which read as many elements as the counts say. On a periodic
    // B-spline the multiplicity of one end knot is left out of the pole count: five knots of
    // multiplicity 1 take 4 poles.
    internal::ModelData_GeomHelper::CheckBSplineCounts (theNbPoles, theMults, theNbKnots, theDegree, theIsPeriodic);
    TColgp_Array1OfPnt2d aPoles (1, theNbPoles);
    for (int i = 0; i < theNbPoles; ++i) {
        aPoles.SetValue (i + 1, thePoles[i]);
    }
    TColStd_Array1OfReal aKnots (1, theNbKnots);
    TColStd_Array1OfInteger aMults (1, theNbKnots);
    // Knot i and its multiplicity are stored at the same index i + 1, which keeps the two arrays
    // paired for the kernel.
    for (int i = 0; i < theNbKnots; ++i) {
        aKnots.SetValue (i + 1, theKnots[i]);
        aMults.SetValue (i + 1, theMults[i]);
    }
    // The non-rational constructor passes null here, so the weight array is never read on that
    // path.
    if (theWeights == nullptr) {
        return new Geom2d_BSplineCurve (aPoles, aKnots, aMults, theDegree, theIsPeriodic);
    }
    TColStd_Array1OfReal aWeights (1, theNbPoles);
    for (int i = 0; i < theNbPoles; ++i) {
        aWeights.SetValue (i + 1, theWeights[i]);
    }
    // Unlike the 3D constructor, this one is called without a flag for the rationality test.
    return new Geom2d_BSplineCurve (aPoles, aWeights, aKnots, aMults, theDegree, theIsPeriodic);
}

} // namespace ModelData_BSplineCurve2dTool

// The curve type is fixed by this class and not looked up from the handle, which has to be
// non-null before any reader is called.
ModelData_BSplineCurve2d::ModelData_BSplineCurve2d (const opencascade::handle<Geom2d_BSplineCurve>& theGeom)
    : ModelData_Curve2d (theGeom, ModelData_CT_BSpline)
{
}

// Passes null weights to the builder; errors raised there leave the constructor before a wrapper
// exists.
ModelData_BSplineCurve2d::ModelData_BSplineCurve2d (const ModelData_Point2d* thePoles, int theNbPoles,
                                                const double* theKnots, int theNbKnots,
                                                const int* theMults, int theDegree, bool theIsPeriodic)
    : ModelData_Curve2d (ModelData_BSplineCurve2dTool::Make (thePoles, nullptr, theNbPoles, theKnots, theNbKnots,
                                                         theMults, theDegree, theIsPeriodic),
                       ModelData_CT_BSpline)
{
}

ModelData_BSplineCurve2d::ModelData_BSplineCurve2d (const ModelData_Point2d* thePoles, const double* theWeights, int theNbPoles,
                                                const double* theKnots, int theNbKnots,
                                                const int* theMults, int theDegree, bool theIsPeriodic)
    : ModelData_Curve2d (ModelData_BSplineCurve2dTool::Make (thePoles, theWeights, theNbPoles, theKnots, theNbKnots,
                                                         theMults, theDegree, theIsPeriodic),
                       ModelData_CT_BSpline)
{
}

// DownCast yields a null handle when the object is of another class, so this and the following
// readers rely on myGeom holding a Geom2d_BSplineCurve.
int ModelData_BSplineCurve2d::Degree() const        { return Handle (Geom2d_BSplineCurve)::DownCast (myImpl.myGeom)->Degree(); }
int ModelData_BSplineCurve2d::NumberOfKnots() const { return Handle (Geom2d_BSplineCurve)::DownCast (myImpl.myGeom)->NbKnots(); }
int ModelData_BSplineCurve2d::NumberOfPoles() const { return Handle (Geom2d_BSplineCurve)::DownCast (myImpl.myGeom)->NbPoles(); }

double ModelData_BSplineCurve2d::Knot (int theIndex) const        { return Handle (Geom2d_BSplineCurve)::DownCast (myImpl.myGeom)->Knot (theIndex); }
int ModelData_BSplineCurve2d::Multiplicity (int theIndex) const   { return Handle (Geom2d_BSplineCurve)::DownCast (myImpl.myGeom)->Multiplicity (theIndex); }
ModelData_Point2d ModelData_BSplineCurve2d::Pole (int theIndex) const { return Handle (Geom2d_BSplineCurve)::DownCast (myImpl.myGeom)->Pole (theIndex); }
// Gives 1 for each pole of a non-rational curve, which stores no weights.
double ModelData_BSplineCurve2d::Weight (int theIndex) const      { return Handle (Geom2d_BSplineCurve)::DownCast (myImpl.myGeom)->Weight (theIndex); }

int ModelData_BSplineCurve2d::Knots (double* theKnots) const
{
    if (theKnots == nullptr) {
        return 0;
    }
    // Binding a reference avoids copying the array; the curve stays alive through the base's
    // handle after the temporary one is gone.
    const TColStd_Array1OfReal& aKnots = Handle (Geom2d_BSplineCurve)::DownCast (myImpl.myGeom)->Knots();
    int n = 0;
    // Looping from Lower to Upper leaves the array's own index base out of the result, while n
    // numbers the output from 0.
    for (int i = aKnots.Lower(); i <= aKnots.Upper(); ++i) {
        theKnots[n++] = aKnots.Value (i);
    }
    return n;
}

int ModelData_BSplineCurve2d::Multiplicities (int* theMults) const
{
    if (theMults == nullptr) {
        return 0;
    }
    const TColStd_Array1OfInteger& aMults = Handle (Geom2d_BSplineCurve)::DownCast (myImpl.myGeom)->Multiplicities();
    int n = 0;
    for (int i = aMults.Lower(); i <= aMults.Upper(); ++i) {
        theMults[n++] = aMults.Value (i);
    }
    return n;
}

int ModelData_BSplineCurve2d::Poles (ModelData_Point2d* thePoles) const
{
    if (thePoles == nullptr) {
        return 0;
    }
    const TColgp_Array1OfPnt2d& aPoles = Handle (Geom2d_BSplineCurve)::DownCast (myImpl.myGeom)->Poles();
    int n = 0;
    for (int i = aPoles.Lower(); i <= aPoles.Upper(); ++i) {
        thePoles[n++] = aPoles.Value (i);
    }
    return n;
}

int ModelData_BSplineCurve2d::Weights (double* theWeights) const
{
    if (theWeights == nullptr) {
        return 0;
    }
    // The cast handle is kept for the whole loop, so the type test is done once and not for each
    // weight.
    const Handle (Geom2d_BSplineCurve) aC = Handle (Geom2d_BSplineCurve)::DownCast (myImpl.myGeom);
    const int aNb = aC->NbPoles();
    for (int i = 1; i <= aNb; ++i) {
        theWeights[i - 1] = aC->Weight (i);
    }
    return aNb;
}

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_BSplineCurve2d::operator const opencascade::handle<Geom2d_BSplineCurve>& () const
{
    // No new handle is created, so the result is bound to the lifetime of this object.
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom2d_BSplineCurve>*> (&myImpl.myGeom));
}

} // namespace velto
