/*
 * Declares a command that QML binds to through properties and that acts through trigger(), called
 * directly or by the event filter when the shortcut is pressed. The constructor installs that
 * filter on the application object, so key presses reach the action whatever item has the focus.
 * The result goes out as triggered() for a plain command and as toggled() for a selectable one.
 */
#ifndef _UZQuick_Action_HeaderFile
#define _UZQuick_Action_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace velto {
namespace internal {

//! One user command of the QML interface: an id, texts, icons, a shortcut
//! that works anywhere in the program, an enabled flag and, for on/off
//! commands, a selected flag.
class UZQUICK_EXPORT UZQuick_Action : public QObject
{
    Q_OBJECT
    Q_PROPERTY (int actionId READ actionId WRITE setActionId NOTIFY actionIdChanged)
    Q_PROPERTY (bool selectable READ selectable WRITE setSelectable NOTIFY selectableChanged)
    Q_PROPERTY (bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY (bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY (QUrl iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged)
    Q_PROPERTY (QUrl iconPressedSource READ iconPressedSource WRITE setIconPressedSource NOTIFY iconPressedSourceChanged)
    Q_PROPERTY (QUrl iconHightlightSource READ iconHightlightSource WRITE setIconHightlightSource NOTIFY iconHightlightSourceChanged)
    Q_PROPERTY (QVariant shortcut READ shortcut WRITE setShortcut NOTIFY shortcutChanged)
    Q_PROPERTY (QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY (QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY (QString tooltip READ tooltip WRITE setTooltip NOTIFY tooltipChanged)

public:
    // The application object must exist by now; without it no filter is installed and the shortcut
    // never acts.
    explicit UZQuick_Action (QObject* theParent = nullptr);
    ~UZQuick_Action() override;

    int      actionId() const { return myActionId; }
    bool     selectable() const { return mySelectable; }
    bool     selected() const { return mySelected; }
    bool     enabled() const { return myEnabled; }
    QUrl     iconSource() const { return myIconSource; }
    QUrl     iconPressedSource() const { return myIconPressedSource; }
    QUrl     iconHightlightSource() const { return myIconHightlightSource; }
    QVariant shortcut() const { return QVariant::fromValue (myShortcut); }
    QString  text() const { return myText; }
    QString  description() const { return myDescription; }
    QString  tooltip() const { return myTooltip; }

    void setActionId (int theId);
    // Leaves the selected flag as it is. Once the action is not selectable setSelected() does
    // nothing, so a flag to be cleared must be cleared before.
    void setSelectable (bool theValue);
    // Ignored unless the action is selectable. It never emits toggled(), which lets
    // UZQuick_ActionSwitcher set the flag without starting itself again.
    void setSelected (bool theValue);
    void setEnabled (bool theValue);
    void setIconSource (const QUrl& theUrl);
    void setIconPressedSource (const QUrl& theUrl);
    void setIconHightlightSource (const QUrl& theUrl);
    // A value that does not convert to a key sequence stores an empty one, which turns the
    // shortcut off.
    void setShortcut (const QVariant& theShortcut);
    void setText (const QString& theText);
    void setDescription (const QString& theText);
    void setTooltip (const QString& theText);

    // Compares one key with its modifiers, such as Ctrl+S, with the whole shortcut, so a sequence
    // of several strokes does not match. The event is passed on to its receiver even when it
    // triggered the action.
    bool eventFilter (QObject* theObject, QEvent* theEvent) override;

public Q_SLOTS:
    // Does nothing while disabled. A selectable action flips its flag first, so toggled() carries
    // the new value.
    void trigger();

Q_SIGNALS:
    void actionIdChanged();
    void selectableChanged();
    void selectedChanged();
    void enabledChanged();
    void iconSourceChanged();
    void iconPressedSourceChanged();
    void iconHightlightSourceChanged();
    void shortcutChanged();
    void textChanged();
    void descriptionChanged();
    void tooltipChanged();
    void toggled (bool checked);
    void triggered();

private:
    int          myActionId;
    bool         mySelectable;
    bool         mySelected;
    bool         myEnabled;
    QUrl         myIconSource;
    QUrl         myIconPressedSource;
    QUrl         myIconHightlightSource;
    QKeySequence myShortcut;
    QString      myText;
    QString      myDescription;
    QString      myTooltip;
    // Set when the shortcut acts and cleared by a real key release or the loss of the keyboard;
    // while set, further presses are ignored.
    bool         myKeyLatch;
};

} // namespace internal
} // namespace velto

#endif
