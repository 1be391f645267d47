/*
 * Writes a MultiTexture node: list attributes first, then one child per texture. Paste lets the
 * base driver go first, then works on the current element of theOut and hands the textures to
 * PasteChild in list order. HasNonZero decides whether an attribute is written at all and also
 * serves as the null check that PasteNames relies on, so the two are called in that order.
 */
#include <X3DXml_MultiTextureDriver.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DTexturing_MFTexture.hxx>
#include <X3DTexturing_MultiTexture.hxx>
#include <X3DTexturing_X3DTexture2DNode.hxx>
#include <X3DXml_WMapper.hxx>
#include <string>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MultiTextureDriver, X3DXml_WMDriver)

namespace X3DXml_MultiTextureDriverTools {

bool HasNonZero (const opencascade::handle<X3DBase_MFInt32>& theList)
{
    if (theList.IsNull()) {
        return false;
    }
    for (int aCode : *theList) {
        if (aCode != 0) {
            return true;
        }
    }
    return false;
}

//! The codes as an X3D string list, each name in double quotes.
template <typename Namer>
void PasteNames (const opencascade::handle<X3DBase_MFInt32>& theList, LDOM_Element& theElement, const LDOMString& theName,
                 Namer theNamer)
{
    std::string aText;
    // theList is used without a null check; HasNonZero has to be true first.
    for (int aCode : *theList) {
        if (!aText.empty()) {
            aText += ' ';
        }
        aText += '"';
        aText += theNamer (aCode);
        aText += '"';
    }
    theElement.setAttribute (theName, LDOMString (aText.c_str()));
}

} // namespace X3DXml_MultiTextureDriverTools

const opencascade::handle<Standard_Type>& X3DXml_MultiTextureDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_MultiTexture);
}

void X3DXml_MultiTextureDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                 X3DXml_Persistent&                         theOut,
                                 X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    // The cast is unchecked, so theNode must be of the type that GetSourceType names.
    const X3DTexturing_MultiTexture& aNode = static_cast<const X3DTexturing_MultiTexture&> (*theNode);
    LDOM_Element& anElement = theOut.Element();
    // Codes that are all 0 write no attribute. Once one is nonzero the whole list goes out: codes
    // 0 and 1 give "MODULATE" "REPLACE".
    if (X3DXml_MultiTextureDriverTools::HasNonZero (aNode.Mode())) {
        X3DXml_MultiTextureDriverTools::PasteNames (aNode.Mode(), anElement, "mode",
                                                    [] (int theCode) { return theCode == 1 ? "REPLACE" : "MODULATE"; });
    }
    if (X3DXml_MultiTextureDriverTools::HasNonZero (aNode.Source())) {
        X3DXml_MultiTextureDriverTools::PasteNames (aNode.Source(), anElement, "source", [] (int) { return ""; });
    }
    if (!aNode.Texture().IsNull()) {
        for (const opencascade::handle<X3DTexturing_X3DTexture2DNode>& aTexture : *aNode.Texture()) {
            PasteChild (aTexture, theOut, theMapper);
        }
    }
}

} // namespace internal
} // namespace velto
