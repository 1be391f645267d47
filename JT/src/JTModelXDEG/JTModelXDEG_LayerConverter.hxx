#ifndef _JTModelXDEG_LayerConverter_HeaderFile
#define _JTModelXDEG_LayerConverter_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_Model;
class ModelData_SceneGraphElement;

namespace internal {

//! Turns the layer properties that the JT reader copied into the elements'
//! tables into layers of the model, removing the properties it consumes.
//! Layer filters: every filter ("LAYERFILTER..." = "name=1,2,...") becomes a
//! layer of the elements whose "LAYER" property lists one of its numbers.
//! Reference sets: every set ("REFSET..." = "name=[k]member,...") becomes a
//! layer of the elements named by its members. A member that is not a
//! number (blanks around it are trimmed) is skipped with a WARNING.
class VELTO_EXPORT JTModelXDEG_LayerConverter
{
public:
    static void ConvertLayerFilters (const ModelData_Model& theRoot, const ModelData_Model& theTarget);
    static void ConvertLayerFilters (const ModelData_SceneGraphElement& theRoot, const ModelData_Model& theTarget);
    static void ConvertReferenceSets (const ModelData_Model& theRoot, const ModelData_Model& theTarget);
    static void ConvertReferenceSets (const ModelData_SceneGraphElement& theRoot, const ModelData_Model& theTarget);
};

} // namespace internal
} // namespace velto

#endif
