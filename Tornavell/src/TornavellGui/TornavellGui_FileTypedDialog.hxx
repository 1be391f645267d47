#ifndef _TornavellGui_FileTypedDialog_HeaderFile
#define _TornavellGui_FileTypedDialog_HeaderFile

#include <TornavellGui_FileDialog.hxx>

namespace velto {

//! The file dialog item of one accept mode, as QML creates it.
template <TornavellGui_FileDialog::AcceptMode theMode>
class TornavellGui_FileTypedDialog : public TornavellGui_FileDialog
{
public:
    explicit TornavellGui_FileTypedDialog (QQuickItem* theParent = nullptr)
        : TornavellGui_FileDialog (theMode, theParent)
    {}
};

} // namespace velto

#endif
