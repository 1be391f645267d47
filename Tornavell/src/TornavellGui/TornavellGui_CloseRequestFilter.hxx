#ifndef _TornavellGui_CloseRequestFilter_HeaderFile
#define _TornavellGui_CloseRequestFilter_HeaderFile

#include <QAbstractNativeEventFilter>

#include <cstdint>

namespace velto {

//! Answers a close request (WM_DELETE_WINDOW) sent to a window of the
//! program that the toolkit keeps unshown (its client leader, which carries
//! the program's name): the program's main window is asked to close, as if
//! the request had come to it. Without a window manager a user's tool that
//! finds the program's window by its name may pick that hidden window, and
//! nobody else would answer.
class TornavellGui_CloseRequestFilter : public QAbstractNativeEventFilter
{
public:
    TornavellGui_CloseRequestFilter();

    bool nativeEventFilter (const QByteArray& theType, void* theMessage, long* theResult) override;

private:
    //! Whether the atoms of the request are known (looked up once).
    bool Atoms();

private:
    std::uint32_t myProtocols;
    std::uint32_t myDelete;
    bool          myIsLookedUp;
};

} // namespace velto

#endif
