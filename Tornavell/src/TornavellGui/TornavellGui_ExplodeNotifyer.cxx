/*
 * Runs the document's explode step when notified and raises the busy flag around it.
 */
#include <TornavellGui_ExplodeNotifyer.hxx>

#include <TornavellGui_Document.hxx>

namespace velto {

void TornavellGui_ExplodeNotifyer::Notify()
{
    myIsBusy = true;
    if (TornavellGui_Document* aDocument = myDocument) {
        aDocument->DoExplode();
    }
    myIsBusy = false;
}

} // namespace velto
