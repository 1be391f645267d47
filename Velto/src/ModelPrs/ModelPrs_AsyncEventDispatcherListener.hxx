#ifndef _ModelPrs_AsyncEventDispatcherListener_HeaderFile
#define _ModelPrs_AsyncEventDispatcherListener_HeaderFile

#include <Base_Macro.hxx>
#include <ModelPrs_Event.hxx>

namespace velto {
namespace internal {

//! Receives the events of an asynchronous dispatcher on its worker thread.
class VELTO_EXPORT ModelPrs_AsyncEventDispatcherListener
{
public:
    virtual ~ModelPrs_AsyncEventDispatcherListener();

    virtual void OnEvent (const ModelPrs_Event& theEvent) = 0;
};

} // namespace internal
} // namespace velto

#endif
