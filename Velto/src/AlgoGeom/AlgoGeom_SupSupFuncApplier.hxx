#ifndef _AlgoGeom_SupSupFuncApplier_HeaderFile
#define _AlgoGeom_SupSupFuncApplier_HeaderFile

#include <AlgoBlend_PointData.hxx>
#include <AlgoBlend_SupportV2.hxx>
#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class AlgoBlend_BlendFunc;
class AlgoGeom_SupSupFunc;

//! Solving and differentiating the two-support systems. Result codes of a
//! solve: 0 solved, 1 solved with a support's residuals left on the
//! boundary of its basis domain, 2 failed.
class VELTO_EXPORT AlgoGeom_SupSupFuncApplier
{
public:
    //! Each valid block with a support: point, partial derivatives to
    //! theOrder + 1 and normal; then the tangency and XOrder = theOrder + 1.
    static void ComputeSupportData (AlgoBlend_PointData& thePD, const AlgoBlend_SupportV2PtrPair& theSupports,
                                    int theOrder);

    //! Solves theFunc from theStart (Newton, then the kernel's general root
    //! finder); theOut receives the system's record in any case. theStart
    //! and theOut may be the same record.
    static int FindSolution (AlgoGeom_SupSupFunc& theFunc, const AlgoBlend_PointData& theStart,
                             AlgoBlend_PointData& theOut);

    //! Solves at theT from the record there or from the interpolation of its
    //! neighbours; throws std::exception when theT lies outside the records.
    static int FindSolution (AlgoGeom_SupSupFunc& theFunc, double theT, const AlgoBlend_PointDataVec& theRecords,
                             AlgoBlend_PointData& theOut);

    //! The derivatives of the solved record along the spine to theOrder
    //! (at most 2) from the implicit function theorem; a singular Jacobian
    //! marks a tangency and is solved by SVD. False when that fails too.
    static bool ComputeDNOnSupports (AlgoBlend_BlendFunc& theFunc, int theOrder);
};

} // namespace internal
} // namespace velto

#endif
