// Fuzz target: arbitrary bytes parsed as XML by the kernel's DOM, read as an
// X3D document and as a fragment, and what was read written back. Hostile
// nesting, numbers and references must end in a logged failure at worst.
#include <Base_XmlMarkupCheck.hxx>
#include <Base_XmlNestingCheck.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DCore_X3DNode.hxx>
#include <X3DXml_Persistent.hxx>
#include <X3DXml_RMapper.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOMParser.hxx>
#include <LDOM_Document.hxx>
#include <LDOM_Element.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    using namespace velto::internal;
    const std::string  aText (reinterpret_cast<const char*> (theData), theSize);
    // The kernel parser never returns on unclosed markup, a text without an
    // element or some declarations, and crashes on some character
    // references: readers refuse those first, as here.
    if (!Base_XmlMarkupCheck::IsClosed (aText.data(), aText.size())) {
        return 0;
    }
    std::istringstream aStream (aText);
    if (!Base_XmlNestingCheck::IsWithin (aStream, X3DXml_RMapper::MaxDepth() + 8)) {
        return 0;
    }
    LDOMParser         aParser;
    if (aParser.parse (aStream)) {
        return 0;
    }
    const LDOM_Document aDom = aParser.getDocument();

    opencascade::handle<X3DXml_RMapper> aReader = new X3DXml_RMapper();
    aReader->Paste (aDom);
    const opencascade::handle<X3DBase_Document> aDocument = aReader->Document();
    if (!aDocument.IsNull()) {
        opencascade::handle<X3DXml_WMapper> aWriter = new X3DXml_WMapper();
        aWriter->WriteTextures = true;
        aWriter->Paste (aDocument);
    }

    // every child of the root as a fragment, through one mapper, as the
    // native format reads its embedded geometry
    aReader->Init (nullptr);
    aReader->UnitCoef = 1.0;
    LDOM_Document aTarget = LDOM_Document::createDocument (LDOMString ("root"));
    opencascade::handle<X3DXml_WMapper> aFragmentWriter = new X3DXml_WMapper();
    aFragmentWriter->Init (aTarget);
    for (LDOM_Node aChild = aDom.getDocumentElement().getFirstChild(); !aChild.isNull(); aChild = aChild.getNextSibling()) {
        opencascade::handle<X3DCore_X3DNode> aNode;
        aReader->Paste (aChild, aNode);
        X3DXml_Persistent anOut (aTarget.getDocumentElement());
        aFragmentWriter->Paste (aNode, anOut);
    }
    return 0;
}
