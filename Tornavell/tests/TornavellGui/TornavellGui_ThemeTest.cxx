// The theme and a theme file over it.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Theme.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Loads theme files into theme objects and checks through getters, signal counts and captured log
// lines which entries take hold. The first test follows one well-formed file entry by entry: good
// values land and signal, bad ones are logged and leave the old value. The second feeds in
// malformed content, then a missing file and an empty URL, and looks for values that must not have
// moved. Themes are built afresh, so no result depends on an earlier load.
TEST (TornavellGui_ThemeTest, AFileOverridesValuesByName)
{
    QTemporaryDir aDir;
    const QString aFile = aDir.path() + QStringLiteral ("/dark.ini");
    // mainColorBlue comes before textFieldSelectionColor in the file and in the alphabet, so the
    // copy gets #102030 and not the built-in blue.
    ASSERT_TRUE (TornavellTest::WriteText (aFile, QStringLiteral ("[theme]\nname=Dark\npanelBgColorDefault=#303030\n"
                                                                  "mainColorBlue=#102030\n"
                                                                  "textFieldSelectionColor=mainColorBlue\n"
                                                                  "noSuchProperty=1\nborderWidthDefault=abc\n")));
    velto::TornavellGui_Theme aTheme;
    const QColor              aButton = aTheme.property ("buttonBgColor").value<QColor>();
    // The spies are attached before the load, so they count the signals it sends.
    QSignalSpy                aPanel (&aTheme, SIGNAL (changed_panelBgColor()));
    QSignalSpy                aBorder (&aTheme, SIGNAL (changed_borderWidthDefault()));
    VeltoTest::LogCapture     aLog (velto::Base_Logger::DEBUG);
    aTheme.loadTheme (QUrl::fromLocalFile (aFile));
    EXPECT_EQ (aLog.Count ("Theme loaded [Dark]"), 1u) << aLog.All();
    EXPECT_EQ (aTheme.panelBgColorDefault(), QColor (QStringLiteral ("#303030")));
    EXPECT_EQ (aPanel.size(), 1);
    // A value naming a property copies that property's value of the moment.
    EXPECT_EQ (aTheme.textFieldSelectionColor(), QColor (QStringLiteral ("#102030")));
    // Copies made at construction stay.
    EXPECT_EQ (aTheme.property ("buttonBgColor").value<QColor>(), aButton);
    // An unknown name and a value that is no number are logged once each, and the border width
    // keeps its 1 without a signal.
    EXPECT_EQ (aLog.Count ("noSuchProperty"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("borderWidthDefault"), 1u) << aLog.All();
    EXPECT_EQ (aTheme.borderWidthDefault(), 1);
    EXPECT_EQ (aBorder.size(), 0);
    // The same value again signals nothing.
    aTheme.set_panelBgColorDefault (QColor (QStringLiteral ("#303030")));
    EXPECT_EQ (aPanel.size(), 1);
}

TEST (TornavellGui_ThemeTest, HostileThemeFilesChangeNothingHarmfully)
{
    QTemporaryDir aDir;
    // The length 11 is given because the bytes start with zeros, where a plain C string would end.
    const QByteArray THE_FILES[] = {
        QByteArray(),
        QByteArray ("\0\0\0\xff\xfe[theme", 11),
        "[theme]\nname=\n=\n==\nmainColorBlue=\n",
        "[theme]\nh1fontSizeCoef=1e400\nborderWidthDefault=99999999999999999999\n",
        "[theme]\nmainColorBlue=mainColorBlue\npanelBgColorDefault=objectName\n",
        QByteArray (70000, '[') + "\n[theme]\n",
    };
    for (const QByteArray& aBytes : THE_FILES) {
        const QString aFile = aDir.path() + QStringLiteral ("/t.ini");
        QFile         aWriter (aFile);
        ASSERT_TRUE (aWriter.open (QIODevice::WriteOnly | QIODevice::Truncate));
        aWriter.write (aBytes);
        aWriter.close();
        velto::TornavellGui_Theme aTheme;
        aTheme.loadTheme (QUrl::fromLocalFile (aFile));
        // objectName is a property every QObject has, so it shows whether a file reached beyond
        // the theme's own values.
        EXPECT_EQ (aTheme.objectName(), QString()) << aBytes.left (40).toStdString();
    }
    velto::TornavellGui_Theme aTheme;
    aTheme.loadTheme (QUrl::fromLocalFile (aDir.path() + QStringLiteral ("/missing.ini")));
    aTheme.loadTheme (QUrl());
    EXPECT_EQ (aTheme.borderWidthDefault(), 1);
}
