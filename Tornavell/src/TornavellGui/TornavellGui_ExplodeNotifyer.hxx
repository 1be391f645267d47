#ifndef _TornavellGui_ExplodeNotifyer_HeaderFile
#define _TornavellGui_ExplodeNotifyer_HeaderFile

#include <Base_Macro.hxx>
#include <UZQuickOcc_Event.hxx>

#include <atomic>

namespace velto {

class TornavellGui_Document;

//! Moves the exploded parts to the document's current shift, on the render
//! thread. The document keeps two and queues at most one at a time: the
//! second covers a value that came while the first was running.
class VELTO_EXPORT TornavellGui_ExplodeNotifyer : public internal::NotifyListener
{
public:
    explicit TornavellGui_ExplodeNotifyer (TornavellGui_Document* theDocument) : myDocument (theDocument), myIsBusy (false) {}
    void Notify() override;

    bool IsBusy() const { return myIsBusy; }
    //! The document goes: a listener still waiting in the view's queue does
    //! nothing when it runs.
    void Detach() { myDocument = nullptr; }

private:
    std::atomic<TornavellGui_Document*> myDocument;
    std::atomic<bool>      myIsBusy;
};

} // namespace velto

#endif
