#include <X3D_Reader_Private.hxx>

#include <Base_Logger.hxx>
#include <Base_XmlMarkupCheck.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <X3DBase_Document.hxx>
#include <X3DXml_RMapper.hxx>
#include <Base_XmlNestingCheck.hxx>

#include <LDOMParser.hxx>
#include <LDOM_Element.hxx>
#include <TCollection_AsciiString.hxx>

namespace velto {
namespace internal {

X3D_Reader_Private::X3D_Reader_Private()
: myHasDocument (false)
{}

X3D_Reader_Private::~X3D_Reader_Private()
{}

void X3D_Reader_Private::Clear()
{
    myDocument    = LDOM_Document();
    myHasDocument = false;
}

bool X3D_Reader_Private::ReadFile (std::istream& theStream)
{
    Clear();
    // The kernel's parser never returns on markup left open or a NUL byte,
    // and recurses once per nested element: such text never reaches it.
    if (!Base_XmlMarkupCheck::IsClosed (theStream)) {
        VELTO_LOG_ERROR ("X3D reader: the text ends inside markup, holds a NUL byte or cannot be read");
        return false;
    }
    // A few levels above the mapping's own limit: the root and "Scene" wrap the nodes.
    if (!Base_XmlNestingCheck::IsWithin (theStream, X3DXml_RMapper::MaxDepth() + 8)) {
        VELTO_LOG_ERROR ("X3D reader: the text has no element, a character reference outside &#1; to &#255;, a "
                         "declaration left open, or elements nested deeper than "
                         << X3DXml_RMapper::MaxDepth());
        return false;
    }
    LDOM_Document aDocument;
    {
        LDOMParser aParser;
        if (aParser.parse (theStream, Standard_False, Standard_False)) {
            TCollection_AsciiString anError;
            aParser.GetError (anError);
            VELTO_LOG_ERROR ("X3D reader: the text is not well-formed XML: " << anError.ToCString());
            return false;
        }
        aDocument = aParser.getDocument();
    }
    const LDOM_Element aRoot = aDocument.getDocumentElement();
    if (aRoot.isNull() || !aRoot.getTagName().equals (LDOMString ("X3D"))) {
        VELTO_LOG_ERROR ("X3D reader: the root element is not \"X3D\"");
        return false;
    }
    myDocument    = aDocument;
    myHasDocument = true;
    return true;
}

bool X3D_Reader_Private::Transfer (opencascade::handle<X3DBase_Document>& theDocument)
{
    theDocument.Nullify();
    if (!myHasDocument) {
        return false;
    }
    const opencascade::handle<X3DXml_RMapper> aMapper = new X3DXml_RMapper();
    aMapper->UnitCoef                                 = myParameters.Impl()->myLengthCoefficient;
    aMapper->Paste (myDocument);
    theDocument = aMapper->Document();
    return !theDocument.IsNull();
}

bool X3D_Reader_Private::Transfer (ModelData_Model& theModel)
{
    opencascade::handle<X3DBase_Document> aDocument;
    if (!Transfer (aDocument)) {
        return false;
    }
    if (!aDocument->SceneGraph()) {
        return false;
    }
    ModelAlgo_SceneGraphConverter::AddPoly (*aDocument->SceneGraph(), theModel);
    return true;
}

} // namespace internal
} // namespace velto
