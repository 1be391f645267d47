/*
 * Converts between XDE documents and models, one Convert overload for each direction. Reading lets
 * the document walk drive a visitor that feeds a converter bound to the model. Writing lets the
 * model drive a shape appender that fills the document's tools. Both test the document before they
 * touch it.
 */
#include <ModelXDE_Converter.hxx>

#include <BaseXDE_DocumentVisitorApplier.hxx>
#include <ModelXDE_Converter_ShapeAppender.hxx>
#include <ModelXDE_DocumentConverter.hxx>
#include <ModelXDE_DocumentVisitorWithConverter.hxx>

#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>

#include <TDocStd_Document.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace velto {

namespace {

// The null test must come first, as the second test needs a document to look into.
bool ModelXDE_Converter_IsXDE (const opencascade::handle<TDocStd_Document>& theDocument)
{
    return !theDocument.IsNull() && XCAFDoc_DocumentTool::IsXCAFDocument (theDocument);
}

} // namespace

bool ModelXDE_Converter::Convert (const opencascade::handle<TDocStd_Document>& theDocument, ModelData_Model& theModel)
{
    // Making the tools of a document that has none would change it.
    if (!ModelXDE_Converter_IsXDE (theDocument)) {
        return false;
    }
    internal::ModelXDE_DocumentConverter            aConverter (theDocument, theModel);
    internal::ModelXDE_DocumentVisitorWithConverter aVisitor (aConverter);
    // With false, hidden root shapes are converted too.
    internal::BaseXDE_DocumentVisitorApplier::Accept (aVisitor, theDocument, false);
    return true;
}

bool ModelXDE_Converter::Convert (const ModelData_Model& theModel, const opencascade::handle<TDocStd_Document>& theDocument)
{
    if (!ModelXDE_Converter_IsXDE (theDocument)) {
        return false;
    }
    const TDF_Label                                 aMain   = theDocument->Main();
    const opencascade::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool (aMain);
    const opencascade::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool (aMain);
    internal::ModelXDE_Converter_ShapeAppender   anAppender (aShapes, XCAFDoc_DocumentTool::ColorTool (aMain), aLayers);
    // Layer names are added straight from the model's layers, because the appender receives only
    // the scene graph.
    for (ModelData_Model::LayerIterator anIt (theModel); anIt.HasNext();) {
        aLayers->AddLayer (anIt.Next().Name().ToExtendedString());
    }
    theModel.Accept (anAppender);
    // Must follow the whole walk: the appender gives assemblies empty compounds, and this call
    // builds their shapes from the finished components.
    aShapes->UpdateAssemblies();
    return true;
}

} // namespace velto
