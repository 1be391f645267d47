#include <TornavellGui_CloseRequestFilter.hxx>

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace velto {

namespace {

std::uint32_t TornavellGui_CloseRequestFilter_Atom (xcb_connection_t* theConnection, const char* theName)
{
    const xcb_intern_atom_cookie_t aCookie = xcb_intern_atom (theConnection, 1, uint16_t (std::strlen (theName)), theName);
    xcb_intern_atom_reply_t*       aReply  = xcb_intern_atom_reply (theConnection, aCookie, nullptr);
    const std::uint32_t            anAtom  = aReply ? aReply->atom : 0;
    std::free (aReply);
    return anAtom;
}

} // namespace

TornavellGui_CloseRequestFilter::TornavellGui_CloseRequestFilter()
    : myProtocols (0), myDelete (0), myIsLookedUp (false)
{}

bool TornavellGui_CloseRequestFilter::Atoms()
{
    if (!myIsLookedUp) {
        myIsLookedUp = true;
        // Atoms are the display's, the same on every connection to it: a
        // short one of our own spares the toolkit's private headers.
        xcb_connection_t* aConnection = xcb_connect (nullptr, nullptr);
        if (aConnection && !xcb_connection_has_error (aConnection)) {
            myProtocols = TornavellGui_CloseRequestFilter_Atom (aConnection, "WM_PROTOCOLS");
            myDelete    = TornavellGui_CloseRequestFilter_Atom (aConnection, "WM_DELETE_WINDOW");
        }
        if (aConnection) {
            xcb_disconnect (aConnection);
        }
    }
    return myProtocols != 0 && myDelete != 0;
}

bool TornavellGui_CloseRequestFilter::nativeEventFilter (const QByteArray& theType, void* theMessage, long*)
{
    if (theType != "xcb_generic_event_t" || !theMessage) {
        return false;
    }
    const xcb_generic_event_t* anEvent = static_cast<const xcb_generic_event_t*> (theMessage);
    if ((anEvent->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const xcb_client_message_event_t* aMessage = static_cast<const xcb_client_message_event_t*> (theMessage);
    if (aMessage->format != 32 || !Atoms() || aMessage->type != myProtocols || aMessage->data.data32[0] != myDelete) {
        return false;
    }
    // A request to a shown window of the program is the toolkit's to answer.
    QWindow* aMain = nullptr;
    for (QWindow* aWindow : QGuiApplication::topLevelWindows()) {
        if (aWindow->handle() && xcb_window_t (aWindow->winId()) == aMessage->window) {
            return false;
        }
        if (!aMain && aWindow->isVisible() && aWindow->type() == Qt::Window) {
            aMain = aWindow;
        }
    }
    if (!aMain) {
        return false;
    }
    // Later, from the event loop, as the toolkit delivers the main window's
    // own request: the close may ask whether to leave.
    QMetaObject::invokeMethod (aMain, "close", Qt::QueuedConnection);
    return true;
}

} // namespace velto
