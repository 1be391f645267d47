/*
 * Keeps a material's shading model in two forms, the text and the enum derived from it, and picks
 * the template name from the enum.
 */
#include <FBXBase_SurfaceMaterial.hxx>

#include <algorithm>
#include <cctype>

namespace velto {
namespace internal {

// A material made as Other starts with the text "unknown".
FBXBase_SurfaceMaterial::FBXBase_SurfaceMaterial (FBXBase_Model&     theModel,
                                                  ShadingModel       theModelKind,
                                                  int64_t            theId,
                                                  const std::string& theName)
: FBXBase_Object (theModel, MaterialKind, theId, theName),
  myModel (theModelKind),
  myModelText (theModelKind == Phong ? "phong" : (theModelKind == Lambert ? "lambert" : "unknown")),
  myMultiLayer (0)
{}

void FBXBase_SurfaceMaterial::SetShadingModelText (const std::string& theText)
{
    // The text keeps its own spelling; only the lowered copy is compared. "PHONG" stays "PHONG"
    // and selects Phong.
    myModelText = theText;
    std::string aLower (theText);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform (aLower.begin(), aLower.end(), aLower.begin(), [] (unsigned char theChar) { return std::tolower (theChar); });
    myModel = aLower == "phong" ? Phong : (aLower == "lambert" ? Lambert : Other);
}

std::string FBXBase_SurfaceMaterial::TemplateName() const
{
    switch (myModel) {
        case Phong: return "FbxSurfacePhong";
        case Lambert: return "FbxSurfaceLambert";
        default: return "FbxSurfaceMaterial";
    }
}

} // namespace internal
} // namespace velto
