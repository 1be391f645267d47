/*
 * Moves appearances between the model and X3D forms, merges one X3D appearance into another, and
 * fills in missing appearances at or below a node. Both Convert overloads treat material, textures
 * and line properties in turn and report whether any part was carried over. Override and
 * ApplyAppearance share existing handles, so later edits to a shared node show wherever it is
 * used. ApplyAppearance works by sending a small visitor through the node tree.
 */
#include <X3DShape_AppearanceHelper.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_TextureSet.hxx>
#include <X3DBase_VoidNodeVisitor.hxx>
#include <X3DShape_MaterialHelper.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DTexturing_TextureHelper.hxx>

namespace velto {
namespace internal {

namespace {

//! Gives shapes without an appearance the given one; does not look below a
//! shape (nothing there can hold an appearance of its own).
class X3DShape_AppearanceApplier : public X3DBase_VoidNodeVisitor
{
public:
    explicit X3DShape_AppearanceApplier (const opencascade::handle<X3DShape_Appearance>& theAppearance)
    : myAppearance (theAppearance) {}

    using X3DBase_VoidNodeVisitor::VisitEnter;

    bool VisitEnter (const X3DShape_Shape& theShape) override
    {
        if (theShape.Appearance().IsNull()) {
            // Visitors receive const nodes, so the cast is needed to write; an appearance already
            // on the shape is left alone.
            const_cast<X3DShape_Shape&> (theShape).SetAppearance (myAppearance);
        }
        return false;
    }

private:
    opencascade::handle<X3DShape_Appearance> myAppearance;
};

} // namespace

bool X3DShape_AppearanceHelper::Convert (const ModelData_Appearance& theAppearance, X3DShape_Appearance& theNode)
{
    // Returns before touching the node, which keeps whatever it held.
    if (theAppearance.IsNull()) {
        return false;
    }
    bool isSet = false;
    ModelData_Material aMaterial;
    if (theAppearance.ToMaterial (aMaterial)) {
        opencascade::handle<X3DShape_Material> aNode = new X3DShape_Material();
        X3DShape_MaterialHelper::Convert (aMaterial, *aNode);
        theNode.SetMaterial (aNode);
        isSet = true;
    }
    const ModelData_TextureSet aTextures = theAppearance.TextureSet();
    if (!aTextures.IsNull()) {
        opencascade::handle<X3DTexturing_X3DTextureNode> aTexture;
        opencascade::handle<X3DTexturing_X3DTextureTransformNode> aTransform;
        // Convert stands to the left of || so that it runs even when a material has already made
        // isSet true; the other order would skip the textures.
        isSet = X3DTexturing_TextureHelper::Convert (aTextures, aTexture, aTransform) || isSet;
        // Stored whatever Convert returned, so both handles replace the node's earlier ones.
        theNode.SetTexture (aTexture);
        theNode.SetTextureTransform (aTransform);
    }
    if (theAppearance.HasLineProperties()) {
        theNode.SetLineProperties (new X3DShape_LineProperties (theAppearance.LineProperties()));
        isSet = true;
    }
    return isSet;
}

bool X3DShape_AppearanceHelper::Convert (const X3DShape_Appearance& theNode, ModelData_Appearance& theAppearance)
{
    bool isSet = false;
    const opencascade::handle<X3DShape_X3DMaterialNode>& aMaterialNode = theNode.Material();
    if (!aMaterialNode.IsNull()) {
        ModelData_Material aMaterial;
        // A material node of neither class is passed over and leaves isSet false.
        if (const X3DShape_Material* aMat = dynamic_cast<const X3DShape_Material*> (aMaterialNode.get())) {
            X3DShape_MaterialHelper::Convert (*aMat, aMaterial);
            theAppearance.Set (aMaterial);
            isSet = true;
        } else if (const X3DShape_TwoSidedMaterial* aTwo = dynamic_cast<const X3DShape_TwoSidedMaterial*> (aMaterialNode.get())) {
            X3DShape_MaterialHelper::Convert (*aTwo, aMaterial);
            theAppearance.Set (aMaterial);
            isSet = true;
        }
    }
    if (!theNode.Texture().IsNull()) {
        // The inner parentheses make this an object definition, not a function declaration.
        ModelData_TextureSet aSet ((ModelData_BaseObject::initialized()));
        if (X3DTexturing_TextureHelper::Convert (*theNode.Texture(), theNode.TextureTransform(), aSet)) {
            theAppearance.SetTextureSet (aSet);
            isSet = true;
        }
    }
    const opencascade::handle<X3DShape_LineProperties>& aLines = theNode.LineProperties();
    // Line properties that are present but switched off are left out, so on their own they give a
    // false result.
    if (!aLines.IsNull() && aLines->Applied()) {
        theAppearance.Set (aLines->Value());
        isSet = true;
    }
    return isSet;
}

// Fill properties, texture and texture transform of the target stay as they are. A source with a
// material and no line properties changes the material alone.
void X3DShape_AppearanceHelper::Override (const X3DShape_Appearance& theSource, X3DShape_Appearance& theTarget)
{
    if (!theSource.LineProperties().IsNull()) {
        theTarget.SetLineProperties (theSource.LineProperties());
    }
    if (!theSource.Material().IsNull()) {
        theTarget.SetMaterial (theSource.Material());
    }
}

void X3DShape_AppearanceHelper::ApplyAppearance (const opencascade::handle<X3DCore_X3DChildNode>& theNode,
                                                 const opencascade::handle<X3DShape_Appearance>& theAppearance)
{
    // Without this test a null node would be dereferenced below.
    if (theNode.IsNull() || theAppearance.IsNull()) {
        return;
    }
    X3DShape_AppearanceApplier anApplier (theAppearance);
    theNode->Accept (anApplier);
}

} // namespace internal
} // namespace velto
