#ifndef _IGESBase_LevelCollector_HeaderFile
#define _IGESBase_LevelCollector_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <ModelData_Layer.hxx>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velto {

class ModelData_Model;

namespace internal {

class IGESBase_Model;

//! Layers from levels (one per level number, named with its number) and,
//! in group mode 0, from groups (named after the group, holding its direct
//! members); and the layers of every entity.
class VELTO_EXPORT IGESBase_LevelCollector
{
public:
    typedef std::unordered_map<const IGESSchema_BaseEntity*, std::vector<ModelData_Layer> > EntityLayerMap;

    explicit IGESBase_LevelCollector (int theGroupMode);

    //! Collects the layers of every entity of the model, in model order.
    void Visit (const IGESBase_Model& theModel);

    //! Adds the level layers (by level number), then the group layers (in
    //! model order) to the model.
    void AddToModel (ModelData_Model& theModel) const;

    //! The layers of each entity; shared with the converters.
    const std::shared_ptr<EntityLayerMap>& EntityLayers() const { return myEntityLayers; }

private:
    void AddLayer (const IGESSchema_BaseEntity& theEntity, const ModelData_Layer& theLayer);

    std::map<int, ModelData_Layer>  myLevels;
    std::shared_ptr<EntityLayerMap> myEntityLayers;
    int                             myGroupMode;
    std::vector<ModelData_Layer>    myGroupLayers;
};

} // namespace internal
} // namespace velto

#endif
