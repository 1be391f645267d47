#ifndef _UZQuickOcc_Event_HeaderFile
#define _UZQuickOcc_Event_HeaderFile

#include <UZQuickOcc_Macro.hxx>

namespace velto {
namespace internal {

//! Base of every view-event payload: built once on the producing thread,
//! never changed afterwards, shared between threads by reference count.
class UZQUICK_EXPORT UZQuickOcc_Event
{
public:
    UZQuickOcc_Event() {}
    UZQuickOcc_Event (const UZQuickOcc_Event&) = default;
    UZQuickOcc_Event& operator= (const UZQuickOcc_Event&) = default;
    virtual ~UZQuickOcc_Event() {}
};

//! A piece of the document's code run in step with the render side, on the
//! dispatcher's thread with the renderer's lock held.
class UZQUICK_EXPORT NotifyListener
{
public:
    virtual ~NotifyListener() {}
    virtual void Notify() = 0;
};

} // namespace internal
} // namespace velto

#endif
