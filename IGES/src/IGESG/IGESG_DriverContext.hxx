#ifndef _IGESG_DriverContext_HeaderFile
#define _IGESG_DriverContext_HeaderFile

#include <Base_GDriverContext.hxx>

namespace velto {
namespace internal {

//! A driver call with what the requester wants back.
class VELTO_EXPORT IGESG_DriverContext : public Base_GDriverContext
{
public:
    enum { Shape = 1, Geometry3d = 2, Geometry2d = 3 };

    IGESG_DriverContext (Base_GeneratorV2* theGenerator, int theTargetKind)
        : Base_GDriverContext (theGenerator), TargetKind (theTargetKind) {}

    //! The kind a context asks for; Shape for a plain one.
    static int KindOf (const Base_GDriverContext& theContext)
    {
        const IGESG_DriverContext* aContext = dynamic_cast<const IGESG_DriverContext*> (&theContext);
        return aContext ? aContext->TargetKind : Shape;
    }

    int TargetKind;
};

} // namespace internal
} // namespace velto

#endif
