/*
 * Prepares the parts for the writer by handing them to the shared ModelG_WriterHelper, and gives
 * the coefficient by which the converters divide coordinates.
 */
#include <FBXModelWG_Helper.hxx>

#include <Base_Helper.hxx>
#include <FBX_WriterParameters.hxx>
#include <ModelData_Model.hxx>

namespace velto {
namespace internal {

FBXModelWG_Helper::PartList FBXModelWG_Helper::PrepareParts (const ModelData_Model&                   theModel,
                                                             const FBX_WriterParameters&              theParameters,
                                                             const ModelData_SceneGraphElementFilter& theFilter,
                                                             const Base_ProgressStatus&               theStatus)
{
    return ModelG_WriterHelper::PrepareMeshedParts (theModel, theParameters, theFilter, theStatus);
}

double FBXModelWG_Helper::UnitCoefficient (Base_LengthUnit theUnit)
{
    switch (theUnit) {
        case Base_LU_Millimeter:
        case Base_LU_Centimeter:
        case Base_LU_Meter:
        case Base_LU_Inch:
        case Base_LU_Foot:
        case Base_LU_Yard:
        case Base_LU_Decimeter:
        case Base_LU_Kilometer:
        case Base_LU_Mile: return Base_Helper::UnitCoef (theUnit);
        // Units not listed above fall back to centimetres, so a caller asking for microns gets 10
        // and a length of 20 mm is written as 2. A unit added to the enumeration also lands here
        // until it is listed.
        default: return Base_Helper::UnitCoef (Base_LU_Centimeter);
    }
}

} // namespace internal
} // namespace velto
