#ifndef _TornavellGui_UIProxy_HeaderFile
#define _TornavellGui_UIProxy_HeaderFile

#include <TornavellLib_UIProxy.hxx>

namespace velto {

class TornavellGui_NotificationManager;

//! The desktop's user-interface proxy: message boxes always run on the GUI
//! thread (a request from another thread is posted there and the caller
//! goes on), answers reach their callback later on the GUI thread; error,
//! warning and information messages become notifications; toasts go to the
//! log.
class VELTO_EXPORT TornavellGui_UIProxy : public TornavellLib_UIProxy
{
    Q_OBJECT

public:
    //! The parent is the application; its notification manager (a child it
    //! has when the proxy is made) receives the messages.
    explicit TornavellGui_UIProxy (QObject* theParent);
    ~TornavellGui_UIProxy() override;

    void ExecMessageBox (UZBase_MessageBox::Icon theIcon, const QString& theTitle, const QString& theText,
                         const std::function<void (int, Qt::CheckState)>& theCallback,
                         QFlags<UZBase_MessageBox::StandardButton> theButtons, const QString& theCheckBoxText) override;
    void ErrorMessage (const QString& theTitle, const QString& theText, const QString& theDetails) const override;
    void WarningMessage (const QString& theTitle, const QString& theText, const QString& theDetails) const override;
    void InfoMessage (const QString& theTitle, const QString& theText, const QString& theDetails) const override;
    void ShowToast (const QString& theText) override;

    //! Shows the modal box and posts the answer; GUI thread only.
    virtual void DoExecMessageBox (UZBase_MessageBox::Icon theIcon, const QString& theTitle, const QString& theText,
                                   QFlags<UZBase_MessageBox::StandardButton>        theButtons,
                                   const std::function<void (int, Qt::CheckState)>& theCallback,
                                   const QString&                                   theCheckBoxText);

public Q_SLOTS:
    void onMessageBoxClose (int theResult);

protected:
    void customEvent (QEvent* theEvent) override;
    //! Posts the answer of a box to this proxy.
    void PostAnswer (int theResult, const std::function<void (int, Qt::CheckState)>& theCallback,
                     Qt::CheckState theCheckState);

private:
    TornavellGui_NotificationManager* NotificationManager() const { return myManager; }

private:
    //! Found once among the parent's children: messages come from any thread.
    TornavellGui_NotificationManager* myManager;
};

} // namespace velto

#endif
