/*
 * Checks the message box through its meta-object and its signals. The first test looks the
 * enumeration keys up by name in QMetaEnum; the second drives one box through Show, Hide and a
 * property write while spies count the signals. The spies live for the whole test, so each later
 * count includes the earlier steps.
 */
#include <UZBase_MessageBox.hxx>

#include <QMetaEnum>
#include <QSignalSpy>

#include <gtest/gtest.h>

using velto::UZBase_MessageBox;

TEST (UZBase_MessageBoxTest, EnumerationsHaveQtValues)
{
    const QMetaEnum anIcons = QMetaEnum::fromType<UZBase_MessageBox::Icon>();
    // The numbers are written out instead of taken from the enumerators, so renumbering fails
    // here. A missing key fails too: keyToValue gives -1 for it, which no entry expects.
    const struct { const char* myName; int myValue; } THE_ICONS[] = {
        { "NoIcon", 0 }, { "Information", 1 }, { "Warning", 2 }, { "Critical", 3 }, { "Question", 4 },
    };
    for (const auto& anIcon : THE_ICONS) {
        EXPECT_EQ (anIcons.keyToValue (anIcon.myName), anIcon.myValue) << anIcon.myName;
    }
    const QMetaEnum aButtons = QMetaEnum::fromType<UZBase_MessageBox::StandardButton>();
    // Several keys share a value, such as Ok and FirstButton at 0x400, which is why the lookup
    // goes from key to value and not back. ButtonMask is ~0x300, that is -769 as an int.
    const struct { const char* myName; int myValue; } THE_BUTTONS[] = {
        { "NoButton", 0 },           { "Ok", 0x400 },          { "Save", 0x800 },         { "SaveAll", 0x1000 },
        { "Open", 0x2000 },          { "Yes", 0x4000 },        { "YesToAll", 0x8000 },    { "No", 0x10000 },
        { "NoToAll", 0x20000 },      { "Abort", 0x40000 },     { "Retry", 0x80000 },      { "Ignore", 0x100000 },
        { "Close", 2097152 },        { "Cancel", 0x400000 },   { "Discard", 0x800000 },   { "Help", 0x1000000 },
        { "Apply", 0x2000000 },      { "Reset", 0x4000000 },   { "RestoreDefaults", 0x8000000 },
        { "FirstButton", 0x400 },    { "LastButton", 0x8000000 }, { "YesAll", 0x8000 },   { "NoAll", 0x20000 },
        { "Default", 0x100 },        { "Escape", 0x200 },      { "FlagMask", 0x300 },     { "ButtonMask", ~0x300 },
    };
    for (const auto& aButton : THE_BUTTONS) {
        EXPECT_EQ (aButtons.keyToValue (aButton.myName), aButton.myValue) << aButton.myName;
    }
    // Aliases count as keys, so 27 is the length of the table above; a key added to the
    // enumeration without an entry there fails here.
    EXPECT_EQ (aButtons.keyCount(), 27);
}

TEST (UZBase_MessageBoxTest, ShowSignalsOnlyRealChanges)
{
    UZBase_MessageBox aBox;
    EXPECT_EQ (aBox.icon(), UZBase_MessageBox::NoIcon);
    EXPECT_EQ (aBox.standardButtons(), UZBase_MessageBox::StandardButtons (UZBase_MessageBox::NoButton));
    EXPECT_FALSE (aBox.visible());

    QSignalSpy aTitle (&aBox, &UZBase_MessageBox::titleChanged);
    QSignalSpy aText (&aBox, &UZBase_MessageBox::textChanged);
    QSignalSpy anInfo (&aBox, &UZBase_MessageBox::informativeTextChanged);
    QSignalSpy anIcon (&aBox, &UZBase_MessageBox::iconChanged);
    QSignalSpy aButtons (&aBox, &UZBase_MessageBox::standardButtonsChanged);
    QSignalSpy aVisible (&aBox, &UZBase_MessageBox::visibleChanged);
    QSignalSpy aShow (&aBox, &UZBase_MessageBox::show);

    // The second pass repeats the same arguments: the property signals stay at 1, while the show
    // signal comes with each call and reaches 2.
    for (int i = 0; i < 2; ++i) {
        aBox.Show (UZBase_MessageBox::Critical, QStringLiteral ("Internal error"), QStringLiteral ("text"),
                   QStringLiteral ("more"), UZBase_MessageBox::Close | UZBase_MessageBox::Ok);
    }
    for (QSignalSpy* aSpy : { &aTitle, &aText, &anInfo, &anIcon, &aButtons, &aVisible }) {
        EXPECT_EQ (aSpy->count(), 1);
    }
    EXPECT_EQ (aShow.count(), 2);
    EXPECT_TRUE (aBox.visible());
    EXPECT_EQ (aBox.title(), QStringLiteral ("Internal error"));
    EXPECT_EQ (aBox.icon(), UZBase_MessageBox::Critical);
    EXPECT_TRUE (aBox.standardButtons().testFlag (UZBase_MessageBox::Close));

    aBox.Hide();
    aBox.Hide();
    EXPECT_FALSE (aBox.visible());
    // One change from showing and one from the first Hide; the second Hide finds the box hidden
    // and adds nothing.
    EXPECT_EQ (aVisible.count(), 2);

    // The QML side sets the properties by name.
    EXPECT_TRUE (aBox.setProperty ("title", QStringLiteral ("other")));
    // One change came from the first Show, the other from the write by name.
    EXPECT_EQ (aTitle.count(), 2);
}
