#ifndef _IFCModelWG_PartConverterContext_HeaderFile
#define _IFCModelWG_PartConverterContext_HeaderFile

#include <Base_UTF16String.hxx>
#include <IFCWG_EntityIdentityHash.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Layer.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class Base_RWInfo;
class IFC_WriterParametersImpl;
class IFC4Schema_IfcRepresentationContext;
class IFC4Schema_IfcRepresentationItem;
class IFC4Schema_IfcSurfaceStyle;

//! What the converters of one part's representations share: the file's
//! representation context, the part's name for messages, the writer
//! parameters and the transfer's message record; and what the converters
//! record for the closing steps: the style of each item and the items of
//! each layer.
struct VELTO_EXPORT IFCModelWG_PartConverterContext
{
    IFCModelWG_PartConverterContext (const boost::intrusive_ptr<IFC4Schema_IfcRepresentationContext>& theContext,
                                     const Base_UTF16String&                                         thePartName,
                                     const std::shared_ptr<IFC_WriterParametersImpl>&                theParameters,
                                     const std::shared_ptr<Base_RWInfo>&                             theRWInfo);
    ~IFCModelWG_PartConverterContext();

    //! Logs theText as a warning of the part ("name: text") and counts it.
    void Warn (const char* theText) const;

    boost::intrusive_ptr<IFC4Schema_IfcRepresentationContext> RepresentationContext;
    Base_UTF16String                                          PartName;
    std::shared_ptr<IFC_WriterParametersImpl>                 Parameters;
    std::shared_ptr<Base_RWInfo>                              RWInfo;

    ModelData_Appearance                            PartAppearance;
    boost::intrusive_ptr<IFC4Schema_IfcSurfaceStyle> PartStyle;
    //! Filled with emplace only: the first style recorded for an item stays.
    IFCWG_ItemStyleMap ItemStyles;

    std::vector<ModelData_Layer> PartLayers;
    std::unordered_map<ModelData_Layer, std::vector<boost::intrusive_ptr<IFC4Schema_IfcRepresentationItem>>, ModelData_BaseObjectHash> LayerItems;
};

} // namespace internal
} // namespace velto

#endif
