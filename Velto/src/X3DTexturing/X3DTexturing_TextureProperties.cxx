/*
 * Turns mode codes into their X3D texts and passes the node to a visitor.
 */
#include <X3DTexturing_TextureProperties.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_TextureProperties, X3DCore_X3DNode)

const char* X3DTexturing_TextureProperties::ModeText (uint8_t theMode)
{
    // The position in this array is the code itself, so the order must match the Mode enumeration.
    // A new mode needs its text here and a value below Mode_None.
    static const char* const THE_TEXTS[] = {
        "CLAMP", "CLAMP_TO_EDGE", "CLAMP_TO_BOUNDARY", "MIRRORED_REPEAT", "REPEAT",
        "AVG_PIXEL", "DEFAULT", "FASTEST", "NEAREST", "NICEST", "AVG_PIXEL_AVG_MIPMAP",
        "AVG_PIXEL_NEAREST_MIPMAP", "NEAREST_PIXEL", "NEAREST_PIXEL_AVG_MIPMAP",
        "NEAREST_PIXEL_NEAREST_MIPMAP"
    };
    return theMode < Mode_None ? THE_TEXTS[theMode] : "";
}

void X3DTexturing_TextureProperties::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
