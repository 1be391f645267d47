#include <TornavellGui_WindowFocus.hxx>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velto {

namespace {

//! Whether a window takes the keyboard as a window of its own: a dialog or
//! a top-level window, not a menu, tooltip or splash.
bool TornavellGui_WindowFocus_IsKeyWindow (Qt::WindowType theType)
{
    return theType == Qt::Window || theType == Qt::Dialog || theType == Qt::Sheet || theType == Qt::Tool;
}

} // namespace

TornavellGui_WindowFocus::TornavellGui_WindowFocus (QWindow* theMainWindow, QObject* theParent)
    : QObject (theParent),
      myMainWindow (theMainWindow)
{
    // The application's filter sees the show and hide of every window.
    if (QCoreApplication* anApp = QCoreApplication::instance()) {
        anApp->installEventFilter (this);
    }
}

TornavellGui_WindowFocus::~TornavellGui_WindowFocus()
{
    if (QCoreApplication* anApp = QCoreApplication::instance()) {
        anApp->removeEventFilter (this);
    }
}

void TornavellGui_WindowFocus::GiveKeys()
{
    if (!myMainWindow || !myMainWindow->isVisible() || myMainWindow->windowState() == Qt::WindowMinimized) {
        return;
    }
    // Another window of the program that is shown keeps the keys (a second
    // dialog opened as the first closed).
    QWindow* aFocus = QGuiApplication::focusWindow();
    if (aFocus == myMainWindow || (aFocus && aFocus->isVisible())) {
        return;
    }
    for (QWindow* aWindow : QGuiApplication::topLevelWindows()) {
        if (aWindow != myMainWindow && aWindow->isVisible() && aWindow->modality() != Qt::NonModal) {
            return;
        }
    }
    myMainWindow->requestActivate();
}

bool TornavellGui_WindowFocus::eventFilter (QObject* theObject, QEvent* theEvent)
{
    const QEvent::Type aType = theEvent->type();
    if (aType != QEvent::Show && aType != QEvent::Hide) {
        return QObject::eventFilter (theObject, theEvent);
    }
    bool isOurs = false;
    if (theObject == myMainWindow) {
        // Shown: a window manager gives a new window the keys, no one else does.
        isOurs = aType == QEvent::Show;
    } else if (aType == QEvent::Hide) {
        if (theObject->isWidgetType()) {
            const QWidget* aWidget = static_cast<const QWidget*> (theObject);
            isOurs = aWidget->isWindow() && TornavellGui_WindowFocus_IsKeyWindow (aWidget->windowType());
        } else if (theObject->isWindowType()) {
            isOurs = TornavellGui_WindowFocus_IsKeyWindow (static_cast<const QWindow*> (theObject)->type());
        }
    }
    if (isOurs) {
        // Once the hide or show has reached the window system: the window
        // that lost the keys is gone from the screen by then.
        QTimer::singleShot (0, this, [this]() { GiveKeys(); });
    }
    return QObject::eventFilter (theObject, theEvent);
}

} // namespace velto
