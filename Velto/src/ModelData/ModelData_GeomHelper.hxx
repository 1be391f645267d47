#ifndef _ModelData_GeomHelper_HeaderFile
#define _ModelData_GeomHelper_HeaderFile

#include <Base_Macro.hxx>

#include <GeomAbs_Shape.hxx>

namespace velto {
namespace internal {

//! Small conversions shared by the curve and surface handles.
class VELTO_EXPORT ModelData_GeomHelper
{
public:
    //! Kernel continuity to the kit's scale: C0 0; G1, C1 1; G2, C2 2;
    //! C3, CN 3; anything else 0.
    static int ConvertContinuity (GeomAbs_Shape theShape);

    //! The count rules of free-form geometry built from plain arrays,
    //! checked before any array is read: a periodic direction needs
    //! sum(mults) - mults[0] poles, a non-periodic one sum(mults) - degree - 1
    //! poles and at least two of them. Throws std::invalid_argument.
    static void CheckBSplineCounts (int theNbPoles,
                                    const int* theMults,
                                    int theNbKnots,
                                    int theDegree,
                                    bool theIsPeriodic);

    //! The two halves of CheckBSplineCounts, for surfaces whose two count
    //! rules are checked before their degree rules.
    static void CheckBSplinePoleCount (int theNbPoles, const int* theMults, int theNbKnots,
                                       int theDegree, bool theIsPeriodic);
    static void CheckBSplineDegree (const int* theMults, int theNbKnots, int theDegree, bool theIsPeriodic);
};

} // namespace internal
} // namespace velto

#endif
