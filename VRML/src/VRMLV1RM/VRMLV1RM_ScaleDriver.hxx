#ifndef _VRMLV1RM_ScaleDriver_HeaderFile
#define _VRMLV1RM_ScaleDriver_HeaderFile

#include <VRMLV1RM_Driver.hxx>

namespace velto {
namespace internal {

//! Reads the fields of a VRML 1.0 Scale.
class VELTO_EXPORT VRMLV1RM_ScaleDriver : public VRMLV1RM_Driver
{
public:
    void Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const override;
};

} // namespace internal
} // namespace velto

#endif
