#ifndef _IFCModelG_SubshapeAttributeConverter_HeaderFile
#define _IFCModelG_SubshapeAttributeConverter_HeaderFile

#include <ModelG_ReaderHelper.hxx>

#include <BRepTools_ReShape.hxx>

#include <boost/shared_ptr.hpp>

#include <unordered_set>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class IFCModelG_StructuredModel;
class IFCSchema_IfcRepresentationItem;
class ModelData_ModelImpl;

//! Gives the sub-shapes made from a body item, its shells and faces the
//! colours of their styled items and the model layers of their layer
//! assignments. One per body.
class VELTO_EXPORT IFCModelG_SubshapeAttributeConverter
{
public:
    IFCModelG_SubshapeAttributeConverter (ModelData_BRepRepresentation&                 theRep,
                                          const boost::shared_ptr<Base_GeneratorV2>&    theGenerator,
                                          const opencascade::handle<BRepTools_ReShape>& theReShape,
                                          const IFCModelG_StructuredModel&              theModel,
                                          ModelData_ModelImpl&                          theTarget);
    ~IFCModelG_SubshapeAttributeConverter();

    //! Handles the item and the items inside it, each once.
    void Convert (const IFCSchema_IfcRepresentationItem& theItem);

    //! Handles one item; false when it was handled before.
    bool ConvertAttributesForBody (const IFCSchema_IfcRepresentationItem& theItem);

    void ConvertColor (const IFCSchema_IfcRepresentationItem& theItem);
    void ConvertLayers (const IFCSchema_IfcRepresentationItem& theItem);

private:
    void Walk (const IFCSchema_IfcRepresentationItem& theItem, size_t theDepth);

    //! Whether the item has layers or a styled item with styles of its own,
    //! without which handling it changes nothing, at any visit.
    bool HasOwnAttributes (const IFCSchema_IfcRepresentationItem& theItem) const;

    boost::shared_ptr<Base_GeneratorV2>    myGenerator;
    ModelG_SubshapeModifier                myModifier;
    const IFCModelG_StructuredModel&       myModel;
    ModelData_ModelImpl&                   myTarget;
    std::unordered_set<const void*>        myVisited;
};

} // namespace internal
} // namespace velto

#endif
