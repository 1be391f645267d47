#ifndef _IGESModelG_SubshapeAttributeConverter_HeaderFile
#define _IGESModelG_SubshapeAttributeConverter_HeaderFile

#include <IGESBase_LevelCollector.hxx>
#include <IGESBase_VoidEntityVisitor.hxx>

#include <ModelG_ReaderHelper.hxx>

#include <BRepTools_ReShape.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

class ModelData_ModelImpl;

//! Gives the sub-shapes made from each entity below a root the entity's
//! name, colour, layers and properties. Each entity is handled once.
class VELTO_EXPORT IGESModelG_SubshapeAttributeConverter : public IGESBase_VoidEntityVisitor<true>
{
public:
    IGESModelG_SubshapeAttributeConverter (ModelData_BRepRepresentation&                                   theRep,
                                           const Base_GeneratorV2*                                         theGenerator,
                                           const opencascade::handle<BRepTools_ReShape>&                   theReShape,
                                           ModelData_ModelImpl&                                            theModel,
                                           const std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap>& theLayers);

    using IGESBase_VoidEntityVisitor<true>::VisitEnter;
    bool VisitEnter (IGESSchema_BaseEntity& theEntity) override;

    //! Whether a text was not UTF-8 and was read as ISO 8859-1.
    bool HasLatin1Text() const { return myHasLatin1; }

private:
    ModelG_SubshapeModifier                                  myModifier;
    ModelData_ModelImpl&                                     myModel;
    std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap> myLayers;
    std::unordered_set<const IGESSchema_BaseEntity*>         myDone;
    bool                                                     myHasLatin1;
};

} // namespace internal
} // namespace velto

#endif
