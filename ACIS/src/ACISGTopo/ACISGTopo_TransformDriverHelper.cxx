/*
 * Computes a kernel transformation from the matrix, translation and scale in the definition of an
 * ACIS transform.
 */
#include <ACISGTopo_TransformDriverHelper.hxx>

#include <ACISTopo_Transform.hxx>
#include <ACISTopo_TransformDef.hxx>

#include <Algo_Transform.hxx>

namespace velto {
namespace internal {

bool ACISGTopo_TransformDriverHelper::Paste (const ACISTopo_Transform& theTransform, double theUnitCoefficient, gp_Trsf& theTrsf)
{
    // Without a definition there is nothing to convert: the answer is false and theTrsf stays
    // unchanged.
    if (theTransform.definition.IsNull()) {
        return false;
    }
    const ACISTopo_TransformDef& aDef = *theTransform.definition;
    return Algo_Transform::Convert (aDef.matrix, aDef.translation, aDef.scale, theUnitCoefficient, theTrsf, true);
}

} // namespace internal
} // namespace velto
