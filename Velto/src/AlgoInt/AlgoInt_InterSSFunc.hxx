#ifndef _AlgoInt_InterSSFunc_HeaderFile
#define _AlgoInt_InterSSFunc_HeaderFile

#include <AlgoBlend_PointData.hxx>
#include <AlgoBlend_SupportV2.hxx>
#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Evaluation of the supports of a two-support system.
class VELTO_EXPORT AlgoInt_InterSSFunc
{
public:
    //! Evaluates every support present at the record's current parameters
    //! into its block: the point, the derivatives up to theOrder (at most 2;
    //! a curve's in the first U slots), the normal and the unit normal (zero
    //! where the normal vanishes; turned for a reversed surface).
    static void ComputeData (AlgoBlend_PointData&           theData,
                             const AlgoBlend_SupportV2Pair& theSupports,
                             int                            theOrder);
};

} // namespace internal
} // namespace velto

#endif
