#ifndef _FBXUtility_SurfacePhongAnalyzer_HeaderFile
#define _FBXUtility_SurfacePhongAnalyzer_HeaderFile

#include <ModelData_Color.hxx>

namespace velto {
namespace internal {

class FBXBase_SurfaceMaterial;

//! The colours and numbers of a Phong material, as they are stored (not
//! scaled by their factors); colours with alpha 1.
class VELTO_EXPORT FBXUtility_SurfacePhongAnalyzer
{
public:
    explicit FBXUtility_SurfacePhongAnalyzer (const FBXBase_SurfaceMaterial& theMaterial);

    const ModelData_Color& Ambient() const { return myAmbient; }
    const ModelData_Color& Diffuse() const { return myDiffuse; }
    const ModelData_Color& Emissive() const { return myEmissive; }
    const ModelData_Color& Specular() const { return mySpecular; }
    const ModelData_Color& Transparent() const { return myTransparent; }
    double                 Shininess() const { return myShininess; }
    double                 TransparencyFactor() const { return myTransparencyFactor; }

private:
    ModelData_Color myAmbient;
    ModelData_Color myDiffuse;
    ModelData_Color myEmissive;
    ModelData_Color mySpecular;
    ModelData_Color myTransparent;
    double          myShininess;
    double          myTransparencyFactor;
};

} // namespace internal
} // namespace velto

#endif
