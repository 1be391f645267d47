#ifndef _ModelPrs_NotifyListener_HeaderFile
#define _ModelPrs_NotifyListener_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Called on the back-end's thread when a notify item is reached.
class VELTO_EXPORT ModelPrs_NotifyListener
{
public:
    virtual ~ModelPrs_NotifyListener() {}
    virtual void Notify() = 0;
};

} // namespace internal
} // namespace velto

#endif
