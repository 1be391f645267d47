#ifndef _TornavellGui_UpdateSelectionsNotifyer_HeaderFile
#define _TornavellGui_UpdateSelectionsNotifyer_HeaderFile

#include <Base_Macro.hxx>
#include <UZQuickOcc_Event.hxx>

#include <memory>

namespace velto {

class ModelData_RepresentationSelector;
class TornavellGui_BlockingNotification;
class TornavellGui_Document;
class TornavellGui_TreeViewFileItem;

//! Rebuilds the selection data of every shown shape once parts moved, so
//! picks hit them where they are now. Runs on the render thread.
class VELTO_EXPORT TornavellGui_UpdateSelectionsNotifyer : public internal::NotifyListener
{
public:
    explicit TornavellGui_UpdateSelectionsNotifyer (TornavellGui_Document* theDocument) : myDocument (theDocument) {}
    void Notify() override;

private:
    TornavellGui_Document* myDocument;
};

} // namespace velto

#endif
