/*
 * Computes the segment two triangles share by cutting each with the other's plane and overlapping
 * the two cuts on the line where the planes meet. Perform drives the steps in a fixed order:
 * signed distances, side tests, projections onto the line, then the interval ends and their
 * overlap. Each step reads member arrays filled by the one before, so the helpers give meaningful
 * results only in that order.
 */
#include <ModelProjector_TrianglesIntersector.hxx>

#include <cmath>

namespace velto {
namespace internal {

double ComputeParameter (double thePi, double thePl, double theDi, double theDl)
{
    // With projections 2 and 6 and distances 1 and -3, the crossing lies at 2 + 1/4 * 4 = 3.
    return thePi + theDi / (theDi - theDl) * (thePl - thePi);
}

gp_XYZ ComputePoint (const gp_XYZ& theVi, const gp_XYZ& theVl, double theDi, double theDl)
{
    // For distances of opposite sign this is the same fraction as in ComputeParameter: 1 and -3
    // give 1 / (3 + 1) = 1/4. theDi must not be zero.
    return theVi + (theVl - theVi) / (std::abs (theDl / theDi) + 1.0);
}

ModelProjector_TrianglesIntersector::ModelProjector_TrianglesIntersector (const Triangle& theFirst, const Triangle& theSecond)
    : myFirst (theFirst), mySecond (theSecond)
{
}

gp_XYZ ModelProjector_TrianglesIntersector::ComputeTriangleNormalAndSignedDistances (const Triangle& theTriangle,
                                                                                     const Triangle& theOther, double& theD0,
                                                                                     double& theD1, double& theD2) const
{
    const gp_XYZ aV0     = theTriangle[0].XYZ();
    const gp_XYZ aNormal = (theTriangle[1].XYZ() - aV0).Crossed (theTriangle[2].XYZ() - aV0);
    const double aD      = aNormal.Dot (aV0);
    double*      anOut[3] = {&theD0, &theD1, &theD2};
    for (int k = 0; k < 3; ++k) {
        // Snapping to an exact 0 lets the later sign products treat a nearly touching corner as
        // lying in the plane.
        const double aDist = aNormal.Dot (theOther[k].XYZ()) - aD;
        *anOut[k]          = std::abs (aDist) < 1e-7 ? 0.0 : aDist;
    }
    return aNormal;
}

bool ModelProjector_TrianglesIntersector::HasIntersection (int theIndex) const
{
    const std::array<double, 3>& aD = Distances (theIndex);
    // Both products positive means that all three corners are on one side.
    if (aD[0] * aD[1] > 0.0 && aD[0] * aD[2] > 0.0) {
        return false;
    }
    if (aD[0] * aD[1] == 0.0 && aD[0] * aD[2] == 0.0) {
        return false;
    }
    return true;
}

void ModelProjector_TrianglesIntersector::ComputeProjectionsToLine (const gp_XYZ& theLine, int theIndex)
{
    std::array<double, 3>& aPrj = theIndex == 0 ? myFirstPrj : mySecondPrj;
    const Triangle&        aT   = Corners (theIndex);
    for (int k = 0; k < 3; ++k) {
        aPrj[k] = theLine.Dot (aT[k].XYZ());
    }
}

void ModelProjector_TrianglesIntersector::ComputeIntersection (int theIndex, int theI, int theJ, int theLone, ParamPoint& theFirst,
                                                               ParamPoint& theSecond) const
{
    const Triangle&              aT = Corners (theIndex);
    const std::array<double, 3>& aD = Distances (theIndex);
    const std::array<double, 3>& aP = Projections (theIndex);
    theFirst.second  = ComputeParameter (aP[theI], aP[theLone], aD[theI], aD[theLone]);
    theFirst.first   = gp_Pnt (ComputePoint (aT[theI].XYZ(), aT[theLone].XYZ(), aD[theI], aD[theLone]));
    theSecond.second = ComputeParameter (aP[theJ], aP[theLone], aD[theJ], aD[theLone]);
    theSecond.first  = gp_Pnt (ComputePoint (aT[theJ].XYZ(), aT[theLone].XYZ(), aD[theJ], aD[theLone]));
}

void ModelProjector_TrianglesIntersector::ComputeParametersAndPoints (int theIndex, ParamPoint& theFirst, ParamPoint& theSecond) const
{
    const std::array<double, 3>& aD = Distances (theIndex);
    // Looks for the corner alone on its side; the two edges meeting there cross the plane.
    // Distances 2, -1, 3 single out corner 1. If a corner has distance 0, no branch applies and
    // the outputs keep the caller's values.
    if (aD[0] * aD[2] > 0.0 && aD[0] * aD[1] < 0.0) {
        ComputeIntersection (theIndex, 0, 2, 1, theFirst, theSecond);
    } else if (aD[1] * aD[2] > 0.0 && aD[0] * aD[1] < 0.0) {
        ComputeIntersection (theIndex, 1, 2, 0, theFirst, theSecond);
    } else if (aD[0] * aD[1] > 0.0 && aD[1] * aD[2] < 0.0) {
        ComputeIntersection (theIndex, 1, 0, 2, theFirst, theSecond);
    }
}

bool ModelProjector_TrianglesIntersector::CheckParameters (ParamPoint theA0, ParamPoint theA1, ParamPoint theB0, ParamPoint theB1)
{
    if (theA0.second > theA1.second) {
        std::swap (theA0, theA1);
    }
    if (theB0.second > theB1.second) {
        std::swap (theB0, theB1);
    }
    // The overlap runs from the larger start to the smaller end: [1, 4] and [3, 6] give [3, 4].
    // The strict comparisons below reject intervals that only touch or have no length.
    const ParamPoint& aS = theB0.second > theA0.second ? theB0 : theA0;
    const ParamPoint& anE = theB1.second < theA1.second ? theB1 : theA1;
    if (theA0.second < anE.second && theB0.second < anE.second && theA1.second > aS.second && theB1.second > aS.second) {
        myStart  = aS.second;
        myEnd    = anE.second;
        myPoints = std::make_pair (aS.first, anE.first);
        return true;
    }
    return false;
}

bool ModelProjector_TrianglesIntersector::Perform()
{
    const gp_XYZ aN1 = ComputeTriangleNormalAndSignedDistances (myFirst, mySecond, mySecondDist[0], mySecondDist[1], mySecondDist[2]);
    if (!HasIntersection (1)) {
        return false;
    }
    const gp_XYZ aN2 = ComputeTriangleNormalAndSignedDistances (mySecond, myFirst, myFirstDist[0], myFirstDist[1], myFirstDist[2]);
    if (!HasIntersection (0)) {
        return false;
    }
    // The line is not normalized; both triangles are projected on the same vector, so their
    // parameters still compare.
    const gp_XYZ aLine = aN1.Crossed (aN2);
    ComputeProjectionsToLine (aLine, 0);
    ComputeProjectionsToLine (aLine, 1);
    // Equal starting ends form an empty interval, so a triangle for which no lone corner is found
    // fails in CheckParameters.
    ParamPoint anA0 (gp_Pnt (0.0, 0.0, 0.0), 0.0), anA1 = anA0, aB0 = anA0, aB1 = anA0;
    ComputeParametersAndPoints (0, anA0, anA1);
    ComputeParametersAndPoints (1, aB0, aB1);
    return CheckParameters (anA0, anA1, aB0, aB1);
}

} // namespace internal
} // namespace velto
