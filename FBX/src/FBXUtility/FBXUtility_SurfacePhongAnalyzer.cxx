/*
 * Reads the colours and numbers of a material by property name, once, at construction. The colours
 * go through FBXModelG_MaterialConverter and the two numbers come straight from DoubleProperty;
 * all are held by value, so the material need not stay alive.
 */
#include <FBXUtility_SurfacePhongAnalyzer.hxx>

#include <FBXBase_SurfaceMaterial.hxx>
#include <FBXModelG_MaterialConverter.hxx>

namespace velto {
namespace internal {

FBXUtility_SurfacePhongAnalyzer::FBXUtility_SurfacePhongAnalyzer (const FBXBase_SurfaceMaterial& theMaterial)
: myAmbient (FBXModelG_MaterialConverter::Color (theMaterial, "AmbientColor")),
  myDiffuse (FBXModelG_MaterialConverter::Color (theMaterial, "DiffuseColor")),
  myEmissive (FBXModelG_MaterialConverter::Color (theMaterial, "EmissiveColor")),
  mySpecular (FBXModelG_MaterialConverter::Color (theMaterial, "SpecularColor")),
  myTransparent (FBXModelG_MaterialConverter::Color (theMaterial, "TransparentColor")),
  myShininess (theMaterial.DoubleProperty ("ShininessExponent")),
  myTransparencyFactor (theMaterial.DoubleProperty ("TransparencyFactor"))
{}

} // namespace internal
} // namespace velto
