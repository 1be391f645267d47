// The image exporter as users run it: tornavellconv -i model -e picture,
// with options from a settings file given with -s, checked by decoding the
// pictures with Qt's image reader.

#include <TornavellTest.hxx>
#include <TornavellTest_Models.hxx>

#include <QByteArray>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Starts the installed converter with the given user's environment and work folder. The status is
// left to the caller, since one test expects a failing run.
TornavellTest::Result ImageBridge_Convert (const TornavellTest::User& theUser, const QString& theWorkDir, const QStringList& theArgs)
{
    return TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), theArgs, theUser.Environment(),
                               theWorkDir);
}

QString ImageBridge_Screw()
{
    return TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
}

//! Share of the pixels that differ from the corner pixel's colour.
double ImageBridge_Covered (const QImage& theImage)
{
    // The corner stands for the background, so a model reaching pixel (0, 0) would turn the count
    // round. The comparison takes in alpha as well as colour.
    const QRgb aBackground = theImage.pixel (0, 0);
    int        aCount      = 0;
    for (int y = 0; y < theImage.height(); ++y) {
        for (int x = 0; x < theImage.width(); ++x) {
            aCount += theImage.pixel (x, y) != aBackground ? 1 : 0;
        }
    }
    // A null image has no pixels and would give 0 / 0, so the caller asserts that the picture was
    // decoded first. For 200 by 200 pixels, a share above 0.10 means more than 4,000 of 40,000
    // differ from the corner.
    return double (aCount) / double (theImage.width() * theImage.height());
}

// %7B and %7D are percent-escaped braces. The closing newline matters: each case's keys are
// appended straight after this header.
const char* const THE_IMAGEBRIDGE_GROUP = "[%7B7299022c-2011-4b30-962c-caaa39cbcb05%7D]\n";

} // namespace

TEST (ImageBridge_ConvertTest, PicturesOfAStepModel)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    struct Case
    {
        const char* File;
        const char* Format;
    };
    // Nothing but the output name changes between the runs, so its suffix alone has to select the
    // format.
    for (const Case& aCase : {Case {"out.png", "png"}, Case {"out.jpg", "jpeg"}, Case {"out.bmp", "bmp"}}) {
        const QString anOut   = aDir.path() + QLatin1Char ('/') + QLatin1String (aCase.File);
        const auto    aResult = ImageBridge_Convert (aUser, aDir.path(), {QStringLiteral ("-i"), ImageBridge_Screw(), QStringLiteral ("-e"), anOut});
        // A failed ASSERT leaves the whole test, so the formats after it are not tried; the EXPECT
        // checks below let the loop go on.
        ASSERT_EQ (aResult.myStatus, 0) << aCase.File << "\n" << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        QImageReader aReader (anOut);
        // The reader looks at the contents before it reports a format, so PNG data saved as
        // out.jpg would not pass as jpeg.
        EXPECT_EQ (aReader.format(), QByteArray (aCase.Format)) << aCase.File;
        const QImage anImage = aReader.read();
        ASSERT_FALSE (anImage.isNull()) << aCase.File << ": " << aReader.errorString().toStdString();
        EXPECT_EQ (anImage.size(), QSize (200, 200)) << aCase.File;
        EXPECT_GT (ImageBridge_Covered (anImage), 0.10) << aCase.File;
        // JPEG holds no alpha channel, so transparency is looked for in the PNG alone.
        if (QLatin1String (aCase.Format) == QLatin1String ("png")) {
            // The default background is transparent.
            EXPECT_EQ (qAlpha (anImage.pixel (0, 0)), 0);
            EXPECT_EQ (qAlpha (anImage.pixel (199, 199)), 0);
        }
    }
}

TEST (ImageBridge_ConvertTest, SettingsFileOptions)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    struct Case
    {
        const char* Name;
        const char* Settings;
        QSize       Size;
        // The mark 0 is also the value of fully transparent black, so a case cannot ask for that
        // colour here.
        QRgb        Corner; // 0: not checked
        bool        Base64;
    };
    // The red case sets its colour with alpha 80 (hex) and yet expects an opaque corner, alpha
    // 255.
    const Case THE_CASES[] = {
        {"red", "bgcolor=#80FF0000\ncameraposition=FRONT\n", QSize (200, 200), qRgba (255, 0, 0, 255), false},
        {"wide", "width=320\nheight=180\ncameraposition=top\ndisplaymode=wireframe\n", QSize (320, 180), 0, false},
        {"base64", "base64=true\nbgcolor=#00FF00\nrepresentation=poly\n", QSize (200, 200), qRgba (0, 255, 0, 255), true},
    };
    for (const Case& aCase : THE_CASES) {
        // The case name serves for both the settings file and the picture, so names must differ
        // for the cases to stay apart in the shared folder.
        const QString aSettings = aDir.path() + QLatin1Char ('/') + QLatin1String (aCase.Name) + QStringLiteral (".ini");
        ASSERT_TRUE (TornavellTest::WriteText (aSettings, QLatin1String (THE_IMAGEBRIDGE_GROUP) + QLatin1String (aCase.Settings)));
        const QString anOut   = aDir.path() + QLatin1Char ('/') + QLatin1String (aCase.Name) + QStringLiteral (".png");
        const auto    aResult = ImageBridge_Convert (
            aUser, aDir.path(), {QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), ImageBridge_Screw(), QStringLiteral ("-e"), anOut});
        ASSERT_EQ (aResult.myStatus, 0) << aCase.Name << "\n" << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        QImage anImage;
        // With base64 set, the .png file holds text, which has to be decoded before an image
        // reader can take it.
        if (aCase.Base64) {
            QFile aFile (anOut);
            ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
            QByteArray aBytes = QByteArray::fromBase64 (aFile.readAll());
            // The buffer refers to aBytes without copying it, so the array must live until read()
            // returns.
            QBuffer    aBuffer (&aBytes);
            anImage = QImageReader (&aBuffer, "png").read();
        } else {
            anImage = QImage (anOut);
        }
        ASSERT_FALSE (anImage.isNull()) << aCase.Name;
        EXPECT_EQ (anImage.size(), aCase.Size) << aCase.Name;
        if (aCase.Corner != 0) {
            // PNG is lossless, so the colour can be compared exactly.
            EXPECT_EQ (anImage.pixel (0, 0), aCase.Corner) << aCase.Name;
        }
    }
}

// A picture places every occurrence of a shared part, as the mesh writers
// do, and has their bound: eight levels of five instances (390,625
// placements, under 2^20 nodes) make a picture, nineteen levels of two (over
// 1.5 million nodes) are refused with the writers' message and no picture.
TEST (ImageBridge_ConvertTest, SharedLevelsAreBoundedAsMeshWriters)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aWide  = aDir.path() + QStringLiteral ("/wide.xml");
    const QString       aLarge = aDir.path() + QStringLiteral ("/large.xml");
    ASSERT_TRUE (TornavellTest::SharedLevels (8, 5).Save (velto::Base_UTF16String (aWide.toUtf8().constData())));
    // With two instances a level, the lowest level has 2^19 = 524,288 placements, against 5^8 =
    // 390,625 in the wide model.
    ASSERT_TRUE (TornavellTest::SharedLevels (19).Save (velto::Base_UTF16String (aLarge.toUtf8().constData())));

    const QString anOut   = aDir.path() + QStringLiteral ("/wide.png");
    auto          aResult = ImageBridge_Convert (aUser, aDir.path(), {QStringLiteral ("-i"), aWide, QStringLiteral ("-e"), anOut});
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    // A missing or unreadable picture loads as a null image of size (0, 0), so this check catches
    // that too.
    EXPECT_EQ (QImage (anOut).size(), QSize (200, 200));

    // The name differs from the first run's picture, so the existence check at the end can only
    // find a file left by the refused run.
    const QString aRefused = aDir.path() + QStringLiteral ("/large.png");
    aResult = ImageBridge_Convert (aUser, aDir.path(), {QStringLiteral ("-i"), aLarge, QStringLiteral ("-e"), aRefused});
    EXPECT_EQ (aResult.myStatus, 1) << aResult.myOut.toStdString();
    // The bound in the message, 1048576, is 2^20.
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Image writer: the model expands to more than 1048576 nodes (Image writes a "
                                                         "shared part once per path); nothing is written")))
        << aResult.myErr.toStdString();
    EXPECT_FALSE (QFileInfo::exists (aRefused));
}
