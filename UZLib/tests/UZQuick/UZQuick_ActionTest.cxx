/*
 * Drives actions, the switcher that groups them, and the icon provider without any window. Signal
 * spies count what an action emits, while key, focus and application state events are sent to a
 * throwaway object, so an action has to notice them application-wide. An action remembers that its
 * shortcut is held, which makes the order of the sent events matter: each expected count builds on
 * the ones before it. The provider test needs the icon resources registered before its first image
 * request.
 */
#include <UZQuick_Action.hxx>
#include <UZQuick_ActionSwitcher.hxx>
#include <UZQuick_ImageProvider.hxx>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using velto::internal::UZQuick_Action;
using velto::internal::UZQuick_ActionSwitcher;
using velto::internal::UZQuick_ImageProvider;

// The icon sets are a static resource object: registered by hand.
static int UZQuickInitIcons()
{
    // Q_INIT_RESOURCE can't be used inside a namespace, so this function stays outside the
    // anonymous one below.
    Q_INIT_RESOURCE (UZQuickIcons);
    return 0;
}

namespace {

void UZPostEvent (QEvent&& theEvent)
{
    // The target has no link to the action under test. sendEvent delivers at once, so the spies
    // can be read right after the call without running an event loop.
    QObject aTarget;
    QCoreApplication::sendEvent (&aTarget, &theEvent);
}

void UZPostKey (QEvent::Type theType, int theKey, Qt::KeyboardModifiers theModifiers, bool isAutoRepeat = false)
{
    UZPostEvent (QKeyEvent (theType, theKey, theModifiers, QString(), isAutoRepeat));
}

} // namespace

TEST (UZQuick_ActionTest, TriggerAndSelection)
{
    UZQuick_Action anAction;
    QSignalSpy aTriggered (&anAction, &UZQuick_Action::triggered);
    QSignalSpy aToggled (&anAction, &UZQuick_Action::toggled);
    QSignalSpy aSelected (&anAction, &UZQuick_Action::selectedChanged);
    anAction.setSelected (true); // not selectable: nothing
    EXPECT_FALSE (anAction.selected());
    anAction.trigger();
    EXPECT_EQ (aTriggered.count(), 1);

    anAction.setSelectable (true);
    // On a selectable action a trigger flips the selection and emits both selectedChanged and
    // toggled, the latter carrying the new state.
    anAction.trigger();
    EXPECT_TRUE (anAction.selected());
    EXPECT_EQ (aSelected.count(), 1);
    ASSERT_EQ (aToggled.count(), 1);
    EXPECT_TRUE (aToggled.at (0).at (0).toBool());
    EXPECT_EQ (aTriggered.count(), 1); // selectable actions toggle, they do not trigger

    anAction.setEnabled (false);
    anAction.trigger();
    EXPECT_EQ (aToggled.count(), 1);
    // A disabled action ignores trigger, but its selection can still be written. The value changes
    // while the selectedChanged count stays at 1.
    anAction.setSelected (false); // silently
    EXPECT_FALSE (anAction.selected());
    EXPECT_EQ (aSelected.count(), 1);
}

TEST (UZQuick_ActionTest, ShortcutTriggersOncePerPress)
{
    UZQuick_Action anAction;
    QSignalSpy aTriggered (&anAction, &UZQuick_Action::triggered);
    anAction.setShortcut (QStringLiteral ("Ctrl+F"));
    EXPECT_EQ (anAction.shortcut().value<QKeySequence>(), QKeySequence (Qt::CTRL | Qt::Key_F));
    QSignalSpy aChanged (&anAction, &UZQuick_Action::shortcutChanged);
    // The shortcut was given as text and is now given as a key sequence. Both mean Ctrl+F, so the
    // comparison has to be made after conversion and no change is signalled.
    anAction.setShortcut (QKeySequence (Qt::CTRL | Qt::Key_F));
    EXPECT_EQ (aChanged.count(), 0);

    UZPostKey (QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier); // a modifier alone
    EXPECT_EQ (aTriggered.count(), 0);
    UZPostKey (QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    // This press carries no auto-repeat flag, so only the missing release tells that the key is
    // still down.
    UZPostKey (QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier); // held down: auto-repeat
    // X11 repeats a held key as release and press pairs.
    UZPostKey (QEvent::KeyRelease, Qt::Key_F, Qt::ControlModifier, true);
    // The flagged release before this press must not end the hold, or every repeat pair would
    // trigger again.
    UZPostKey (QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier, true);
    EXPECT_EQ (aTriggered.count(), 1);
    // A real release ends the hold, so the next press raises the count from 1 to 2.
    UZPostKey (QEvent::KeyRelease, Qt::Key_F, Qt::ControlModifier);
    UZPostKey (QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ (aTriggered.count(), 2);

    // Held while the focus moves within the window (the shortcut opened a
    // panel): still one press. Held while another window takes the keys,
    // which then gets the release: the next press acts.
    UZPostEvent (QFocusEvent (QEvent::FocusOut, Qt::TabFocusReason));
    UZPostKey (QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier, true);
    EXPECT_EQ (aTriggered.count(), 2);
    UZPostEvent (QFocusEvent (QEvent::FocusOut, Qt::ActiveWindowFocusReason));
    // Losing the window ends the hold, yet a press flagged as auto-repeat still doesn't count. The
    // unflagged press after it does, giving 3.
    UZPostKey (QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier, true); // the repeats still held
    EXPECT_EQ (aTriggered.count(), 2);
    UZPostKey (QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ (aTriggered.count(), 3);
    // Leaving the active state also ends the hold: the next press acts although no release was
    // seen.
    UZPostEvent (QApplicationStateChangeEvent (Qt::ApplicationInactive));
    UZPostKey (QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ (aTriggered.count(), 4);

    anAction.setEnabled (false);
    // The release clears the hold first, so that the disabled state alone is what stops the
    // following press.
    UZPostKey (QEvent::KeyRelease, Qt::Key_F, Qt::ControlModifier);
    UZPostKey (QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ (aTriggered.count(), 4);

    // A list of two strings is no key sequence. The shortcut becomes empty instead of keeping
    // Ctrl+F.
    anAction.setShortcut (QVariant (QStringList {QStringLiteral ("not"), QStringLiteral ("a key")}));
    EXPECT_TRUE (anAction.shortcut().value<QKeySequence>().isEmpty());
}

TEST (UZQuick_ActionTest, SwitcherKeepsOneSelected)
{
    UZQuick_Action aFirst, aSecond, aThird;
    for (UZQuick_Action* anAction : {&aFirst, &aSecond, &aThird}) {
        // Without this, trigger would emit triggered and leave the selection alone, giving the
        // switcher nothing to switch.
        anAction->setSelectable (true);
    }
    UZQuick_ActionSwitcher aSwitcher;
    aSwitcher.Append (&aFirst);
    // A null action is skipped and not counted, hence 3 after four calls.
    aSwitcher.Append (nullptr);
    aSwitcher.Append (&aSecond);
    aSwitcher.Append (&aThird);
    EXPECT_EQ (aSwitcher.Count(), 3);
    // Selected before the spies exist, so their counts cover only the switch from the first action
    // to the second.
    aFirst.trigger();
    QSignalSpy aFirstToggled (&aFirst, &UZQuick_Action::toggled), aThirdToggled (&aThird, &UZQuick_Action::toggled);
    QSignalSpy aSecondSelected (&aSecond, &UZQuick_Action::selectedChanged);
    aSecond.trigger();
    EXPECT_FALSE (aFirst.selected());
    EXPECT_TRUE (aSecond.selected());
    EXPECT_FALSE (aThird.selected());
    // The switcher deselects the others without toggled, so listeners hear that signal only from
    // the action that was triggered.
    EXPECT_EQ (aFirstToggled.count() + aThirdToggled.count(), 0);
    EXPECT_EQ (aSecondSelected.count(), 3); // on by the trigger, off and on again by the switcher
    aSecond.trigger(); // switching the selected one off leaves none
    EXPECT_FALSE (aFirst.selected() || aSecond.selected() || aThird.selected());
    // Clearing must also end the switcher's hold on the actions: triggering the third no longer
    // deselects the first.
    aSwitcher.Clear();
    aFirst.trigger();
    aThird.trigger();
    EXPECT_TRUE (aFirst.selected() && aThird.selected()); // no longer grouped
}

TEST (UZQuick_ImageProviderTest, DensityFoldersTintAndFallback)
{
    // A function-local static runs the registration once, before the provider is used.
    static const int THE_ICONS = UZQuickInitIcons();
    Q_UNUSED (THE_ICONS);
    struct Case
    {
        int         myClass;
        const char* myFolder;
    };
    // Class -2 means no folder at all, while -1 and the out-of-range 6 and -3 fall back to the
    // same folder as 0.
    for (const Case& aCase : {Case {-2, ""}, Case {-1, "ldpi/"}, Case {0, "ldpi/"}, Case {1, "mdpi/"}, Case {3, "xhdpi/"}, Case {5, "xxxhdpi/"},
                              Case {6, "ldpi/"}, Case {-3, "ldpi/"}}) {
        EXPECT_EQ (UZQuick_ImageProvider (aCase.myClass).DensityFolder(), QString::fromLatin1 (aCase.myFolder)) << aCase.myClass;
    }
    UZQuick_ImageProvider aMdpi (1);
    QSize aSize;
    const QImage aPlain = aMdpi.requestImage (QStringLiteral ("icon-warning"), &aSize, QSize (200, 200));
    ASSERT_FALSE (aPlain.isNull());
    EXPECT_EQ (aSize, QSize (24, 24)); // the file's size, whatever was asked
    // The part of the id after the slash is the tint colour.
    const QImage aTinted = aMdpi.requestImage (QStringLiteral ("icon-warning/#db2222"), &aSize, QSize());
    bool isTinted = false;
    for (int y = 0; y < aTinted.height(); ++y) {
        for (int x = 0; x < aTinted.width(); ++x) {
            const QColor aColor = aTinted.pixelColor (x, y);
            // Only opaque pixels are compared, since blended edge pixels may not hold the exact
            // colour. The mask drops the alpha byte.
            if (aColor.alpha() == 255) {
                EXPECT_EQ (aColor.rgb() & 0xFFFFFF, 0xdb2222u);
                isTinted = true;
            }
        }
    }
    // Guards against an image with no opaque pixel, for which the loop would check nothing and
    // pass.
    EXPECT_TRUE (isTinted);
    // Missing in every folder of its density: the unknown icon.
    const QImage anUnknown = UZQuick_ImageProvider (1).requestImage (QStringLiteral ("icon-unknown"), nullptr, QSize());
    // This icon is found for class 4 but not for class 5, so the provider doesn't borrow it from
    // another density.
    EXPECT_EQ (UZQuick_ImageProvider (5).requestImage (QStringLiteral ("icon-selection-face"), nullptr, QSize()), anUnknown);
    EXPECT_NE (UZQuick_ImageProvider (4).requestImage (QStringLiteral ("icon-selection-face"), nullptr, QSize()), anUnknown);
    EXPECT_EQ (aMdpi.requestImage (QStringLiteral ("no-such-icon"), nullptr, QSize()), anUnknown);
    // Without density folders: only the nodpi ones are found.
    EXPECT_EQ (UZQuick_ImageProvider (-2).requestImage (QStringLiteral ("icon-warning"), nullptr, QSize()), anUnknown);
    EXPECT_FALSE (UZQuick_ImageProvider (-2).requestImage (QStringLiteral ("logo-48"), &aSize, QSize()).isNull());
    EXPECT_EQ (aSize, QSize (48, 48));
}
