#ifndef _ModelData_AppearanceImpl_HeaderFile
#define _ModelData_AppearanceImpl_HeaderFile

#include <ModelData_Appearance.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_TextureSet.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The implementation of an appearance: four parts, each absent when null.
class VELTO_EXPORT ModelData_AppearanceImpl : public ModelData_BaseObjectImpl
{
public:
    ModelData_AppearanceImpl() {}

    //! The copy rule: new colour and material objects holding the same
    //! values, an own copy of the line properties, a new texture set holding
    //! the same textures, the same name; no other attribute.
    ModelData_AppearanceImpl (const ModelData_AppearanceImpl& theOther);

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    ModelData_ColorObject    myColor;
    ModelData_MaterialObject myMaterial;
    std::unique_ptr<ModelData_LineProperties> myLineProperties;
    ModelData_TextureSet     myTextureSet;
};

} // namespace internal
} // namespace velto

#endif
