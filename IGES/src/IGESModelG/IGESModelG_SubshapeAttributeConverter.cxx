#include <IGESModelG_SubshapeAttributeConverter.hxx>

#include <IGESBase_EntityHelper.hxx>

#include <Base_IntrusiveTransient.hxx>

#include <ModelData_Color.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_PropertyTable.hxx>

namespace velto {
namespace internal {

IGESModelG_SubshapeAttributeConverter::IGESModelG_SubshapeAttributeConverter (
    ModelData_BRepRepresentation&                                   theRep,
    const Base_GeneratorV2*                                         theGenerator,
    const opencascade::handle<BRepTools_ReShape>&                   theReShape,
    ModelData_ModelImpl&                                            theModel,
    const std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap>& theLayers)
    : myModifier (theRep, theGenerator, boost::intrusive_ptr<BRepTools_ReShape> (theReShape.get())),
      myModel (theModel),
      myLayers (theLayers),
      myHasLatin1 (false)
{}

bool IGESModelG_SubshapeAttributeConverter::VisitEnter (IGESSchema_BaseEntity& theEntity)
{
    // What is below an entity met before was handled then: each entity once,
    // however many paths lead to it.
    if (!myDone.insert (&theEntity).second) {
        return false;
    }
    myModifier.SetSource (theEntity);
    ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
    if (IGESBase_EntityHelper::ConvertColor (theEntity, aColor)) {
        myModifier.SetColor (aColor, myModel.AppearanceRepository());
    }
    if (myLayers) {
        const IGESBase_LevelCollector::EntityLayerMap::const_iterator aLayers = myLayers->find (&theEntity);
        if (aLayers != myLayers->end()) {
            myModifier.SetLayers (aLayers->second);
        }
    }
    bool                   isLatin1 = false;
    const Base_String      aName = IGESBase_EntityHelper::ToUTF16 (IGESBase_EntityHelper::Name (theEntity), &isLatin1).ToUTF8();
    myHasLatin1 = myHasLatin1 || isLatin1;
    if (aName.Length() > 0) {
        myModifier.SetName (ModelG_SubshapeModifier::String (aName.Data(), aName.Length()));
    }
    ModelData_PropertyTable aTable;
    if (IGESBase_EntityHelper::ConvertProperties (theEntity, aTable)) {
        myModifier.SetPropertyTable (aTable);
    }
    return true;
}

} // namespace internal
} // namespace velto
