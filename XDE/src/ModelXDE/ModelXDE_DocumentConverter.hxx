#ifndef _ModelXDE_DocumentConverter_HeaderFile
#define _ModelXDE_DocumentConverter_HeaderFile

#include <BaseXDE_LabelHash.hxx>
#include <ModelData_Layer.hxx>
#include <ModelG_ModelBuilder.hxx>
#include <ModelXDE_DocumentConverterHelper.hxx>

#include <NCollection_StdAllocator.hxx>
#include <TDocStd_Document.hxx>

#include <unordered_map>

class XCAFDoc_ColorTool;
class XCAFDoc_LayerTool;

namespace velto {
namespace internal {

//! Makes model elements of document labels through a model builder, for
//! one conversion of a document into a model. The layers of the document
//! are made when the converter is.
class VELTO_EXPORT ModelXDE_DocumentConverter
{
public:
    typedef ModelG_BaseBuilder::TargetHandle       TargetHandle;
    typedef ModelXDE_DocumentConverterHelper::Part     Part;
    typedef ModelXDE_DocumentConverterHelper::Assembly Assembly;
    typedef ModelXDE_DocumentConverterHelper::Instance Instance;

    ModelXDE_DocumentConverter (const opencascade::handle<TDocStd_Document>& theDocument, const ModelData_Model& theModel);

    //! A model layer per layer of the document, named and visible as it is.
    void ConvertLayers();
    //! The element joins the model layers of the label's layers.
    void ConvertLayer (const TDF_Label& theLabel, const TargetHandle& theTarget);
    //! The element gets the model's shared appearance of the label's colour.
    void ConvertColor (const TDF_Label& theLabel, const TargetHandle& theTarget) const;

    TargetHandle Map (const Part& thePart);
    TargetHandle Map (const Assembly& theAssembly);
    TargetHandle Map (const Instance& theInstance);

    void VisitEnter (const Assembly& theAssembly, const TargetHandle& theTarget, bool theIsNew);
    void VisitLeave (const Assembly& theAssembly, const TargetHandle& theTarget);
    void VisitEnter (const Instance& theInstance, const TargetHandle& theTarget, bool theIsNew);
    void VisitLeave (const Instance& theInstance, const TargetHandle& theTarget);
    void operator() (const Part& thePart, const TargetHandle& theTarget, bool theIsNew);

    //! The label's name, unless it is empty, white space only or the
    //! kernel's own name of a reference ("=>[0:1:1:...").
    static Base_UTF16String Name (const TDF_Label& theLabel);

private:
    typedef std::unordered_map<TDF_Label, ModelData_Layer, BaseXDE_LabelHash, BaseXDE_LabelEqual,
                               NCollection_StdAllocator<std::pair<const TDF_Label, ModelData_Layer> > >
        LayerMap;

    //! The model's shared appearance of the label's colour; null without one.
    ModelData_Appearance Appearance (const TDF_Label& theLabel) const;

    opencascade::handle<TDocStd_Document>  myDocument;
    opencascade::handle<XCAFDoc_ColorTool> myColorTool;
    opencascade::handle<XCAFDoc_LayerTool> myLayerTool;
    ModelG_ModelBuilder                    myBuilder;
    LayerMap                               myLayers;
};

} // namespace internal
} // namespace velto

#endif
