#ifndef _ModelXDE_Converter_HeaderFile
#define _ModelXDE_Converter_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

class TDocStd_Document;

namespace velto {

class ModelData_Model;

//! Conversions between the modelling kernel's XDE documents and models.
class VELTO_EXPORT ModelXDE_Converter
{
public:
    //! Appends the document's assembly structure, names, colours, layers and
    //! B-rep shapes to the model. False, with document and model unchanged,
    //! for a null document or one that is not an XDE document. Kernel
    //! exceptions pass through.
    static bool Convert (const opencascade::handle<TDocStd_Document>& theDocument, ModelData_Model& theModel);

    //! Appends the model to the document: parts with B-rep, assemblies and
    //! their components with locations, names ("unnamed" when empty), colours
    //! and the layer names. Root instances, polygonal representations and
    //! layer membership are not written. False, with the document unchanged,
    //! for a null document or one that is not an XDE document. Kernel
    //! exceptions pass through.
    static bool Convert (const ModelData_Model& theModel, const opencascade::handle<TDocStd_Document>& theDocument);
};

} // namespace velto

#endif
