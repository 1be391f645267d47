#ifndef _UZBase_MessageBox_HeaderFile
#define _UZBase_MessageBox_HeaderFile

#include <UZBase_Macro.hxx>

#include <QObject>
#include <QString>

namespace velto {

//! The content of one message box, carried to a QML dialog that shows it and
//! reports the pressed button through close(). Its enumerations are the
//! names the whole application uses for message icons and buttons; their
//! values are Qt's own, so the desktop passes them on unchanged.
class UZBASE_EXPORT UZBase_MessageBox : public QObject
{
    Q_OBJECT
    Q_PROPERTY (QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY (QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY (QString informativeText READ informativeText WRITE setInformativeText NOTIFY informativeTextChanged)
    Q_PROPERTY (int icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY (StandardButtons standardButtons READ standardButtons WRITE setStandardButtons NOTIFY standardButtonsChanged)
    Q_PROPERTY (bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    enum Icon
    {
        NoIcon      = 0,
        Information = 1,
        Warning     = 2,
        Critical    = 3,
        Question    = 4
    };
    Q_ENUM (Icon)

    enum StandardButton
    {
        NoButton        = 0x00000000,
        Ok              = 0x00000400,
        Save            = 0x00000800,
        SaveAll         = 0x00001000,
        Open            = 0x00002000,
        Yes             = 0x00004000,
        YesToAll        = 0x00008000,
        No              = 0x00010000,
        NoToAll         = 0x00020000,
        Abort           = 0x00040000,
        Retry           = 0x00080000,
        Ignore          = 0x00100000,
        Close           = 0x00200000,
        Cancel          = 0x00400000,
        Discard         = 0x00800000,
        Help            = 0x01000000,
        Apply           = 0x02000000,
        Reset           = 0x04000000,
        RestoreDefaults = 0x08000000,
        FirstButton     = Ok,
        LastButton      = RestoreDefaults,
        YesAll          = YesToAll,
        NoAll           = NoToAll,
        Default         = 0x00000100,
        Escape          = 0x00000200,
        FlagMask        = 0x00000300,
        ButtonMask      = ~FlagMask
    };
    Q_ENUM (StandardButton)
    Q_DECLARE_FLAGS (StandardButtons, StandardButton)
    Q_FLAG (StandardButtons)

    explicit UZBase_MessageBox (QObject* theParent = nullptr);
    ~UZBase_MessageBox() override;

    QString         title() const { return myTitle; }
    QString         text() const { return myText; }
    QString         informativeText() const { return myInformativeText; }
    int             icon() const { return myIcon; }
    StandardButtons standardButtons() const { return myButtons; }
    bool            visible() const { return myIsVisible; }

    //! Each setter stores the value and signals the change, both only when
    //! the value differs.
    void setTitle (const QString& theTitle);
    void setText (const QString& theText);
    void setInformativeText (const QString& theText);
    void setIcon (int theIcon);
    void setStandardButtons (const StandardButtons& theButtons);
    void setVisible (bool theIsVisible);

    //! Sets the content, makes the box visible and emits show(), also when it
    //! was visible already.
    Q_INVOKABLE void Show (int theIcon, const QString& theTitle, const QString& theText,
                           const QString& theInformativeText, const StandardButtons& theButtons);
    Q_INVOKABLE void Hide();

Q_SIGNALS:
    void titleChanged();
    void textChanged();
    void informativeTextChanged();
    void iconChanged();
    void standardButtonsChanged();
    void visibleChanged();
    void show();
    //! Emitted by the QML side with the pressed button.
    void close (int theButtonCode);

private:
    QString         myTitle;
    QString         myText;
    QString         myInformativeText;
    int             myIcon;
    StandardButtons myButtons;
    bool            myIsVisible;
};

} // namespace velto

Q_DECLARE_OPERATORS_FOR_FLAGS (velto::UZBase_MessageBox::StandardButtons)

#endif
