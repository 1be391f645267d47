#ifndef _VRMLV1Schema_FontStyle_HeaderFile
#define _VRMLV1Schema_FontStyle_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <VRMLV1RM_SFBitMask.hxx>
#include <VRMLV1RM_SFEnum.hxx>

namespace velto {
namespace internal {

//! Font of the text that follows; read and kept, but not converted.
class VELTO_EXPORT VRMLV1Schema_FontStyle : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_FontStyle() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    float size { 10.f };
    VRMLV1RM_FontFamily family { VRMLV1RM_FontFamily_SERIF };
    VRMLV1RM_SFBitMask style { "None" };
};

} // namespace internal
} // namespace velto

#endif
