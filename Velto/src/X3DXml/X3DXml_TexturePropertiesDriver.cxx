/*
 * Writes a texture properties node as XML attributes, leaving out each one whose value equals the
 * constant it is compared with here. Modes and filters are stored as codes and turned into text
 * through the name table kept by the reading driver, so both directions share one spelling.
 */
#include <X3DXml_TexturePropertiesDriver.hxx>

#include <X3DTexturing_TextureProperties.hxx>
#include <X3DXml_TexturePropertiesRMDriver.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_TexturePropertiesDriver, X3DXml_WMDriver)

const opencascade::handle<Standard_Type>& X3DXml_TexturePropertiesDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_TextureProperties);
}

void X3DXml_TexturePropertiesDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                      X3DXml_Persistent&                         theOut,
                                      X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    const X3DTexturing_TextureProperties& aNode = static_cast<const X3DTexturing_TextureProperties&> (*theNode);
    LDOM_Element& anElement = theOut.Element();
    // An omitted attribute makes the reader keep what its new node already holds. The constants in
    // these tests must therefore equal the values of a newly made node, or a value would change
    // between writing and reading.
    if (aNode.AnisotropicDegree() != 1.f) {
        PasteScalar (anElement, "anisotropicDegree", aNode.AnisotropicDegree());
    }
    if (aNode.BoundaryModeS() != X3DTexturing_TextureProperties::Mode_REPEAT) {
        // PropertyName maps the code to its text, for example 3 to "MIRRORED_REPEAT"; code 4,
        // "REPEAT", does not get this far.
        anElement.setAttribute ("boundaryModeS", X3DXml_TexturePropertiesRMDriver::PropertyName (aNode.BoundaryModeS()));
    }
    if (aNode.BoundaryModeT() != X3DTexturing_TextureProperties::Mode_REPEAT) {
        anElement.setAttribute ("boundaryModeT", X3DXml_TexturePropertiesRMDriver::PropertyName (aNode.BoundaryModeT()));
    }
    if (aNode.BoundaryModeR() != X3DTexturing_TextureProperties::Mode_REPEAT) {
        anElement.setAttribute ("boundaryModeR", X3DXml_TexturePropertiesRMDriver::PropertyName (aNode.BoundaryModeR()));
    }
    // Both filters are compared with FASTEST, whereas the three boundary modes are compared with
    // REPEAT.
    if (aNode.MagnificationFilter() != X3DTexturing_TextureProperties::Mode_FASTEST) {
        anElement.setAttribute ("magnificationFilter",
                                X3DXml_TexturePropertiesRMDriver::PropertyName (aNode.MagnificationFilter()));
    }
    if (aNode.MinificationFilter() != X3DTexturing_TextureProperties::Mode_FASTEST) {
        anElement.setAttribute ("minificationFilter",
                                X3DXml_TexturePropertiesRMDriver::PropertyName (aNode.MinificationFilter()));
    }
    // Only a set flag is written, so a missing attribute stands for false.
    if (aNode.GenerateMipMaps()) {
        PasteBool (anElement, "generateMipMaps", true);
    }
}

} // namespace internal
} // namespace velto
