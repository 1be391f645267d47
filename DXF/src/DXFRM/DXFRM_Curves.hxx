#ifndef _DXFRM_Curves_HeaderFile
#define _DXFRM_Curves_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <vector>

namespace velto {
namespace internal {

//! Points along a drawing's curves (arcs, circles, ellipses, the arcs of
//! polylines, splines), which the model holds as polylines. An arc gets one
//! chord per at most ChordAngle() of its turn, so that no chord lies
//! farther from it than RelativeDeviation() of its radius (of an ellipse's
//! larger one); a spline PointsPerSpan() points a degree of each span of
//! its knots. Past a budget of points, which bounds what the curves of a
//! drawing may take by its size, a curve gets one chord per quarter turn
//! (one point a span of a spline): Coarse() counts those.
class VELTO_EXPORT DXFRM_Curves
{
public:
    //! The largest distance of a chord from its arc, relative to the radius.
    static constexpr double RelativeDeviation() { return 1e-3; }

    //! The turn one chord of an arc spans at most (radians).
    static double ChordAngle();

    //! Points a span of a spline gets for each degree.
    static constexpr int PointsPerSpan() { return 4; }

    explicit DXFRM_Curves (size_t theBudget) : myBudget (theBudget) {}

    //! Appends to thePoints (x y z each) the points of the arc of centre
    //! theCenter through theCenter + theU at angle 0 and theCenter + theV at
    //! a quarter turn (an ellipse for axes of unequal lengths), from angle
    //! theStart over theSweep (radians, either sense); its first point is
    //! left out with theIsContinued (it ends the points before).
    void Arc (const double theCenter[3], const double theU[3], const double theV[3], double theStart, double theSweep, bool theIsContinued,
              std::vector<double>& thePoints);

    //! Appends the points of a B-spline of theDegree over theKnots, its
    //! control points theControls (x y z each) and theWeights (empty: all 1).
    //! False, with nothing appended, when these do not make a spline (knots
    //! that do not fit the degree and control points, or decrease, a weight
    //! that is not positive, a value that is not finite).
    bool Spline (int                        theDegree,
                 const std::vector<double>& theKnots,
                 const std::vector<double>& theControls,
                 const std::vector<double>& theWeights,
                 std::vector<double>&       thePoints);

    //! Appends the points of the cubic spline through theFits (x y z each),
    //! as a spline of fit points alone is drawn: over the chord lengths
    //! between its points, in theStart and theEnd directions at its ends
    //! when both are given (else as the points alone make it). False, with
    //! nothing appended, for fewer than two distinct points or points no
    //! spline runs through.
    bool FitSpline (const std::vector<double>& theFits, const double* theStart, const double* theEnd, std::vector<double>& thePoints);

    //! Curves drawn coarse past the budget.
    size_t Coarse() const { return myCoarse; }

private:
    //! theWanted points if the budget still holds them, else theCoarse.
    size_t take (size_t theWanted, size_t theCoarse);

    size_t myBudget;
    size_t myUsed   = 0;
    size_t myCoarse = 0;
};

} // namespace internal
} // namespace velto

#endif
