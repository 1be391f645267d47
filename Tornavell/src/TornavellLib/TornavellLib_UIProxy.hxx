#ifndef _TornavellLib_UIProxy_HeaderFile
#define _TornavellLib_UIProxy_HeaderFile

#include <Base_Macro.hxx>
#include <UZBase_MessageBox.hxx>

#include <QObject>
#include <QString>

#include <functional>

namespace velto {

//! The one channel through which the framework and the plug-in objects talk
//! to the user. Each application supplies its own; the framework holds it by
//! plain pointer and never deletes it. It may be called from the thread of an
//! import or export.
class VELTO_EXPORT TornavellLib_UIProxy : public QObject
{
public:
    explicit TornavellLib_UIProxy (QObject* theParent = nullptr);
    ~TornavellLib_UIProxy() override;

    //! Shows a message box; when the user answers, the callback (if not
    //! empty) gets the button and the check box's state (the check box is
    //! shown only with a text).
    virtual void ExecMessageBox (UZBase_MessageBox::Icon theIcon, const QString& theTitle, const QString& theText,
                                 const std::function<void (int, Qt::CheckState)>& theCallback,
                                 QFlags<UZBase_MessageBox::StandardButton> theButtons,
                                 const QString& theCheckBoxText) = 0;

    virtual void ErrorMessage (const QString& theTitle, const QString& theText, const QString& theDetails) const = 0;
    virtual void WarningMessage (const QString& theTitle, const QString& theText, const QString& theDetails) const = 0;
    virtual void InfoMessage (const QString& theTitle, const QString& theText, const QString& theDetails) const = 0;
    virtual void ShowToast (const QString& theText) = 0;
};

} // namespace velto

#endif
