/*
 * Gives the 2D texture nodes their common sampling state: two repeat flags and an optional
 * properties node. The setters do not keep the two in step, so code that writes a boundary mode
 * into the properties must set the matching flag itself.
 */
#ifndef _X3DTexturing_X3DTexture2DNode_HeaderFile
#define _X3DTexturing_X3DTexture2DNode_HeaderFile

#include <X3DTexturing_TextureProperties.hxx>
#include <X3DTexturing_X3DTextureNode.hxx>

namespace velto {
namespace internal {

//! Base of the 2D textures: repeat flags and sampling properties.
class VELTO_EXPORT X3DTexturing_X3DTexture2DNode : public X3DTexturing_X3DTextureNode
{
public:
    bool RepeatS() const { return myRepeatS; }
    bool RepeatT() const { return myRepeatT; }
    void SetRepeatS (bool theValue) { myRepeatS = theValue; }
    void SetRepeatT (bool theValue) { myRepeatT = theValue; }

    const opencascade::handle<X3DTexturing_TextureProperties>& TextureProperties() const { return myProperties; }
    void SetTextureProperties (const opencascade::handle<X3DTexturing_TextureProperties>& theNode) { myProperties = theNode; }

    DEFINE_STANDARD_RTTIEXT (X3DTexturing_X3DTexture2DNode, X3DTexturing_X3DTextureNode)

private:
    bool myRepeatS = true;
    bool myRepeatT = true;
    // Null means that no properties were given, and the repeat flags then describe the wrapping
    // alone.
    opencascade::handle<X3DTexturing_TextureProperties> myProperties;
};

} // namespace internal
} // namespace velto

#endif
