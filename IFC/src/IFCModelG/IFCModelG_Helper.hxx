#ifndef _IFCModelG_Helper_HeaderFile
#define _IFCModelG_Helper_HeaderFile

#include <IFCSchema_BaseEntity.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Layer.hxx>

#include <boost/optional.hpp>
#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <vector>

namespace velto {

class ModelData_Color;
class ModelData_Model;

namespace internal {

class IFCModelG_StructuredModel;
class ModelData_ModelImpl;
class IFCSchema_IfcPresentationLayerAssignment;
class IFCSchema_IfcProduct;
class IFCSchema_IfcProductRepresentation;
class IFCSchema_IfcRepresentation;
class IFCSchema_IfcStyledItem;

class VELTO_EXPORT IFCModelG_Helper
{
public:
    typedef std::shared_ptr<std::vector<boost::intrusive_ptr<IFCSchema_IfcPresentationLayerAssignment>>> LayerListType;

    //! One model layer per distinct layer-assignment name, in the order the
    //! names are first met; the first assignment of a name decides whether
    //! the layer is visible.
    static void ConvertLayers (const std::shared_ptr<IFCModelG_StructuredModel>& theModel, ModelData_Model& theTarget);

    //! The model layer of each assignment, by name (the first layer of the
    //! name); empty for a null list.
    static std::vector<ModelData_Layer> FindModelLayers (const LayerListType& theAssignments, const ModelData_Model& theTarget);
    static std::vector<ModelData_Layer> FindModelLayers (const LayerListType& theAssignments, const ModelData_ModelImpl& theTarget);

    //! True when theRepresentation is one of theProduct's representations
    //! that draws it for another view ('FootPrint', 'Axis', 'WalkingLine',
    //! 'Boundary'...) beside the 'Body' that is its shape. A product without
    //! a 'Body' representation has no such views: each of its
    //! representations may be its shape.
    static bool IsOtherView (const IFCSchema_IfcProduct* theProduct, const IFCSchema_IfcRepresentation& theRepresentation);

    //! The text of a file string (Part 21 escapes decoded); "" for none.
    static Base_UTF16String Text (const IFCSchema_String& theText);
    static Base_UTF16String Text (const boost::optional<IFCSchema_String>& theText);
};

} // namespace internal
} // namespace velto

#endif
