#ifndef _TornavellGui_RepDisplayNotifyer_HeaderFile
#define _TornavellGui_RepDisplayNotifyer_HeaderFile

#include <Base_Macro.hxx>
#include <UZQuickOcc_Event.hxx>

#include <memory>

namespace velto {

class ModelData_RepresentationSelector;
class TornavellGui_BlockingNotification;
class TornavellGui_Document;
class TornavellGui_TreeViewFileItem;

//! Tells a display's progress notification that the objects are on screen;
//! the signal reaches its receivers queued on the GUI thread.
class VELTO_EXPORT TornavellGui_RepDisplayNotifyer : public internal::NotifyListener
{
public:
    explicit TornavellGui_RepDisplayNotifyer (TornavellGui_BlockingNotification* theNotification)
        : myNotification (theNotification)
    {}
    void Notify() override;

private:
    TornavellGui_BlockingNotification* myNotification;
};

} // namespace velto

#endif
