/*
 * Stores two full sets of material values, front and back, and a flag telling whether the back set
 * applies. The sets are independent: setting a front value leaves its back twin alone, and the
 * getters return back values whatever the flag says. Code that reads the node must therefore test
 * the flag itself, as the equality and the hash of material nodes do. The conversion to a model
 * material reads the front set only.
 */
#ifndef _X3DShape_TwoSidedMaterial_HeaderFile
#define _X3DShape_TwoSidedMaterial_HeaderFile

#include <ModelData_Color.hxx>
#include <X3DShape_X3DMaterialNode.hxx>

namespace velto {
namespace internal {

//! The X3D TwoSidedMaterial node: front values and their back twins; the
//! back values count only when separateBackColor is set.
class VELTO_EXPORT X3DShape_TwoSidedMaterial : public X3DShape_X3DMaterialNode
{
public:
    // Front and back start out identical, so switching the flag on for a new node changes no value
    // a reader sees. The emissive and specular colours are left to ModelData_Color's default
    // constructor.
    X3DShape_TwoSidedMaterial()
    : myDiffuseColor (0.8f, 0.8f, 0.8f, 1.f), myBackDiffuseColor (0.8f, 0.8f, 0.8f, 1.f) {}

    float AmbientIntensity() const                 { return myAmbientIntensity; }
    float BackAmbientIntensity() const             { return myBackAmbientIntensity; }
    const ModelData_Color& DiffuseColor() const      { return myDiffuseColor; }
    const ModelData_Color& BackDiffuseColor() const  { return myBackDiffuseColor; }
    const ModelData_Color& EmissiveColor() const     { return myEmissiveColor; }
    const ModelData_Color& BackEmissiveColor() const { return myBackEmissiveColor; }
    float Shininess() const                        { return myShininess; }
    float BackShininess() const                    { return myBackShininess; }
    const ModelData_Color& SpecularColor() const     { return mySpecularColor; }
    const ModelData_Color& BackSpecularColor() const { return myBackSpecularColor; }
    float Transparency() const                     { return myTransparency; }
    float BackTransparency() const                 { return myBackTransparency; }
    // Test this before using any of the Back getters.
    bool SeparateBackColor() const                 { return mySeparateBackColor; }

    // The setters below neither clamp nor touch another field; a caller wanting both sides alike
    // has to set both twins.
    void SetAmbientIntensity (float theValue)                  { myAmbientIntensity = theValue; }
    void SetBackAmbientIntensity (float theValue)              { myBackAmbientIntensity = theValue; }
    void SetDiffuseColor (const ModelData_Color& theColor)      { myDiffuseColor = theColor; }
    void SetBackDiffuseColor (const ModelData_Color& theColor)  { myBackDiffuseColor = theColor; }
    void SetEmissiveColor (const ModelData_Color& theColor)     { myEmissiveColor = theColor; }
    void SetBackEmissiveColor (const ModelData_Color& theColor) { myBackEmissiveColor = theColor; }
    void SetShininess (float theValue)                         { myShininess = theValue; }
    void SetBackShininess (float theValue)                     { myBackShininess = theValue; }
    void SetSpecularColor (const ModelData_Color& theColor)     { mySpecularColor = theColor; }
    void SetBackSpecularColor (const ModelData_Color& theColor) { myBackSpecularColor = theColor; }
    void SetTransparency (float theValue)                      { myTransparency = theValue; }
    void SetBackTransparency (float theValue)                  { myBackTransparency = theValue; }
    // Changes the flag only: back values set earlier survive switching it off and apply again once
    // it is on. The change does affect equality and the hash.
    void SetSeparateBackColor (bool theValue)                  { mySeparateBackColor = theValue; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DShape_TwoSidedMaterial, X3DShape_X3DMaterialNode)

private:
    float           myAmbientIntensity     = 0.2f;
    float           myBackAmbientIntensity = 0.2f;
    ModelData_Color myDiffuseColor;
    ModelData_Color myBackDiffuseColor;
    ModelData_Color myEmissiveColor;
    ModelData_Color myBackEmissiveColor;
    float           myShininess       = 0.2f;
    float           myBackShininess   = 0.2f;
    ModelData_Color mySpecularColor;
    ModelData_Color myBackSpecularColor;
    float           myTransparency     = 0.f;
    float           myBackTransparency = 0.f;
    // False by default, so two new nodes that differ only in a back value compare equal.
    bool            mySeparateBackColor = false;
};

} // namespace internal
} // namespace velto

#endif
