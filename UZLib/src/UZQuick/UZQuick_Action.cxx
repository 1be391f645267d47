#include <UZQuick_Action.hxx>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace velto {
namespace internal {

UZQuick_Action::UZQuick_Action (QObject* theParent)
    : QObject (theParent), myActionId (0), mySelectable (false), mySelected (false), myEnabled (true), myKeyLatch (false)
{
    if (QCoreApplication* anApp = QCoreApplication::instance()) {
        anApp->installEventFilter (this);
    }
}

UZQuick_Action::~UZQuick_Action() = default;

namespace {

template <typename T, typename S>
void UZQuick_SetIfChanged (T& theStored, const T& theValue, UZQuick_Action* theAction, S theSignal)
{
    if (theStored == theValue) {
        return;
    }
    theStored = theValue;
    Q_EMIT (theAction->*theSignal)();
}

} // namespace

void UZQuick_Action::setActionId (int theId) { UZQuick_SetIfChanged (myActionId, theId, this, &UZQuick_Action::actionIdChanged); }
void UZQuick_Action::setSelectable (bool theValue) { UZQuick_SetIfChanged (mySelectable, theValue, this, &UZQuick_Action::selectableChanged); }
void UZQuick_Action::setEnabled (bool theValue) { UZQuick_SetIfChanged (myEnabled, theValue, this, &UZQuick_Action::enabledChanged); }
void UZQuick_Action::setIconSource (const QUrl& theUrl) { UZQuick_SetIfChanged (myIconSource, theUrl, this, &UZQuick_Action::iconSourceChanged); }
void UZQuick_Action::setIconPressedSource (const QUrl& theUrl) { UZQuick_SetIfChanged (myIconPressedSource, theUrl, this, &UZQuick_Action::iconPressedSourceChanged); }
void UZQuick_Action::setIconHightlightSource (const QUrl& theUrl) { UZQuick_SetIfChanged (myIconHightlightSource, theUrl, this, &UZQuick_Action::iconHightlightSourceChanged); }
void UZQuick_Action::setText (const QString& theText) { UZQuick_SetIfChanged (myText, theText, this, &UZQuick_Action::textChanged); }
void UZQuick_Action::setDescription (const QString& theText) { UZQuick_SetIfChanged (myDescription, theText, this, &UZQuick_Action::descriptionChanged); }
void UZQuick_Action::setTooltip (const QString& theText) { UZQuick_SetIfChanged (myTooltip, theText, this, &UZQuick_Action::tooltipChanged); }

void UZQuick_Action::setSelected (bool theValue)
{
    if (!mySelectable || mySelected == theValue) {
        return;
    }
    mySelected = theValue;
    // A disabled action changes its state silently.
    if (myEnabled) {
        Q_EMIT selectedChanged();
    }
}

void UZQuick_Action::setShortcut (const QVariant& theShortcut)
{
    QKeySequence aSequence;
    if (theShortcut.canConvert<QKeySequence>()) {
        aSequence = theShortcut.value<QKeySequence>();
    }
    UZQuick_SetIfChanged (myShortcut, aSequence, this, &UZQuick_Action::shortcutChanged);
}

void UZQuick_Action::trigger()
{
    if (!myEnabled) {
        return;
    }
    if (!mySelectable) {
        Q_EMIT triggered();
        return;
    }
    setSelected (!mySelected);
    Q_EMIT toggled (mySelected);
}

bool UZQuick_Action::eventFilter (QObject* theObject, QEvent* theEvent)
{
    if (theEvent->type() == QEvent::KeyPress) {
        const auto* aKey = static_cast<QKeyEvent*> (theEvent);
        const int   aCode = aKey->key();
        const bool  isModifierOnly = aCode >= Qt::Key_Shift && aCode <= Qt::Key_Alt;
        // A repeat of a held key never acts, also where the hold's latch
        // was let go because the window lost the keys (to a dialog of its
        // own, say, that now gets the repeats).
        if (!myShortcut.isEmpty() && !isModifierOnly && !myKeyLatch && !aKey->isAutoRepeat()) {
            const QKeySequence aPressed (aCode | static_cast<int> (aKey->modifiers()));
            if (aPressed == myShortcut) {
                myKeyLatch = true;
                trigger();
            }
        }
    } else if (theEvent->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*> (theEvent)->isAutoRepeat()) {
        // A held key repeats as release and press pairs (X11 does): only a
        // key really let go ends the hold.
        myKeyLatch = false;
    } else if ((theEvent->type() == QEvent::FocusOut && static_cast<QFocusEvent*> (theEvent)->reason() == Qt::ActiveWindowFocusReason)
               || (theEvent->type() == QEvent::ApplicationStateChange
                   && static_cast<QApplicationStateChangeEvent*> (theEvent)->applicationState() != Qt::ApplicationActive)) {
        // A key let go while another window has the keyboard is released
        // there: the hold ends when the window loses the keys, or the next
        // press of the shortcut would do nothing. A focus moved within the
        // window (a panel the shortcut opened) keeps it.
        myKeyLatch = false;
    }
    return QObject::eventFilter (theObject, theEvent);
}

} // namespace internal
} // namespace velto
