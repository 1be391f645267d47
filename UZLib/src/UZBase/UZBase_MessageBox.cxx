/*
 * Keeps the content of a message box and signals changes to whoever shows it. Show() goes through
 * the setters and emits show() last, so a listener that reads the properties at that moment finds
 * the whole new content.
 */
#include <UZBase_MessageBox.hxx>

namespace velto {

UZBase_MessageBox::UZBase_MessageBox (QObject* theParent)
    : QObject (theParent),
      myIcon (NoIcon),
      myButtons (NoButton),
      myIsVisible (false)
{}

UZBase_MessageBox::~UZBase_MessageBox() = default;

void UZBase_MessageBox::setTitle (const QString& theTitle)
{
    // The comparison also ends binding loops: a value written back unchanged signals nothing.
    if (myTitle != theTitle) {
        myTitle = theTitle;
        Q_EMIT titleChanged();
    }
}

void UZBase_MessageBox::setText (const QString& theText)
{
    if (myText != theText) {
        myText = theText;
        Q_EMIT textChanged();
    }
}

void UZBase_MessageBox::setInformativeText (const QString& theText)
{
    if (myInformativeText != theText) {
        myInformativeText = theText;
        Q_EMIT informativeTextChanged();
    }
}

void UZBase_MessageBox::setIcon (int theIcon)
{
    if (myIcon != theIcon) {
        myIcon = theIcon;
        Q_EMIT iconChanged();
    }
}

void UZBase_MessageBox::setStandardButtons (const StandardButtons& theButtons)
{
    if (myButtons != theButtons) {
        myButtons = theButtons;
        Q_EMIT standardButtonsChanged();
    }
}

void UZBase_MessageBox::setVisible (bool theIsVisible)
{
    if (myIsVisible != theIsVisible) {
        myIsVisible = theIsVisible;
        Q_EMIT visibleChanged();
    }
}

void UZBase_MessageBox::Show (int theIcon, const QString& theTitle, const QString& theText,
                              const QString& theInformativeText, const StandardButtons& theButtons)
{
    setIcon (theIcon);
    setTitle (theTitle);
    setText (theText);
    setInformativeText (theInformativeText);
    setStandardButtons (theButtons);
    // Comes after the content, so a dialog that opens on visibleChanged() does not show the
    // previous text.
    setVisible (true);
    // For a box already visible, setVisible() signals nothing; this still reports the new request.
    Q_EMIT show();
}

void UZBase_MessageBox::Hide()
{
    // The content stays, and close() is not emitted.
    setVisible (false);
}

} // namespace velto
