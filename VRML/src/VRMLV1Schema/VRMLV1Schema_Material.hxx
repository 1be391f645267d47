#ifndef _VRMLV1Schema_Material_HeaderFile
#define _VRMLV1Schema_Material_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFFloat.hxx>

namespace velto {
namespace internal {

//! The current material; lists empty where the text gave none.
class VELTO_EXPORT VRMLV1Schema_Material : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Material() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    X3DBase_MFColor ambientColor;
    X3DBase_MFColor diffuseColor;
    X3DBase_MFColor specularColor;
    X3DBase_MFColor emissiveColor;
    X3DBase_MFFloat shininess;
    X3DBase_MFFloat transparency;
};

} // namespace internal
} // namespace velto

#endif
