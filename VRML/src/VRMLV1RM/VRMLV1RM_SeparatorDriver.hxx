#ifndef _VRMLV1RM_SeparatorDriver_HeaderFile
#define _VRMLV1RM_SeparatorDriver_HeaderFile

#include <VRMLV1RM_Driver.hxx>

namespace velto {
namespace internal {

//! Reads a VRML 1.0 Separator or TransformSeparator: its culling field and
//! its children.
class VELTO_EXPORT VRMLV1RM_SeparatorDriver : public VRMLV1RM_Driver
{
public:
    explicit VRMLV1RM_SeparatorDriver (bool theIsTransformOnly = false) : myIsTransformOnly (theIsTransformOnly) {}
    void Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const override;

private:
    bool myIsTransformOnly;
};

} // namespace internal
} // namespace velto

#endif
