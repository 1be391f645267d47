/*
 * Holds the parts of an appearance as five independent handles, each null until set. The setters
 * store handles, not copies of nodes, so a part may be shared by several appearances and a change
 * to it shows in all of them. Accept passes a visitor on to the parts that are set. The free
 * equality operator looks at two of the parts, so appearances that differ just in texture compare
 * equal.
 */
#ifndef _X3DShape_Appearance_HeaderFile
#define _X3DShape_Appearance_HeaderFile

#include <X3DShape_FillProperties.hxx>
#include <X3DShape_LineProperties.hxx>
#include <X3DShape_X3DAppearanceNode.hxx>
#include <X3DShape_X3DMaterialNode.hxx>
#include <X3DTexturing_X3DTextureNode.hxx>
#include <X3DTexturing_X3DTextureTransformNode.hxx>

namespace velto {
namespace internal {

//! The X3D Appearance node.
class VELTO_EXPORT X3DShape_Appearance : public X3DShape_X3DAppearanceNode
{
public:
    X3DShape_Appearance() {}

    // The reference follows later setter calls; copy the handle to keep the present part.
    const opencascade::handle<X3DShape_FillProperties>& FillProperties() const { return myFillProperties; }
    const opencascade::handle<X3DShape_LineProperties>& LineProperties() const { return myLineProperties; }
    // Typed by the base class: X3DShape_AppearanceHelper tells single and two-sided materials
    // apart by dynamic_cast.
    const opencascade::handle<X3DShape_X3DMaterialNode>& Material() const { return myMaterial; }
    const opencascade::handle<X3DTexturing_X3DTextureNode>& Texture() const { return myTexture; }
    // X3DShape_AppearanceHelper converts it together with the texture, so without a texture it has
    // no effect there.
    const opencascade::handle<X3DTexturing_X3DTextureTransformNode>& TextureTransform() const { return myTextureTransform; }

    // A null handle removes the part; the same goes for the other setters.
    void SetFillProperties (const opencascade::handle<X3DShape_FillProperties>& theNode) { myFillProperties = theNode; }
    void SetLineProperties (const opencascade::handle<X3DShape_LineProperties>& theNode) { myLineProperties = theNode; }
    void SetMaterial (const opencascade::handle<X3DShape_X3DMaterialNode>& theNode) { myMaterial = theNode; }
    void SetTexture (const opencascade::handle<X3DTexturing_X3DTextureNode>& theNode) { myTexture = theNode; }
    void SetTextureTransform (const opencascade::handle<X3DTexturing_X3DTextureTransformNode>& theNode) { myTextureTransform = theNode; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DShape_Appearance, X3DShape_X3DAppearanceNode)

private:
    opencascade::handle<X3DShape_FillProperties>              myFillProperties;
    opencascade::handle<X3DShape_LineProperties>              myLineProperties;
    opencascade::handle<X3DShape_X3DMaterialNode>             myMaterial;
    opencascade::handle<X3DTexturing_X3DTextureNode>          myTexture;
    opencascade::handle<X3DTexturing_X3DTextureTransformNode> myTextureTransform;
};

//! Equal line properties and materials (same handle or equal nodes); fill
//! properties and textures do not take part.
VELTO_EXPORT bool operator== (const X3DShape_Appearance& theLeft, const X3DShape_Appearance& theRight);

} // namespace internal
} // namespace velto

#endif
