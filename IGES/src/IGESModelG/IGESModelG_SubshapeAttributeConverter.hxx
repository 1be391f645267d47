#ifndef _IGESModelG_SubshapeAttributeConverter_HeaderFile
#define _IGESModelG_SubshapeAttributeConverter_HeaderFile

#include <IGESBase_LevelCollector.hxx>
#include <IGESBase_VoidEntityVisitor.hxx>

#include <Base_GeneratorHelper.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_PropertyTable.hxx>

#include <BRepTools_ReShape.hxx>

#include <unordered_set>
#include <vector>

namespace velto {
class ModelData_BRepRepresentation;

namespace internal {

class Base_GeneratorV2;
class ModelData_ModelImpl;

//! Gives the sub-shapes made from each entity below a root the entity's
//! name, colour, layers and properties. Each entity is handled once.
//!
//! Collect reads the entities, makes their property tables and finds their
//! shapes without touching the representation or the model, so that the roots of a list converted side
//! by side are collected side by side too (one converter per root, each
//! with the root's own history: finding a shape under a history extends
//! it). Apply then sets what was collected on the representation, in the
//! order of the visit, one root after another.
class VELTO_EXPORT IGESModelG_SubshapeAttributeConverter : public IGESBase_VoidEntityVisitor<true>
{
public:
    IGESModelG_SubshapeAttributeConverter (const Base_GeneratorV2*                                         theGenerator,
                                           const opencascade::handle<BRepTools_ReShape>&                   theReShape,
                                           const std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap>& theLayers);

    //! Visits the root and everything below it.
    void Collect (IGESSchema_BaseEntity& theRoot);

    //! Sets the collected attributes on the shapes.
    void Apply (ModelData_BRepRepresentation& theRep, ModelData_ModelImpl& theModel) const;

    using IGESBase_VoidEntityVisitor<true>::VisitEnter;
    bool VisitEnter (IGESSchema_BaseEntity& theEntity) override;

    //! Whether a text was not UTF-8 and was read as ISO 8859-1.
    bool HasLatin1Text() const { return myHasLatin1; }

private:
    //! What one entity gives its shapes.
    struct Entry
    {
        Base_GeneratorHelper::ResultShapes  Shapes;
        const std::vector<ModelData_Layer>* Layers = nullptr;
        Base_UTF16String                    Name;
        ModelData_PropertyTable             Table;
        ModelData_Color                     Color { 0.f, 0.f, 0.f, 1.f };
        bool                                HasColor = false;
        bool                                HasName = false;
        bool                                HasTable = false;
    };

    const Base_GeneratorV2*                                  myGenerator;
    boost::intrusive_ptr<BRepTools_ReShape>                  myReShape;
    std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap> myLayers;
    std::unordered_set<const IGESSchema_BaseEntity*>         myDone;
    std::vector<Entry>                                       myEntries;
    bool                                                     myHasLatin1;
};

} // namespace internal
} // namespace velto

#endif
