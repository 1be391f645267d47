#include <IGESModelG_SubshapeAttributeConverter.hxx>

#include <IGESBase_EntityHelper.hxx>
#include <IGESSchema_BoundedSurface.hxx>
#include <IGESSchema_TrimmedSurface.hxx>

#include <Base_Allocator.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_PropertyTable.hxx>

#include <string>

namespace velto {
namespace internal {

namespace {

//! The surface a trimmed or bounded surface bounds, else null.
const IGESSchema_BaseEntity* IGESModelG_SubshapeAttributeConverter_BasisSurface (const IGESSchema_BaseEntity& theEntity)
{
    if (const IGESSchema_TrimmedSurface* aTrimmed = dynamic_cast<const IGESSchema_TrimmedSurface*> (&theEntity)) {
        return aTrimmed->surface.get();
    }
    if (const IGESSchema_BoundedSurface* aBounded = dynamic_cast<const IGESSchema_BoundedSurface*> (&theEntity)) {
        return aBounded->surface.get();
    }
    return nullptr;
}

} // namespace

IGESModelG_SubshapeAttributeConverter::IGESModelG_SubshapeAttributeConverter (
    const Base_GeneratorV2*                                         theGenerator,
    const opencascade::handle<BRepTools_ReShape>&                   theReShape,
    const std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap>& theLayers)
    : myGenerator (theGenerator),
      myReShape (theReShape.get()),
      myLayers (theLayers),
      myHasLatin1 (false)
{}

void IGESModelG_SubshapeAttributeConverter::Collect (IGESSchema_BaseEntity& theRoot)
{
    theRoot.Accept (*this, true);
}

bool IGESModelG_SubshapeAttributeConverter::VisitEnter (IGESSchema_BaseEntity& theEntity)
{
    // What is below an entity met before was handled then: each entity once,
    // however many paths lead to it.
    if (!myDone.insert (&theEntity).second) {
        return false;
    }
    Entry anEntry;
    anEntry.HasColor = IGESBase_EntityHelper::ConvertColor (theEntity, anEntry.Color);
    if (!anEntry.HasColor && !IGESBase_EntityHelper::HasColor (theEntity)) {
        // The face is made from the trimmed or bounded surface, not from the
        // surface it bounds: a colour set on that surface alone is the
        // face's colour, and would otherwise reach no shape. A colour of the
        // face's own entity wins.
        if (const IGESSchema_BaseEntity* aBasis = IGESModelG_SubshapeAttributeConverter_BasisSurface (theEntity)) {
            anEntry.HasColor = IGESBase_EntityHelper::ConvertColor (*aBasis, anEntry.Color);
        }
    }
    if (myLayers) {
        const IGESBase_LevelCollector::EntityLayerMap::const_iterator aLayers = myLayers->find (&theEntity);
        if (aLayers != myLayers->end()) {
            anEntry.Layers = &aLayers->second;
        }
    }
    bool              isLatin1 = false;
    const Base_String aName = IGESBase_EntityHelper::ToUTF16 (IGESBase_EntityHelper::Name (theEntity), &isLatin1).ToUTF8();
    myHasLatin1 = myHasLatin1 || isLatin1;
    if (aName.Length() > 0) {
        // Through the same UTF-8 text as every reader's names.
        typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char>> String;
        anEntry.Name = Base_UTF16String (String (aName.Data(), aName.Length()));
        anEntry.HasName = true;
    }
    anEntry.HasTable = IGESBase_EntityHelper::ConvertProperties (theEntity, anEntry.Table) && !anEntry.Table.IsNull();
    // The shapes are looked up only for an entity that gives them anything:
    // a lookup under a healing history extends the history, so it happens
    // for the same entities in the same order whatever runs it. The colour
    // is registered whether or not a shape receives it.
    const bool hasLayers = anEntry.Layers && !anEntry.Layers->empty();
    if (anEntry.HasColor || hasLayers || anEntry.HasName || anEntry.HasTable) {
        if (myGenerator) {
            anEntry.Shapes = Base_GeneratorHelper::ResultingShapes (boost::intrusive_ptr<Base_HandledObject> (&theEntity),
                                                                    *myGenerator, myReShape);
        }
        myEntries.push_back (std::move (anEntry));
    }
    return true;
}

void IGESModelG_SubshapeAttributeConverter::Apply (ModelData_BRepRepresentation& theRep, ModelData_ModelImpl& theModel) const
{
    for (const Entry& anEntry : myEntries) {
        if (anEntry.HasColor) {
            // Registered even when nothing receives it: writers list the
            // repository's appearances.
            const ModelData_Appearance& anAppearance = theModel.AppearanceRepository().Insert (anEntry.Color);
            for (const TopoDS_Shape& aShape : anEntry.Shapes) {
                theRep.SetAppearance (aShape, anAppearance);
            }
        }
        if (anEntry.Layers) {
            for (const ModelData_Layer& aLayer : *anEntry.Layers) {
                for (const TopoDS_Shape& aShape : anEntry.Shapes) {
                    theRep.AddToLayer (aShape, aLayer);
                }
            }
        }
        if (anEntry.HasName) {
            for (const TopoDS_Shape& aShape : anEntry.Shapes) {
                theRep.SetName (aShape, anEntry.Name);
            }
        }
        if (anEntry.HasTable) {
            for (const TopoDS_Shape& aShape : anEntry.Shapes) {
                theRep.SetPropertyTable (aShape, anEntry.Table);
            }
        }
    }
}

} // namespace internal
} // namespace velto
