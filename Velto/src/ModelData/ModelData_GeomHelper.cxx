/*
 * Maps kernel continuity to small integers and checks the counts of a B-spline direction. The
 * checks work on plain multiplicity arrays and throw when the numbers disagree, so a caller runs
 * them before building geometry.
 */
#include <ModelData_GeomHelper.hxx>

#include <stdexcept>

namespace velto {
namespace internal {

int ModelData_GeomHelper::ConvertContinuity (GeomAbs_Shape theShape)
{
    switch (theShape) {
        case GeomAbs_C0: return 0;
        case GeomAbs_G1:
        case GeomAbs_C1: return 1;
        case GeomAbs_G2:
        case GeomAbs_C2: return 2;
        case GeomAbs_C3:
        case GeomAbs_CN: return 3;
        default:         return 0;
    }
}

namespace {

// A count of zero gives 0 without touching the array, so a null pointer is accepted then.
int ModelData_GeomHelper_Sum (const int* theMults, int theNbKnots)
{
    int aSum = 0;
    for (int i = 0; i < theNbKnots; ++i) {
        aSum += theMults[i];
    }
    return aSum;
}

} // namespace

// Worked cases: degree 3 with multiplicities {4, 4} needs 8 - 3 - 1 = 4 poles; periodic {1, 1, 1,
// 1} needs 4 - 1 = 3.
void ModelData_GeomHelper::CheckBSplinePoleCount (int theNbPoles, const int* theMults, int theNbKnots,
                                                  int theDegree, bool theIsPeriodic)
{
    const int aSum = ModelData_GeomHelper_Sum (theMults, theNbKnots);
    // Without any knot a periodic direction has no first multiplicity to
    // read; the count then only matches no poles, which the kernel refuses.
    const int anExpected = theIsPeriodic ? aSum - (theNbKnots > 0 ? theMults[0] : 0)
                                         : aSum - theDegree - 1;
    if (theNbPoles != anExpected) {
        throw std::invalid_argument ("Mismatched number of poles and multiplicities");
    }
}

void ModelData_GeomHelper::CheckBSplineDegree (const int* theMults, int theNbKnots, int theDegree, bool theIsPeriodic)
{
    // The same as asking for two poles, since poles are sum - degree - 1. Sum 5 with degree 3
    // leaves one pole and throws.
    if (!theIsPeriodic && ModelData_GeomHelper_Sum (theMults, theNbKnots) - theDegree < 3) {
        throw std::invalid_argument ("Mismatched multiplicities and degree");
    }
}

void ModelData_GeomHelper::CheckBSplineCounts (int theNbPoles,
                                               const int* theMults,
                                               int theNbKnots,
                                               int theDegree,
                                               bool theIsPeriodic)
{
    // The pole count goes first, so its message wins when both rules are broken.
    CheckBSplinePoleCount (theNbPoles, theMults, theNbKnots, theDegree, theIsPeriodic);
    CheckBSplineDegree (theMults, theNbKnots, theDegree, theIsPeriodic);
}

} // namespace internal
} // namespace velto
