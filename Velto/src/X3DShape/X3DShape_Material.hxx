/*
 * Holds the values of a one-sided material: four-channel colours plus separate floats for ambient
 * intensity, shininess and transparency. The setters store what they get and the getters return it
 * unchanged, so the node does no conversion or clamping of its own. X3DShape_MaterialHelper fills
 * and reads these fields when materials pass to and from the model.
 */
#ifndef _X3DShape_Material_HeaderFile
#define _X3DShape_Material_HeaderFile

#include <ModelData_Color.hxx>
#include <X3DShape_X3DMaterialNode.hxx>

namespace velto {
namespace internal {

//! The X3D Material node. Colours are RGBA values kept within 0..1; a new
//! node's colours have alpha 1.
class VELTO_EXPORT X3DShape_Material : public X3DShape_X3DMaterialNode
{
public:
    // Sets the diffuse colour only; the other two colours come from ModelData_Color's default
    // constructor.
    X3DShape_Material() : myDiffuseColor (0.8f, 0.8f, 0.8f, 1.f) {}

    float AmbientIntensity() const             { return myAmbientIntensity; }
    const ModelData_Color& DiffuseColor() const  { return myDiffuseColor; }
    const ModelData_Color& EmissiveColor() const { return myEmissiveColor; }
    float Shininess() const                    { return myShininess; }
    const ModelData_Color& SpecularColor() const { return mySpecularColor; }
    float Transparency() const                 { return myTransparency; }

    void SetAmbientIntensity (float theValue)              { myAmbientIntensity = theValue; }
    void SetDiffuseColor (const ModelData_Color& theColor)  { myDiffuseColor = theColor; }
    void SetEmissiveColor (const ModelData_Color& theColor) { myEmissiveColor = theColor; }
    void SetShininess (float theValue)                     { myShininess = theValue; }
    void SetSpecularColor (const ModelData_Color& theColor) { mySpecularColor = theColor; }
    void SetTransparency (float theValue)                  { myTransparency = theValue; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DShape_Material, X3DShape_X3DMaterialNode)

private:
    float           myAmbientIntensity = 0.2f;
    ModelData_Color myDiffuseColor;
    ModelData_Color myEmissiveColor;
    // A fraction of the model's 0..128 scale: 0.2 here becomes 25.6 there.
    float           myShininess = 0.2f;
    ModelData_Color mySpecularColor;
    // The inverse of the model's diffuse alpha: 0.25 here is alpha 0.75 there.
    float           myTransparency = 0.f;
};

} // namespace internal
} // namespace velto

#endif
