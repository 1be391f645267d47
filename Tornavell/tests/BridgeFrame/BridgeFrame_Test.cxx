/*
 * Checks how bound option values travel between fields, settings files and page properties, and
 * how an import or export runs its two steps. The options tests register a bool and an int of a
 * helper object, then look at those fields after each trip through an INI file or a QObject. The
 * transfer test passes one recording type as both reader and writer; its steps return preset
 * results and touch no file. From the recorded names, results and progress values it checks order,
 * stopping on failure and scope handling.
 */
#include <BridgeFrame_Options.hxx>
#include <BridgeFrame_Transfer.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using velto::BridgeFrame_Options;
using velto::BridgeFrame_Transfer;

namespace {

//! A flag and an index into a table of four entries.
struct BridgeFrame_Test_Object
{
    BridgeFrame_Test_Object()
    {
        // Binds the fields themselves, so later reads change them directly. The values held here,
        // true and 2, become the defaults: a test that sets myUnit to 1 afterwards still falls
        // back to 2. The first name is the settings key, the second the page property.
        myOptions.Flag ("sew", "sewFaces", mySew).Index ("unit", "lengthUnit", myUnit, 4);
    }

    bool                mySew  = true;
    int                 myUnit = 2;
    BridgeFrame_Options myOptions;
};

//! Records the calls a standard transfer makes and the progress scope each
//! runs in.
struct BridgeFrame_Test_Steps
{
    velto::Base_ProgressStatus& ProgressStatus() { return myStatus; }
    bool ReadFile (const velto::Base_UTF16String& thePath) { return Step ("read " + std::string (thePath.ToUTF8().Data()), myFirst); }
    bool Transfer (velto::ModelData_Model&) { return Step ("transfer", mySecond); }
    // Constness of the model picks the overload: the const one is the first step of an export, the
    // other the second step of an import. Hence myFirst governs reading and converting, mySecond
    // transferring and writing.
    bool Transfer (const velto::ModelData_Model&) { return Step ("convert", myFirst); }
    bool WriteFile (const velto::Base_UTF16String&) { return Step ("write", mySecond); }

    // Records before returning, so a failing step is still listed, with the progress value at its
    // start.
    bool Step (const std::string& theName, bool theResult)
    {
        mySteps.push_back (theName);
        myValues.push_back (myStatus.Value());
        return theResult;
    }

    velto::Base_ProgressStatus myStatus;
    bool                       myFirst  = true;
    bool                       mySecond = true;
    std::vector<std::string>   mySteps;
    std::vector<float>         myValues;
};

} // namespace

TEST (BridgeFrame_Test, OptionsInSettingsAndPages)
{
    QTemporaryDir aDir;
    const QString aFile = aDir.path() + QStringLiteral ("/options.ini");
    {
        // The inner scope matters: the QSettings destructor writes pending changes out before the
        // file is opened again.
        QSettings aSettings (aFile, QSettings::IniFormat);
        aSettings.setValue (QStringLiteral ("sew"), false);
        aSettings.setValue (QStringLiteral ("unit"), 3);
    }
    BridgeFrame_Test_Object anObject;
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        anObject.myOptions.Read (&aSettings);
    }
    EXPECT_FALSE (anObject.mySew);
    EXPECT_EQ (anObject.myUnit, 3);

    // Written in their own types, and read back by a fresh object.
    const QString aCopy = aDir.path() + QStringLiteral ("/copy.ini");
    {
        QSettings aSettings (aCopy, QSettings::IniFormat);
        anObject.myOptions.Write (&aSettings);
    }
    BridgeFrame_Test_Object aFresh;
    {
        QSettings aSettings (aCopy, QSettings::IniFormat);
        // Comparing values alone would miss a number stored as text, since QVariant converts "3"
        // to 3.
        EXPECT_EQ (aSettings.value (QStringLiteral ("unit")).type(), QVariant::Int);
        aFresh.myOptions.Read (&aSettings);
        QSettings anEmpty (aDir.path() + QStringLiteral ("/empty.ini"), QSettings::IniFormat);
        BridgeFrame_Test_Object aDefault;
        aDefault.myOptions.Read (&anEmpty);
        EXPECT_TRUE (aDefault.mySew);
        EXPECT_EQ (aDefault.myUnit, 2);
    }
    EXPECT_FALSE (aFresh.mySew);
    EXPECT_EQ (aFresh.myUnit, 3);

    QObject aPage;
    // Reset copies fields to the page, Synch copies the page back to the fields.
    anObject.myOptions.Reset (&aPage);
    EXPECT_EQ (aPage.property ("sewFaces"), QVariant (false));
    EXPECT_EQ (aPage.property ("lengthUnit"), QVariant (3));
    aPage.setProperty ("sewFaces", true);
    aPage.setProperty ("lengthUnit", 1);
    anObject.myOptions.Synch (&aPage);
    EXPECT_TRUE (anObject.mySew);
    EXPECT_EQ (anObject.myUnit, 1);
    // Null pages and settings are accepted and leave the fields alone, so the unit stays 1.
    anObject.myOptions.Synch (nullptr);
    anObject.myOptions.Reset (nullptr);
    anObject.myOptions.Read (nullptr);
    EXPECT_EQ (anObject.myUnit, 1);
}

TEST (BridgeFrame_Test, IndicesOutsideTheirTableKeepTheDefault)
{
    QTemporaryDir aDir;
    // A value that does not convert to a number gives 0, which the table has.
    const struct { const char* myValue; int myUnit; size_t myWarnings; } THE_CASES[] = {
        { "4", 2, 1 }, { "-1", 2, 1 }, { "metre", 0, 0 },
    };
    // Four entries allow indices 0 to 3: "4" is one past the end and "-1" below the start, so both
    // give 2 and one warning.
    for (const auto& aCase : THE_CASES) {
        const char* aValue = aCase.myValue;
        const QString aFile = aDir.path() + QStringLiteral ("/bad.ini");
        QFile::remove (aFile);
        {
            QSettings aSettings (aFile, QSettings::IniFormat);
            aSettings.setValue (QStringLiteral ("unit"), QString::fromLatin1 (aValue));
        }
        VeltoTest::LogCapture    aLog;
        BridgeFrame_Test_Object anObject;
        // Differs from the default, so that falling back to 2 can be told from leaving the field
        // untouched.
        anObject.myUnit = 1;
        QSettings aSettings (aFile, QSettings::IniFormat);
        anObject.myOptions.Read (&aSettings);
        EXPECT_EQ (anObject.myUnit, aCase.myUnit) << aValue;
        EXPECT_EQ (aLog.Count ("\"unit\""), aCase.myWarnings) << aValue;
    }
    QObject aPage;
    aPage.setProperty ("lengthUnit", 7);
    BridgeFrame_Test_Object anObject;
    anObject.myUnit = 1;
    VeltoTest::LogCapture aLog;
    anObject.myOptions.Synch (&aPage);
    EXPECT_EQ (anObject.myUnit, 2);
    EXPECT_EQ (aLog.Count ("options page"), 1u);
}

TEST (BridgeFrame_Test, StandardTransfers)
{
    velto::ModelData_Model aModel;
    // A failed first step must keep the second from running; a failed second step is listed but
    // makes the result false.
    const struct { bool myFirst; bool mySecond; std::vector<std::string> mySteps; bool myResult; } THE_CASES[] = {
        { true, true, { "read /a b.x", "transfer" }, true },
        { false, true, { "read /a b.x" }, false },
        { true, false, { "read /a b.x", "transfer" }, false },
    };
    for (const auto& aCase : THE_CASES) {
        for (const auto& aWeights : { BridgeFrame_Transfer::Weights::None(), BridgeFrame_Transfer::Weights::Outer(),
                                      BridgeFrame_Transfer::Weights::Of (90.f, 10.f) }) {
            BridgeFrame_Test_Steps aReader;
            aReader.myFirst  = aCase.myFirst;
            aReader.mySecond = aCase.mySecond;
            velto::Base_ProgressStatus aStatus;
            EXPECT_EQ (BridgeFrame_Transfer::Import (aReader, QStringLiteral ("/a b.x"), aModel, aStatus, aWeights), aCase.myResult);
            EXPECT_EQ (aReader.mySteps, aCase.mySteps);
            // The reader reports into the caller's status.
            EXPECT_TRUE (aReader.ProgressStatus() == aStatus);
            // With weights 90 and 10 the second step starts at 90. If reading failed, the last
            // recorded value would be that of the read itself.
            if (aWeights.myMode == BridgeFrame_Transfer::Weights::Weighted && aCase.myFirst) {
                EXPECT_FLOAT_EQ (aReader.myValues.back(), 90.f);
            }
            // Holds for failed transfers too: a scope brings the caller's status to 100 either
            // way.
            if (aWeights.myMode != BridgeFrame_Transfer::Weights::NoScope) {
                EXPECT_FLOAT_EQ (aStatus.Value(), 100.f);
            }

            BridgeFrame_Test_Steps aWriter;
            aWriter.myFirst  = aCase.myFirst;
            aWriter.mySecond = aCase.mySecond;
            EXPECT_EQ (BridgeFrame_Transfer::Export (aWriter, QStringLiteral ("/a b.x"), aModel, aStatus, aWeights), aCase.myResult);
            std::vector<std::string> anExpected;
            // Turns the import's steps into the export's: "read /a b.x" becomes "convert" and
            // "transfer" becomes "write".
            for (const std::string& aStep : aCase.mySteps) {
                anExpected.push_back (aStep == "transfer" ? "write" : "convert");
            }
            EXPECT_EQ (aWriter.mySteps, anExpected);
        }
    }
}
