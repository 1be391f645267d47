#ifndef _VRMLV1RM_ConvertorV1ToV2_HeaderFile
#define _VRMLV1RM_ConvertorV1ToV2_HeaderFile

#include <Base_Macro.hxx>
#include <VRMLV1Schema_Group.hxx>
#include <X3DGrouping_Transform.hxx>

namespace velto {
namespace internal {

//! A VRML 1.0 tree as the X3D tree that VRML 2.0 files give, so that both
//! take one path into the model.
class VELTO_EXPORT VRMLV1RM_ConvertorV1ToV2
{
public:
    //! The root Transform of the X3D tree; null for a null root.
    static opencascade::handle<X3DGrouping_Transform> Convert (const boost::intrusive_ptr<VRMLV1Schema_Group>& theRoot);
};

} // namespace internal
} // namespace velto

#endif
