/*
 * Gives typed access to texture settings that live in the object's named properties, so nearly
 * every getter and setter here is a thin wrapper over the Int and Vector property calls of the
 * base class. The alpha source is the exception and is held in a member. Setters take plain int
 * and check no range, so a getter can return a number that no enumerator has.
 */
#ifndef _FBXBase_Texture_HeaderFile
#define _FBXBase_Texture_HeaderFile

#include <FBXBase_Object.hxx>

namespace velto {
namespace internal {

//! Base of file and layered textures: how a texture is placed and blended,
//! held in the file's texture properties.
class VELTO_EXPORT FBXBase_Texture : public FBXBase_Object
{
public:
    enum TextureUse
    {
        eStandard = 0
    };
    // AlphaSourceText and AlphaSourceOfText map these to text, so a new entry needs a branch in
    // both.
    enum AlphaSource
    {
        eNone         = 0,
        eRGBIntensity = 1,
        eBlack        = 2
    };
    // SetMappingType stores the number as it is, so renumbering would change the meaning of
    // existing property values.
    enum MappingType
    {
        eNull        = 0,
        ePlanar      = 1,
        eSpherical   = 2,
        eCylindrical = 3,
        eBox         = 4,
        eFace        = 5,
        eUV          = 6,
        eEnvironment = 7
    };
    enum WrapMode
    {
        eRepeat = 0,
        eClamp  = 1
    };
    enum BlendMode
    {
        eTranslucent = 0,
        eAdditive    = 1,
        eModulate    = 2,
        eModulate2   = 3,
        eOver        = 4
    };
    // These numbers run opposite to the "UseMaterial" property, so never store one there directly;
    // go through SetMaterialUse.
    enum MaterialUse
    {
        eModelMaterial   = 0,
        eDefaultMaterial = 1
    };

    int  GetTextureUse() const { return static_cast<int> (IntProperty ("TextureTypeUse")); }
    void SetTextureUse (int theUse) { SetIntProperty ("TextureTypeUse", theUse); }
    //! The file's "Texture_Alpha_Source" entry.
    int  GetAlphaSource() const { return myAlphaSource; }
    void SetAlphaSource (int theSource) { myAlphaSource = theSource; }
    //! "None", "RGB_Intensity", "Black"; and back (eNone for other text).
    static const char* AlphaSourceText (int theSource);
    static int         AlphaSourceOfText (const std::string& theText);
    int  GetMappingType() const { return static_cast<int> (IntProperty ("CurrentMappingType")); }
    void SetMappingType (int theType) { SetIntProperty ("CurrentMappingType", theType); }
    int  GetWrapModeU() const { return static_cast<int> (IntProperty ("WrapModeU")); }
    int  GetWrapModeV() const { return static_cast<int> (IntProperty ("WrapModeV")); }
    void SetWrapMode (int theU, int theV);
    bool GetSwapUV() const { return IntProperty ("UVSwap") != 0; }
    void SetSwapUV (bool theSwap) { SetIntProperty ("UVSwap", theSwap ? 1 : 0); }
    // The extra argument 1 equals eAdditive; the other int getters here pass no second argument.
    int  GetBlendMode() const { return static_cast<int> (IntProperty ("CurrentTextureBlendMode", 1)); }
    void SetBlendMode (int theMode) { SetIntProperty ("CurrentTextureBlendMode", theMode); }
    //! "UseMaterial": 1 model material, 0 default material.
    int  GetMaterialUse() const { return IntProperty ("UseMaterial") != 0 ? eModelMaterial : eDefaultMaterial; }
    // Swaps the numbering: eModelMaterial (0) is written as 1, and any other number as 0.
    void SetMaterialUse (int theUse) { SetIntProperty ("UseMaterial", theUse == eModelMaterial ? 1 : 0); }

    double GetTranslationU() const { return VectorProperty ("Translation")[0]; }
    double GetTranslationV() const { return VectorProperty ("Translation")[1]; }
    // The property has three components but a texture moves in two, so the third is overwritten
    // with 0.
    void   SetTranslation (double theU, double theV) { SetVectorProperty ("Translation", FBXBase_Vector3 (theU, theV, 0.0)); }
    double GetScaleU() const { return VectorProperty ("Scaling")[0]; }
    double GetScaleV() const { return VectorProperty ("Scaling")[1]; }
    // The third component is set to 1, the neutral factor for a scale.
    void   SetScale (double theU, double theV) { SetVectorProperty ("Scaling", FBXBase_Vector3 (theU, theV, 1.0)); }
    //! Rotation angles (degrees) about U, V and W.
    FBXBase_Vector3 GetRotation() const { return VectorProperty ("Rotation"); }
    void            SetRotation (double theU, double theV, double theW)
    {
        SetVectorProperty ("Rotation", FBXBase_Vector3 (theU, theV, theW));
    }

protected:
    FBXBase_Texture (FBXBase_Model& theModel, Kind theKind, int64_t theId, const std::string& theName)
    : FBXBase_Object (theModel, theKind, theId, theName), myAlphaSource (eNone)
    {}

private:
    // Not backed by a property, so code that walks the properties will not see it.
    int myAlphaSource;
};

} // namespace internal
} // namespace velto

#endif
