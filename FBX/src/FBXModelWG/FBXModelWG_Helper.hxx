#ifndef _FBXModelWG_Helper_HeaderFile
#define _FBXModelWG_Helper_HeaderFile

#include <Base_LengthUnit.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelG_WriterHelper.hxx>

namespace velto {

class FBX_WriterParameters;
class ModelData_Model;

namespace internal {

class ModelData_SceneGraphElementFilter;

//! Model preparation and units of the FBX writer.
class VELTO_EXPORT FBXModelWG_Helper
{
public:
    typedef ModelG_WriterHelper::NamedPartList PartList;

    //! Meshes the accepted parts that have only a B-rep (fine preset, merged
    //! face sets), loads the representations the parameters select (in
    //! parallel when allowed) and gives each accepted part once, with its
    //! name.
    static PartList PrepareParts (const ModelData_Model&                   theModel,
                                  const FBX_WriterParameters&              theParameters,
                                  const ModelData_SceneGraphElementFilter& theFilter,
                                  const Base_ProgressStatus&               theStatus);

    //! Millimetres per written unit: the unit's own for millimetre,
    //! centimetre, metre, inch, foot, yard, decimetre, kilometre and mile;
    //! centimetres (10) for the others (micron, mil), which FBX scenes do
    //! not name.
    static double UnitCoefficient (Base_LengthUnit theUnit);
};

} // namespace internal
} // namespace velto

#endif
