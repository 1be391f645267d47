// The image exporter's options: the words of the settings, the sizes and
// camera a transfer derives from them, refused sizes, and the Base64 file.

#include <ImageBridge_Exporter.hxx>
#include <ImageBridge_Settings.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using velto::ImageBridge_Exporter;
using velto::ImageBridge_Settings;

namespace {

// Each call overwrites the same settings.ini in the given folder, then reads it back through
// QSettings, so a test feeds in the text a user's settings file would hold. The options are
// returned by value and outlive the local QSettings.
ImageBridge_Settings ImageBridge_Read (const QTemporaryDir& theDir, const QByteArray& theIni)
{
    const QString aPath = theDir.path() + QStringLiteral ("/settings.ini");
    QFile         aFile (aPath);
    aFile.open (QIODevice::WriteOnly | QIODevice::Truncate);
    aFile.write (theIni);
    // Closing flushes the buffered bytes; QSettings opens the path on its own and must find the
    // whole text there.
    aFile.close();
    QSettings            aSettings (aPath, QSettings::IniFormat);
    ImageBridge_Settings anOptions;
    anOptions.Read (aSettings);
    return anOptions;
}

} // namespace

// The words are matched without regard to case, and a word that is not known gives -1 instead of
// falling back to 0, which is a valid value in each of these tables.
TEST (ImageBridge_Settings, Words)
{
    struct Case
    {
        const char* Word;
        int         Value;
    };
    // A face can be named by its side or by its axis: "Front" and "XPOS" both give 0. Words for
    // two axes start at 6, and the last row for three axes gives 25. The empty word is treated
    // like an unknown one.
    const Case THE_POSITIONS[] = {{"Front", 0}, {"XPOS", 0}, {"right", 1}, {"top", 2}, {"Back", 3}, {"left", 4},
                                  {"bottom", 5}, {"xposypos", 6}, {"yposzneg", 17}, {"xnegynegzneg", 25}, {"sideways", -1}, {"", -1}};
    for (const Case& aCase : THE_POSITIONS) {
        EXPECT_EQ (ImageBridge_Settings::CameraPosition (QString::fromLatin1 (aCase.Word)), aCase.Value) << aCase.Word;
    }
    EXPECT_EQ (ImageBridge_Settings::CameraProjection (QStringLiteral ("Perspective")), 1);
    EXPECT_EQ (ImageBridge_Settings::CameraProjection (QStringLiteral ("isometric")), 0);
    EXPECT_EQ (ImageBridge_Settings::DisplayMode (QStringLiteral ("WireFrame")), 0);
    EXPECT_EQ (ImageBridge_Settings::DisplayMode (QStringLiteral ("shadedwithboundaries")), 2);
    EXPECT_EQ (ImageBridge_Settings::Representation (QStringLiteral ("poly")), 112);
    EXPECT_EQ (ImageBridge_Settings::Representation (QStringLiteral ("coarsepoly")), 16);
    EXPECT_EQ (ImageBridge_Settings::Representation (QStringLiteral ("mesh")), -1);
}

// Follows options from INI text to a plan. The blocks share one folder but read a fresh settings
// object each, so nothing set in one block carries over into the next.
TEST (ImageBridge_Settings, ReadAndPlan)
{
    QTemporaryDir aDir;
    {
        // Defaults: 200 x 200 at scale 4, orthographic, position 19, transparent.
        ImageBridge_Settings       anOptions = ImageBridge_Read (aDir, "");
        ImageBridge_Settings::Plan aPlan;
        QString                    anError;
        // An assertion, not an expectation: it ends the test on a refusal, because the plan's
        // fields would mean nothing then.
        ASSERT_TRUE (anOptions.MakePlan (aPlan, anError));
        EXPECT_EQ (aPlan.Scale, 4);
        EXPECT_EQ (aPlan.RenderWidth, 800);
        EXPECT_EQ (aPlan.Projection, 0);
        EXPECT_EQ (aPlan.Position, 19);
        EXPECT_EQ (aPlan.Background[3], 0.f);
    }
    {
        // The colour is in Qt's #AARRGGBB form, so 80 is the alpha and FF the red. No scale is
        // given, and this larger picture gets 2 where the default size gets 4: 1600 x 2 = 3200 and
        // 900 x 2 = 1800.
        ImageBridge_Settings anOptions = ImageBridge_Read (aDir, "width=1600\nheight=900\nbgcolor=#80FF0000\ncameraposition=TOP\n"
                                                                 "displaymode=wireframe\nrepresentation=poly\nbase64=true\n");
        ImageBridge_Settings::Plan aPlan;
        QString                    anError;
        ASSERT_TRUE (anOptions.MakePlan (aPlan, anError));
        EXPECT_EQ (aPlan.Scale, 2);
        EXPECT_EQ (aPlan.RenderWidth, 3200);
        EXPECT_EQ (aPlan.RenderHeight, 1800);
        EXPECT_EQ (aPlan.Position, 2);
        // Half-transparent red is drawn opaque.
        EXPECT_EQ (aPlan.Background[0], 1.f);
        EXPECT_EQ (aPlan.Background[1], 0.f);
        EXPECT_EQ (aPlan.Background[3], 1.f);
        EXPECT_EQ (anOptions.myDisplayMode, 0);
        EXPECT_EQ (anOptions.myRepresentation, 112);
        EXPECT_TRUE (anOptions.myBase64);
        // The automatic scale stays for later transfers.
        anOptions.myWidth = 100;
        // The same options object is planned a second time with just the width changed, so the
        // scale of 2 found before applies again: 100 x 2 = 200.
        ASSERT_TRUE (anOptions.MakePlan (aPlan, anError));
        EXPECT_EQ (aPlan.Scale, 2);
        EXPECT_EQ (aPlan.RenderWidth, 200);
    }
    {
        ImageBridge_Settings       anOptions = ImageBridge_Read (aDir, "bgcolor=transparent\nwidth=abc\n");
        ImageBridge_Settings::Plan aPlan;
        QString                    anError;
        EXPECT_EQ (anOptions.myWidth, 0); // a value that does not convert gives 0...
        EXPECT_FALSE (anOptions.MakePlan (aPlan, anError)); // ...which is refused
        EXPECT_FALSE (anError.isEmpty());
        // Checked on the options and not on the plan, since a refused plan has no background to
        // rely on.
        EXPECT_EQ (anOptions.myBackground.alpha(), 0);
    }
}

TEST (ImageBridge_Settings, RefusedSizes)
{
    struct Case
    {
        int         Width, Height, Scale;
        // Longest side the driver accepts, in pixels after scaling. With 0 no such limit is given,
        // so those rows must be refused by the checks on the sizes and the byte count alone.
        long long   MaxSide;
        bool        Ok;
        const char* Name;
    };
    // The checks must hold without overflowing themselves. At 4 bytes a pixel, 40000 x 40000 needs
    // 6,400,000,000 bytes, past 4,294,967,295. 65536 scaled by 65536 gives sides of 2^32, whose
    // product is 2^64, which is 0 in 64 bits; a test of the byte count alone would let it through.
    // With the limit of 8192, 5000 x 2 = 10000 is refused and 4000 x 2 = 8000 passes.
    const Case THE_CASES[] = {
        {0, 200, -1, 0, false, "zero width"},
        {200, -5, -1, 0, false, "negative height"},
        {200, 200, 0, 0, false, "zero scale"},
        {200, 200, -3, 0, false, "negative scale other than automatic"},
        {40000, 40000, 1, 0, false, "bytes beyond 32 bits"},
        {2147483647, 2, 2, 0, false, "a side that overflows 32 bits when scaled"},
        {65536, 65536, 65536, 0, false, "a byte count that wraps 64 bits to zero"},
        {2147483647, 2147483647, 2147483647, 0, false, "every side and the scale at the 32-bit maximum"},
        {1, 1, 2147483647, 0, false, "a one-pixel picture under the largest scale"},
        {65536, 65536, 65536, 8192, false, "a wrapping byte count with a driver limit"},
        {5000, 100, 2, 8192, false, "beyond the driver's limit"},
        {4000, 100, 2, 8192, true, "within the driver's limit"},
    };
    for (const Case& aCase : THE_CASES) {
        // New options for each row, because planning can leave an automatic scale behind in the
        // object.
        ImageBridge_Settings anOptions;
        anOptions.myWidth  = aCase.Width;
        anOptions.myHeight = aCase.Height;
        anOptions.myScale  = aCase.Scale;
        ImageBridge_Settings::Plan aPlan;
        QString                    anError;
        EXPECT_EQ (anOptions.MakePlan (aPlan, anError, aCase.MaxSide), aCase.Ok) << aCase.Name;
    }
}

// Writes a picture as Base64 text, then undoes each step by hand: decode the text, read the bytes
// as PNG, compare with the source.
TEST (ImageBridge_Exporter, Base64FileHoldsTheEncodedPicture)
{
    QTemporaryDir aDir;
    // Unequal sides, so that a swap of width and height would show.
    QImage        anImage (4, 3, QImage::Format_RGBA8888);
    anImage.fill (QColor (10, 20, 30, 255));
    const QString aPath = aDir.path() + QStringLiteral ("/picture.png");
    ASSERT_TRUE (ImageBridge_Exporter::SaveQImageAs (anImage, aPath, true));
    QFile aFile (aPath);
    ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
    QByteArray aBytes = QByteArray::fromBase64 (aFile.readAll());
    // The buffer works on aBytes itself and keeps no copy, so the array has to outlive the reader.
    QBuffer    aBuffer (&aBytes);
    // The format is named because a buffer has no file suffix to go by.
    QImageReader aReader (&aBuffer, "png");
    const QImage aRead = aReader.read();
    ASSERT_FALSE (aRead.isNull()) << aReader.errorString().toStdString();
    EXPECT_EQ (aRead.size(), QSize (4, 3));
    // PNG is lossless, so the green value must come back as exactly 20.
    EXPECT_EQ (aRead.pixelColor (1, 1).green(), 20);

    // No writer for the suffix, an empty picture, a folder that is not there: false.
    EXPECT_FALSE (ImageBridge_Exporter::SaveQImageAs (anImage, aDir.path() + QStringLiteral ("/picture.nosuchformat"), true));
    EXPECT_FALSE (ImageBridge_Exporter::SaveQImageAs (QImage(), aDir.path() + QStringLiteral ("/empty.png"), false));
    EXPECT_FALSE (ImageBridge_Exporter::SaveQImageAs (anImage, aDir.path() + QStringLiteral ("/no/such/folder.png"), true));
}

TEST (ImageBridge_Exporter, Identity)
{
    ImageBridge_Exporter anExporter;
    EXPECT_EQ (anExporter.TypeId(), 777780);
    EXPECT_EQ (anExporter.Format(), QStringLiteral ("Image"));
    EXPECT_EQ (anExporter.FileExtensions().join (QLatin1Char (' ')), QStringLiteral (".png .jpg .jpeg .bmp"));
    EXPECT_EQ (anExporter.IconId(), QStringLiteral ("ID_IMAGE"));
    EXPECT_FALSE (anExporter.HasOptions());
}

namespace {

//! theLevels levels of an assembly holding ten instances of the level below,
//! over one part.
velto::ModelData_Model ImageBridge_SettingsTest_Levels (int theLevels)
{
    velto::ModelData_SceneGraphElement aLevel = velto::ModelData_Part (velto::Base_UTF16String ("leaf"));
    for (int i = 0; i < theLevels; ++i) {
        velto::ModelData_Assembly anUpper (velto::Base_UTF16String ("level"));
        for (int k = 0; k < 10; ++k) {
            // The same element is added ten times, so each level adds one assembly to the model
            // but multiplies the paths to the part by ten.
            anUpper.AddInstance (aLevel, velto::Base_UTF16String());
        }
        aLevel = anUpper;
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (aLevel);
    return aModel;
}

} // namespace

// A model whose sharing multiplies past the bound of the writers that
// repeat a shared part per path (six levels of ten: over two million
// nodes) is refused with their ERROR before any scene is built.
TEST (ImageBridge_Exporter, ModelsOfTooManyOccurrencesAreRefused)
{
    // Six levels give 1,111,111 occurrences of assemblies and parts, plus 1,111,110 of instances:
    // 2,222,221 against a bound of 1,048,576. Five levels would give 222,221 and stay below it.
    velto::ModelData_Model      aLarge = ImageBridge_SettingsTest_Levels (6);
    // The capture must exist before the transfer runs, or the error would be logged unseen.
    VeltoTest::LogCapture       aLog (velto::Base_Logger::ERROR);
    ImageBridge_Exporter        anExporter;
    velto::Base_ProgressStatus  aProgress;
    QTemporaryDir               aDir;
    EXPECT_FALSE (anExporter.Transfer (aDir.path() + QStringLiteral ("/large.png"), aLarge, aProgress));
    // The error is expected exactly once, so a refusal reported at several levels of the call
    // would fail here too.
    EXPECT_EQ (aLog.Count ("Image writer: the model expands to more than 1048576 nodes (Image writes a shared part once per path); "
                           "nothing is written"),
               1u)
        << aLog.All();
}
