/*
 * Turns chart vectors into distinct points and fits a non-periodic B-spline through them.
 * CreatePoints scales and thins the vectors, and its array can go straight into either Interpolate
 * overload. Both overloads report failure as a null handle and let no kernel exception out,
 * whereas CreatePoints lets one through. The overloads differ in where parameters and tangents
 * come from: computed from the chords, or given by the caller.
 */
#include <ParaGGeom_CHARTDriverHelper.hxx>

#include <GGeom_GeomEntityDriver.hxx>

#include <GeomAPI_Interpolate.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfVec.hxx>

#include <algorithm>
#include <vector>

namespace velto {
namespace internal {

opencascade::handle<TColgp_HArray1OfPnt> ParaGGeom_CHARTDriverHelper::CreatePoints (const ParaBase_Vector<ParaBase::Vector>& theVectors,
                                                                                   double                                   theCoef)
{
    if (theVectors.empty()) {
        return opencascade::handle<TColgp_HArray1OfPnt>();
    }
    // A coefficient of 1000 gives 1e-5; a coefficient of 1 would give 1e-8, so the floor of 1e-7
    // applies, the same value Interpolate passes as its tolerance.
    const double        aTolerance = std::max (theCoef * 1e-8, 1e-7);
    const double        aSquare    = aTolerance * aTolerance;
    std::vector<gp_Pnt> aKept;
    aKept.reserve (theVectors.size());
    for (const ParaBase::Vector& aVector : theVectors) {
        const gp_Pnt aPoint = GGeom_GeomEntityDriver::Point (aVector, theCoef);
        // The distance is taken to the last kept point, not to the previous vector, so a run of
        // tiny steps still yields a point once they add up. The array may end up with a single
        // point, which Interpolate answers with null.
        if (aKept.empty() || aKept.back().SquareDistance (aPoint) > aSquare) {
            aKept.push_back (aPoint);
        }
    }
    opencascade::handle<TColgp_HArray1OfPnt> aPoints = new TColgp_HArray1OfPnt (1, static_cast<int> (aKept.size()));
    for (size_t i = 0; i < aKept.size(); ++i) {
        aPoints->SetValue (static_cast<int> (i) + 1, aKept[i]);
    }
    return aPoints;
}

opencascade::handle<Geom_BSplineCurve> ParaGGeom_CHARTDriverHelper::Interpolate (const opencascade::handle<TColgp_HArray1OfPnt>& thePoints)
{
    if (thePoints.IsNull() || thePoints->Length() < 2) {
        return opencascade::handle<Geom_BSplineCurve>();
    }
    try {
        // The constructor throws when neighbouring points lie within the tolerance, so the
        // divisions by chord length below do not meet a zero chord.
        GeomAPI_Interpolate anInterpolation (thePoints, false, 1e-7);
        const int n = thePoints->Length();
        if (n >= 4) {
            // The end derivatives of a chord-length cubic with no second
            // derivative at its ends.
            const int    lo = thePoints->Lower();
            const gp_Pnt p1 = thePoints->Value (lo), p2 = thePoints->Value (lo + 1), p3 = thePoints->Value (lo + 2);
            const gp_Pnt q1 = thePoints->Value (lo + n - 3), q2 = thePoints->Value (lo + n - 2), q3 = thePoints->Value (lo + n - 1);
            const gp_Vec a1 (p1, p2), a2 (p2, p3), b1 (q1, q2), b2 (q2, q3);
            // The tangent at the second point is estimated as the mean of the two unit chords
            // beside it. For chords along (1,0) and (0,1) it is (0.5,0.5), and the start tangent
            // becomes 1.5 × (1,0) - 0.5 × (0.5,0.5) = (1.25,-0.25).
            const gp_Vec t2 = 0.5 * (a1 / a1.Magnitude() + a2 / a2.Magnitude());
            const gp_Vec tq = 0.5 * (b1 / b1.Magnitude() + b2 / b2.Magnitude());
            const gp_Vec aStart = 1.5 * a1 / a1.Magnitude() - 0.5 * t2;
            const gp_Vec anEnd  = 1.5 * b2 / b2.Magnitude() - 0.5 * tq;
            // No rescaling: the tangents are built from unit chords and so already fit the
            // chord-length parameters the interpolation chooses itself.
            anInterpolation.Load (aStart, anEnd, false);
        }
        anInterpolation.Perform();
        return anInterpolation.IsDone() ? anInterpolation.Curve() : opencascade::handle<Geom_BSplineCurve>();
    } catch (const Standard_Failure&) {
        return opencascade::handle<Geom_BSplineCurve>();
    }
}

opencascade::handle<Geom_BSplineCurve> ParaGGeom_CHARTDriverHelper::Interpolate (const opencascade::handle<TColgp_HArray1OfPnt>&      thePoints,
                                                                                const opencascade::handle<TColStd_HArray1OfReal>&    theParameters,
                                                                                const NCollection_Array1<gp_Vec>&                    theTangents,
                                                                                const opencascade::handle<TColStd_HArray1OfBoolean>& theFlags)
{
    if (thePoints.IsNull() || theParameters.IsNull() || theFlags.IsNull()) {
        return opencascade::handle<Geom_BSplineCurve>();
    }
    try {
        GeomAPI_Interpolate anInterpolation (thePoints, theParameters, false, 1e-7);
        TColgp_Array1OfVec  aTangents (theTangents.Lower(), theTangents.Upper());
        for (int i = theTangents.Lower(); i <= theTangents.Upper(); ++i) {
            aTangents.SetValue (i, theTangents.Value (i));
        }
        // Here the interpolator may rescale the tangents to suit the given parameters. Tangent and
        // flag arrays must be as long as the point array, or Load throws and the result is null.
        anInterpolation.Load (aTangents, theFlags, true);
        anInterpolation.Perform();
        return anInterpolation.IsDone() ? anInterpolation.Curve() : opencascade::handle<Geom_BSplineCurve>();
    } catch (const Standard_Failure&) {
        return opencascade::handle<Geom_BSplineCurve>();
    }
}

} // namespace internal
} // namespace velto
