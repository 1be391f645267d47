#ifndef _VRMLV1Schema_Texture2_HeaderFile
#define _VRMLV1Schema_Texture2_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <Base_String.hxx>
#include <VRMLV1RM_SFEnum.hxx>
#include <VRMLV1RM_SFImage.hxx>

namespace velto {
namespace internal {

//! The current texture: a file beside the VRML file, or an image inline.
class VELTO_EXPORT VRMLV1Schema_Texture2 : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Texture2() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    Base_String filename;
    VRMLV1RM_SFImage image;
    bool wrapS { true };
    bool wrapT { true };
};

} // namespace internal
} // namespace velto

#endif
