#ifndef _TornavellGui_ChangeClippingPositionNotifyer_HeaderFile
#define _TornavellGui_ChangeClippingPositionNotifyer_HeaderFile

#include <Base_Macro.hxx>
#include <UZQuickOcc_Event.hxx>

#include <memory>

namespace velto {

class ModelData_RepresentationSelector;
class TornavellGui_BlockingNotification;
class TornavellGui_Document;
class TornavellGui_TreeViewFileItem;

//! Has the sectioning panel re-apply its clipping planes once a model is on
//! screen; the call is queued to the GUI thread.
class VELTO_EXPORT TornavellGui_ChangeClippingPositionNotifyer : public internal::NotifyListener
{
public:
    explicit TornavellGui_ChangeClippingPositionNotifyer (TornavellGui_Document* theDocument) : myDocument (theDocument) {}
    void Notify() override;

private:
    TornavellGui_Document* myDocument;
};

} // namespace velto

#endif
