/*
 * Gathers layers from a model in one pass: one per level number other than 0 and, in group mode 0,
 * one per group. Visit fills both lists and the map from entity to layers, adding to what earlier
 * calls left; AddToModel then only hands the lists over. The map's keys are plain pointers, so
 * they do not keep the entities alive.
 */
#include <IGESBase_LevelCollector.hxx>

#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_Model.hxx>

#include <IGESSchema_Group.hxx>

#include <ModelData_Model.hxx>

#include <algorithm>
#include <string>

namespace velto {
namespace internal {

IGESBase_LevelCollector::IGESBase_LevelCollector (int theGroupMode)
    : myEntityLayers (std::make_shared<EntityLayerMap>()), myGroupMode (theGroupMode)
{}

void IGESBase_LevelCollector::AddLayer (const IGESSchema_BaseEntity& theEntity, const ModelData_Layer& theLayer)
{
    // The entry may exist before the entity's own turn: a group ahead of its member puts the group
    // layer first and the member's level layer second.
    std::vector<ModelData_Layer>& aLayers = (*myEntityLayers)[&theEntity];
    if (std::find (aLayers.begin(), aLayers.end(), theLayer) == aLayers.end()) {
        aLayers.push_back (theLayer);
    }
}

void IGESBase_LevelCollector::Visit (const IGESBase_Model& theModel)
{
    for (const IGESBase_Model::Entry& anEntry : theModel.Entries()) {
        const IGESSchema_BaseEntity* anEntity = anEntry.Entity.get();
        if (!anEntity) {
            continue;
        }
        if (anEntity->level != 0) {
            std::map<int, ModelData_Layer>::iterator aLevel = myLevels.find (anEntity->level);
            if (aLevel == myLevels.end()) {
                aLevel = myLevels.emplace (anEntity->level, ModelData_Layer (Base_UTF16String (std::to_string (anEntity->level).c_str())))
                             .first;
            }
            AddLayer (*anEntity, aLevel->second);
        }
        if (myGroupMode == 0 && anEntity->EntityTypeNumber() == 402 && IGESBase_EntityHelper::IsStructure (402, anEntity->formNumber)) {
            const IGESSchema_Group* aGroup = dynamic_cast<const IGESSchema_Group*> (anEntity);
            if (!aGroup) {
                continue;
            }
            ModelData_Layer aLayer (IGESBase_EntityHelper::ToUTF16 (IGESBase_EntityHelper::Name (*aGroup)));
            myGroupLayers.push_back (aLayer);
            for (const IGESSchema_EntityPtr& aMember : aGroup->entities) {
                if (aMember) {
                    // Only direct members get the layer; a group inside this group gets it, but
                    // does not pass it on.
                    AddLayer (*aMember, aLayer);
                }
            }
        }
    }
}

void IGESBase_LevelCollector::AddToModel (ModelData_Model& theModel) const
{
    // The map sorts by number, so level 2 comes before level 10.
    for (const std::pair<const int, ModelData_Layer>& aLevel : myLevels) {
        theModel.AddLayer (aLevel.second);
    }
    for (const ModelData_Layer& aLayer : myGroupLayers) {
        theModel.AddLayer (aLayer);
    }
}

} // namespace internal
} // namespace velto
