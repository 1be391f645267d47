/*
 * Reads a texture properties node from XML and owns the table that links mode and filter codes to
 * their names. Paste loads each current value from the node, lets the parser replace it, and
 * stores it back, so an absent attribute changes nothing. ParseName searches a slice of the table
 * for reading, while PropertyName indexes the same table for writing.
 */
#include <X3DXml_TexturePropertiesRMDriver.hxx>

#include <X3DTexturing_TextureProperties.hxx>
#include <Base_String.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_TexturePropertiesRMDriver, X3DXml_RMDriver)

namespace X3DXml_TexturePropertiesRMDriverTools {

//! Indexed by the mode codes of X3DTexturing_TextureProperties.
const LDOMString* NameTable()
{
    // The position is the code, so reordering or inserting names changes the meaning of stored
    // codes and of the index ranges used in Paste. Slots 0 to 4 hold boundary modes, 5 to 9 the
    // names both filters accept, and 10 to 14 those accepted for minification only. Slot 15 is the
    // fallback of PropertyName.
    static const LDOMString THE_NAMES[16] = {
        "CLAMP",          "CLAMP_TO_EDGE",         "CLAMP_TO_BOUNDARY",        "MIRRORED_REPEAT",
        "REPEAT",         "AVG_PIXEL",             "DEFAULT",                  "FASTEST",
        "NEAREST",        "NICEST",                "AVG_PIXEL_AVG_MIPMAP",     "AVG_PIXEL_NEAREST_MIPMAP",
        "NEAREST_PIXEL",  "NEAREST_PIXEL_AVG_MIPMAP", "NEAREST_PIXEL_NEAREST_MIPMAP", ""
    };
    return THE_NAMES;
}

//! The code of the first name in [theFirst, theLast] equal to the
//! attribute's text; text matching none leaves theCode as it was.
void ParseName (const LDOM_Element& theElement, const LDOMString& theName, int theFirst, int theLast, uint8_t& theCode)
{
    Base_String aText;
    X3DXml_RMDriver::Parse (theElement, theName, aText);
    // Empty text returns before the search, so no bad value is reported for it.
    if (aText.IsEmpty()) {
        return;
    }
    const LDOMString* aNames = NameTable();
    // Both ends are inclusive, and the match is on the whole text. With the range 0 to 4,
    // "MIRRORED_REPEAT" gives code 3, while "NEAREST", at index 8, is outside the range and gets
    // reported.
    for (int i = theFirst; i <= theLast; ++i) {
        if (aText == aNames[i].GetString()) {
            theCode = static_cast<uint8_t> (i);
            return;
        }
    }
    X3DXml_RMDriver::ReportBadValue (theName, aText.Data(), "the name is not one of this field; the field keeps its value");
}

} // namespace X3DXml_TexturePropertiesRMDriverTools

const LDOMString& X3DXml_TexturePropertiesRMDriver::PropertyName (int theCode)
{
    const LDOMString* aNames = X3DXml_TexturePropertiesRMDriverTools::NameTable();
    // Any code outside 0 to 14, negative ones included, is sent to slot 15, so the index stays
    // inside the table.
    return aNames[theCode >= 0 && theCode < 15 ? theCode : 15];
}

const opencascade::handle<Standard_Type>& X3DXml_TexturePropertiesRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_TextureProperties);
}

const LDOMString& X3DXml_TexturePropertiesRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("TextureProperties");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_TexturePropertiesRMDriver::NewEmpty() const
{
    return new X3DTexturing_TextureProperties();
}

void X3DXml_TexturePropertiesRMDriver::Paste (const LDOM_Element&                   theElement,
                                        opencascade::handle<X3DCore_X3DNode>& theNode,
                                        X3DXml_RMapper*                       theMapper) const
{
    X3DXml_RMDriver::Paste (theElement, theNode, theMapper);
    X3DTexturing_TextureProperties& aNode = static_cast<X3DTexturing_TextureProperties&> (*theNode);
    float aDegree = aNode.AnisotropicDegree();
    Parse (theElement, "anisotropicDegree", aDegree);
    aNode.SetAnisotropicDegree (aDegree);
    X3DBase_SFBool aFlag = aNode.GenerateMipMaps();
    Parse (theElement, "generateMipMaps", aFlag);
    aNode.SetGenerateMipMaps (aFlag);
    // One variable serves all five fields, so it must be reloaded from the node before each
    // ParseName; otherwise an absent attribute would take the previous field's code.
    uint8_t aMode = aNode.BoundaryModeS();
    X3DXml_TexturePropertiesRMDriverTools::ParseName (theElement, "boundaryModeS", 0, 4, aMode);
    aNode.SetBoundaryModeS (aMode);
    aMode = aNode.BoundaryModeT();
    X3DXml_TexturePropertiesRMDriverTools::ParseName (theElement, "boundaryModeT", 0, 4, aMode);
    aNode.SetBoundaryModeT (aMode);
    aMode = aNode.BoundaryModeR();
    X3DXml_TexturePropertiesRMDriverTools::ParseName (theElement, "boundaryModeR", 0, 4, aMode);
    aNode.SetBoundaryModeR (aMode);
    aMode = aNode.MagnificationFilter();
    // The upper bound 9 rejects the mipmap names: "AVG_PIXEL_AVG_MIPMAP" has code 10 and is
    // accepted for minification only.
    X3DXml_TexturePropertiesRMDriverTools::ParseName (theElement, "magnificationFilter", 5, 9, aMode);
    aNode.SetMagnificationFilter (aMode);
    aMode = aNode.MinificationFilter();
    X3DXml_TexturePropertiesRMDriverTools::ParseName (theElement, "minificationFilter", 5, 14, aMode);
    aNode.SetMinificationFilter (aMode);
}

} // namespace internal
} // namespace velto
