// A record written inside another one's parameter list, as a broken
// exporter writes it ("#102=IFCAXIS2PLACEMENT3D(#100=IFCCARTESIANPOINT(...),
// $,$);"), in a shared IFC and STEP file: tornavellconv tells both records
// by number and place, reads the rest of the file and writes what it read,
// which OCCT reads back.

#include <TornavellTest.hxx>

#include <STEPControl_Reader.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

//! How many shapes of a kind the STEP file holds as OCCT reads it; -1 when
//! it does not read.
int STEPBridge_NestedRecordTest_Count (const QString& theStep, TopAbs_ShapeEnum theKind)
{
    STEPControl_Reader aReader;
    if (aReader.ReadFile (theStep.toLocal8Bit().constData()) != IFSelect_RetDone) {
        return -1;
    }
    aReader.TransferRoots();
    int aCount = 0;
    for (TopExp_Explorer anIt (aReader.OneShape(), theKind); anIt.More(); anIt.Next()) {
        ++aCount;
    }
    return aCount;
}

} // namespace

TEST (STEPBridge_NestedRecordTest, NestedRecordIsToldAndTheRestConverts)
{
    //! A shared file with the record myInner moved into the parameter list
    //! of myOuter, in the place of its reference myReference.
    struct Case
    {
        const char*      mySource;
        const char*      myInner;     //!< the whole record, as the file has it
        const char*      myOuter;
        const char*      myReference; //!< its reference to the inner record
        const char*      myTold;      //!< the numbers of both, as told
        TopAbs_ShapeEnum myKind;      //!< what OCCT counts in the result
        int              myLost;      //!< of them, against the clean file
    };
    const Case THE_CASES[] = {
        { "ifc/SmallModelIfc2x3.ifc", "#100= IFCCARTESIANPOINT((0.,0.,3000.));", "#102= IFCAXIS2PLACEMENT3D(#100,$,$);", "#100",
          "102 100", TopAbs_SOLID, 0 },
        { "step/screw.step", "#20 = CARTESIAN_POINT('',(-27.8196811084,0.423702927757,5.43633));", "#19 = VERTEX_POINT('',#20);", "#20",
          "19 20", TopAbs_FACE, 1 }, // the face of the lost vertex
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.mySource);
        QFile aSource (TornavellTest::DataPath (QLatin1String (aCase.mySource)));
        ASSERT_TRUE (aSource.open (QIODevice::ReadOnly));
        const QByteArray aClean = aSource.readAll();
        QByteArray aText = aClean;
        const int anInner = aText.indexOf (aCase.myInner);
        ASSERT_GE (anInner, 0);
        const int aLineEnd = aText.indexOf ('\n', anInner);
        aText.remove (anInner, aLineEnd + 1 - anInner);
        QByteArray anOuter (aCase.myOuter);
        QByteArray anInnerRecord (aCase.myInner);
        anInnerRecord.chop (1); // its ";"
        anOuter.replace (aCase.myReference, anInnerRecord);
        ASSERT_EQ (aText.count (aCase.myOuter), 1);
        aText.replace (aCase.myOuter, anOuter);

        const QString aName = QFileInfo (QLatin1String (aCase.mySource)).fileName();
        const QString aDamaged = aDir.path() + QStringLiteral ("/nested-") + aName;
        const QString aCleanStep = aDir.path() + QStringLiteral ("/clean-") + aName + QStringLiteral (".step");
        const QString aDamagedStep = aDamaged + QStringLiteral (".step");
        QFile aFile (aDamaged);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
        aFile.write (aText);
        aFile.close();

        const QString aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
        const TornavellTest::Result aCleanRun = TornavellTest::Run (
            aConverter, { QStringLiteral ("-i"), TornavellTest::DataPath (QLatin1String (aCase.mySource)), QStringLiteral ("-e"), aCleanStep },
            aUser.Environment(), aDir.path());
        const TornavellTest::Result aResult = TornavellTest::Run (
            aConverter, { QStringLiteral ("-i"), aDamaged, QStringLiteral ("-e"), aDamagedStep }, aUser.Environment(), aDir.path());
        const std::string aLog = (aResult.myOut + QStringLiteral ("\n--- stderr ---\n") + aResult.myErr).toStdString();
        EXPECT_FALSE (aCleanRun.myErr.contains (QStringLiteral ("Failed to parse entity"))) << aCleanRun.myErr.toStdString();

        // Both records are told, each once, by number and byte; the outer
        // one with what broke it.
        const QStringList aNumbers = QString (QLatin1String (aCase.myTold)).split (QLatin1Char (' '));
        const QString anOuterTold = QRegularExpression::escape (QStringLiteral ("WARNING: Failed to parse entity: %1 (at byte ").arg (aNumbers[0]))
                                  + QStringLiteral ("\\d+")
                                  + QRegularExpression::escape (QStringLiteral (" of the file: the record #%1 begins inside it: expected \");\" "
                                                                                "before the next \"#number =\")\n").arg (aNumbers[1]));
        const QString anInnerTold = QStringLiteral ("WARNING: Failed to parse entity: %1 (at byte ").arg (aNumbers[1]);
        EXPECT_EQ (aResult.myErr.count (QRegularExpression (anOuterTold)), 1) << aLog;
        EXPECT_EQ (aResult.myErr.count (anInnerTold), 1) << aLog;
        EXPECT_EQ (aResult.myErr.count (QStringLiteral ("Failed to parse entity")), 2) << aLog;
        EXPECT_EQ (aResult.myErr.count (QStringLiteral ("WARNING: The file is damaged; what could be read is used")), 1) << aLog;
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Importing %1...Done.").arg (aDamaged))) << aLog;

        // The rest of the file is read and written: OCCT reads the clean
        // file's shapes but those that need the two records.
        const int aCleanCount = STEPBridge_NestedRecordTest_Count (aCleanStep, aCase.myKind);
        const int aCount = STEPBridge_NestedRecordTest_Count (aDamagedStep, aCase.myKind);
        ASSERT_GT (aCleanCount, 0) << aCleanRun.myErr.toStdString();
        EXPECT_EQ (aCount, aCleanCount - aCase.myLost) << aLog;
    }
}
