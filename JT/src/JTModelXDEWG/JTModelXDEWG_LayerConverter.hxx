#ifndef _JTModelXDEWG_LayerConverter_HeaderFile
#define _JTModelXDEWG_LayerConverter_HeaderFile

#include <ModelData_Model.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <string>
#include <unordered_map>

namespace velto {
namespace internal {

//! Scene-graph elements by identity.
struct JTModelXDEWG_ElementHash
{
    size_t operator() (const ModelData_BaseObject& theObject) const { return std::hash<const void*>() (theObject.Impl()); }
};

//! The marks the layer conversion gives elements, and the mode it ran in.
struct JTModelXDEWG_LayerMarks
{
    std::unordered_map<ModelData_SceneGraphElement, std::string, JTModelXDEWG_ElementHash> Marks;
    bool                                                                                  IsSubNode = false; //!< reference sets
};

//! The model's layers as numbered JT properties: "LAYERFILTERnnn" holding
//! "name=numbers" (every element of a layer numbered from 2) or "REFSETnnn"
//! holding "name=element names"; the members get marks that the scene-graph
//! conversion writes as their "LAYER" or "SUBNODE" property.
class VELTO_EXPORT JTModelXDEWG_LayerConverter
{
public:
    //! The number of distinct names of text properties of the model's
    //! elements that begin with theKey ("REFSET_META" and "REFSET_CURRENT"
    //! left out): the first index of the new keys.
    static int StartIndex (const ModelData_Model& theModel, bool theIsLayerFilters);

    static void ConvertLayers (const ModelData_Model&     theModel,
                               JTModelXDEWG_LayerMarks&   theMarks,
                               ModelData_PropertyTable&   theTable,
                               bool                       theIsLayerFilters,
                               int                        theStartIndex);
};

} // namespace internal
} // namespace velto

#endif
