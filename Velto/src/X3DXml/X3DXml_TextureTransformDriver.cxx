/*
 * Writes a 2D texture transform as XML attributes, each only when it differs from the identity:
 * zero centre, rotation and translation, and unit scale. The vectors are compared with a
 * tolerance, the rotation exactly.
 */
#include <X3DXml_TextureTransformDriver.hxx>

#include <X3DTexturing_TextureTransform.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_TextureTransformDriver, X3DXml_WMDriver)

const opencascade::handle<Standard_Type>& X3DXml_TextureTransformDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DTexturing_TextureTransform);
}

void X3DXml_TextureTransformDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                     X3DXml_Persistent&                         theOut,
                                     X3DXml_WMapper*                            theMapper) const
{
    X3DXml_WMDriver::Paste (theNode, theOut, theMapper);
    const X3DTexturing_TextureTransform& aNode = static_cast<const X3DTexturing_TextureTransform&> (*theNode);
    LDOM_Element& anElement = theOut.Element();
    static const double THE_ZERO[2] = { 0.0, 0.0 };
    static const double THE_ONE[2]  = { 1.0, 1.0 };
    // The components are copied into plain arrays because IsNear is given arrays and a component
    // count, here 2.
    const double aCenter[2]      = { aNode.Center().X(), aNode.Center().Y() };
    const double aScale[2]       = { aNode.Scale().X(), aNode.Scale().Y() };
    const double aTranslation[2] = { aNode.Translation().X(), aNode.Translation().Y() };
    if (!IsNear (aCenter, THE_ZERO, 2, 1e-9)) {
        PasteVector2d (anElement, "center", aCenter[0], aCenter[1]);
    }
    // No tolerance applies here: even a rotation of 1e-12 is written.
    if (aNode.Rotation() != 0.f) {
        PasteScalar (anElement, "rotation", aNode.Rotation());
    }
    // Scale is compared with one rather than zero, since a factor of 1 leaves the coordinates
    // unchanged.
    if (!IsNear (aScale, THE_ONE, 2, 1e-9)) {
        PasteVector2d (anElement, "scale", aScale[0], aScale[1]);
    }
    // No unit coefficient is applied to the centre or translation, unlike in the 3D transform
    // writer.
    if (!IsNear (aTranslation, THE_ZERO, 2, 1e-9)) {
        PasteVector2d (anElement, "translation", aTranslation[0], aTranslation[1]);
    }
}

} // namespace internal
} // namespace velto
