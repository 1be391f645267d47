#ifndef _FBXBase_PropertyDefaults_HeaderFile
#define _FBXBase_PropertyDefaults_HeaderFile

#include <FBXBase_PropertySet.hxx>

#include <string>

namespace velto {
namespace internal {

//! The class defaults of the properties this layer reads and writes, per
//! template name ("FbxNode", "FbxMesh", "FbxLine", "FbxSurfaceLambert",
//! "FbxSurfacePhong", "FbxSurfaceMaterial", "FbxFileTexture",
//! "FbxLayeredTexture", "FbxNull", "FbxGlobalSettings"). An object's property
//! is its own value, else the value of the file's Definitions template of
//! its class, else the value here. The values are those that FBX files
//! write into their templates, so a scene written with these templates
//! reads back the same through any reader.
//!
//! | template | properties (default) |
//! |---|---|
//! | FbxNode | Lcl Translation (0 0 0), Lcl Rotation (0 0 0), Lcl Scaling (1 1 1), RotationOffset, RotationPivot, ScalingOffset, ScalingPivot, PreRotation, PostRotation (0 0 0), RotationOrder (0), RotationActive (0), InheritType (0), GeometricTranslation, GeometricRotation (0 0 0), GeometricScaling (1 1 1), Visibility (1), Visibility Inheritance (1), Show (1), DefaultAttributeIndex (-1) |
//! | FbxMesh, FbxLine | Color (0.8 0.8 0.8), BBoxMin, BBoxMax (0 0 0), Primary Visibility, Casts Shadows, Receive Shadows (1) |
//! | FbxSurfaceLambert | ShadingModel ("Lambert"), MultiLayer (0), EmissiveColor (0 0 0), EmissiveFactor (1), AmbientColor (0.2 0.2 0.2), AmbientFactor (1), DiffuseColor (0.8 0.8 0.8), DiffuseFactor (1), Bump, NormalMap (0 0 0), BumpFactor (1), TransparentColor (0 0 0), TransparencyFactor (0), DisplacementColor (0 0 0), DisplacementFactor (1), VectorDisplacementColor (0 0 0), VectorDisplacementFactor (1) |
//! | FbxSurfacePhong | as FbxSurfaceLambert with ShadingModel "Phong", plus SpecularColor (0.2 0.2 0.2), SpecularFactor (1), ShininessExponent (20), ReflectionColor (0 0 0), ReflectionFactor (1) |
//! | FbxSurfaceMaterial | ShadingModel ("Unknown"), MultiLayer (0) |
//! | FbxFileTexture, FbxLayeredTexture | TextureTypeUse (0), Texture alpha (1), CurrentMappingType (0), WrapModeU, WrapModeV (0), UVSwap (0), PremultiplyAlpha (1), Translation, Rotation (0 0 0), Scaling (1 1 1), TextureRotationPivot, TextureScalingPivot (0 0 0), CurrentTextureBlendMode (1), UVSet ("default"), UseMaterial (0), UseMipMap (0) |
//! | FbxNull | Color (0.8 0.8 0.8), Size (100), Look (1) |
//! | FbxGlobalSettings | UpAxis (1), UpAxisSign (1), FrontAxis (2), FrontAxisSign (1), CoordAxis (0), CoordAxisSign (1), OriginalUpAxis (-1), OriginalUpAxisSign (1), UnitScaleFactor (1), OriginalUnitScaleFactor (1), AmbientColor (0 0 0), DefaultCamera ("Producer Perspective"), TimeMode (0), TimeProtocol (2), SnapOnFrameMode (0), TimeSpanStart, TimeSpanStop (0), CustomFrameRate (-1), CurrentTimeMarker (-1) |
class VELTO_EXPORT FBXBase_PropertyDefaults
{
public:
    //! The defaults of a template, or null for a name not in the table.
    static const FBXBase_PropertySet* Template (const std::string& theTemplateName);
};

} // namespace internal
} // namespace velto

#endif
