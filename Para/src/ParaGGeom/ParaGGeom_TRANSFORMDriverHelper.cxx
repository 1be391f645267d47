/*
 * Hands the raw values of a TRANSFORM node to the shared placement conversion and reports a null
 * node or a kernel exception as false.
 */
#include <ParaGGeom_TRANSFORMDriverHelper.hxx>

#include <ParaSchema_TRANSFORM.hxx>

#include <Algo_Transform.hxx>

#include <Standard_Failure.hxx>
#include <gp_Mat.hxx>

namespace velto {
namespace internal {

bool ParaGGeom_TRANSFORMDriverHelper::Paste (const opencascade::handle<TRANSFORM>& theTransform, double theCoef, gp_Trsf& theResult)
{
    if (theTransform.IsNull()) {
        return false;
    }
    const std::array<double, 9>& m = theTransform->rotation_matrix;
    // gp_Mat takes its values row by row, so m[1] lands in row 1, column 2.
    const gp_Mat                 aMatrix (m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
    const gp_XYZ                 aTranslation (theTransform->translation_vector.X, theTransform->translation_vector.Y,
                                               theTransform->translation_vector.Z);
    try {
        return Algo_Transform::Convert (aMatrix, aTranslation, theTransform->scale, theCoef, theResult, true);
    } catch (const Standard_Failure&) {
        return false;
    }
}

} // namespace internal
} // namespace velto
