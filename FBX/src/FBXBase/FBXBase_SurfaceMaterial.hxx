#ifndef _FBXBase_SurfaceMaterial_HeaderFile
#define _FBXBase_SurfaceMaterial_HeaderFile

#include <FBXBase_Object.hxx>

namespace velto {
namespace internal {

//! A surface material: Phong, Lambert or another shading model. Colours and
//! factors are properties, found by their FBX names ("DiffuseColor",
//! "AmbientColor", "SpecularFactor", "TransparencyFactor", ...); textures
//! are sources of those properties.
class VELTO_EXPORT FBXBase_SurfaceMaterial : public FBXBase_Object
{
public:
    enum ShadingModel
    {
        Phong,
        Lambert,
        Other
    };

    ShadingModel GetShadingModel() const { return myModel; }
    //! The file's "ShadingModel" text ("phong", "lambert", anything else).
    const std::string& ShadingModelText() const { return myModelText; }
    //! Sets the text; "phong" and "lambert" (any case) choose the model.
    void SetShadingModelText (const std::string& theText);

    int  MultiLayer() const { return myMultiLayer; }
    void SetMultiLayer (int theValue) { myMultiLayer = theValue; }

    const char* ClassName() const override { return "Material"; }
    std::string TemplateName() const override;

protected:
    friend class FBXBase_Model;
    FBXBase_SurfaceMaterial (FBXBase_Model& theModel, ShadingModel theModelKind, int64_t theId, const std::string& theName);

private:
    ShadingModel myModel;
    std::string  myModelText;
    int          myMultiLayer;
};

} // namespace internal
} // namespace velto

#endif
