// The writers' own settings, which the library takes from the environment,
// decide what the converter writes wherever no settings file stores the
// options page's value: VELTO_STEP_WRITE_PCURVES for the STEP writer's
// parameter curves, VELTO_IGES_WRITE_BREPMODE for IGES solids as faces. The
// kernel reads the same geometry from every variant.

#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char THE_BRepWriters_StepPCurves[] = "VELTO_STEP_WRITE_PCURVES";
const char THE_BRepWriters_IgesMode[]    = "VELTO_IGES_WRITE_BREPMODE";

//! The settings groups of the STEP and IGES exporters.
const char THE_BRepWriters_StepGroup[] = "[%7Bf22f6a46-2e3b-4493-b85c-adb76ac6b6c9%7D]\n";
const char THE_BRepWriters_IgesGroup[] = "[%7B212ba5d0-1b69-4aaf-9509-44f406db9301%7D]\n";

} // namespace

TEST (BRepWriters_SettingsTest, LibrarySettingsHoldUnlessStored)
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    const QString              aSource    = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    const BRepWriters::Figures aReference = BRepWriters::Measure (BRepWriters::ReadWithKernel (aSource), BRepWriters::Box::None);
    ASSERT_EQ (aReference.mySolids, 1);

    const struct
    {
        const char* myName;
        bool        myIsSet;    //!< both settings given in the environment: p-curves on, IGES faces
        const char* myStep;     //!< the STEP group's lines in a "-s" file; null: no group
        const char* myIges;     //!< the IGES group's lines
        bool        myPCurves;  //!< expected in the STEP file
        bool        myIgesSolid;
    } aCases[] = {
        { "defaults", false, nullptr, nullptr, false, true },
        { "environment", true, nullptr, nullptr, true, false },
        { "groups without the keys", true, "units=0\n", "units=0\n", true, false },
        { "stored values", true, "writePCurves=false\n", "writer.writemode=1\n", false, true },
        { "stored under the old key", true, "isWritePCurve=false\n", nullptr, false, false },
    };
    for (const auto& aCase : aCases) {
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        QProcessEnvironment anEnv = aUser.Environment();
        anEnv.remove (QString::fromLatin1 (THE_BRepWriters_StepPCurves));
        anEnv.remove (QString::fromLatin1 (THE_BRepWriters_IgesMode));
        if (aCase.myIsSet) {
            anEnv.insert (QString::fromLatin1 (THE_BRepWriters_StepPCurves), QStringLiteral ("1"));
            anEnv.insert (QString::fromLatin1 (THE_BRepWriters_IgesMode), QStringLiteral ("0"));
        }
        QStringList anArgs;
        if (aCase.myStep || aCase.myIges) {
            QString aText;
            if (aCase.myStep) {
                aText += QString::fromLatin1 (THE_BRepWriters_StepGroup) + QString::fromLatin1 (aCase.myStep);
            }
            if (aCase.myIges) {
                aText += QString::fromLatin1 (THE_BRepWriters_IgesGroup) + QString::fromLatin1 (aCase.myIges);
            }
            const QString aSettings = aDir.path() + QStringLiteral ("/settings.ini");
            ASSERT_TRUE (TornavellTest::WriteText (aSettings, aText));
            anArgs << QStringLiteral ("-s") << aSettings;
        }
        const QString aStep = aDir.path() + QStringLiteral ("/out.stp");
        const QString anIges = aDir.path() + QStringLiteral ("/out.igs");
        anArgs << QStringLiteral ("-i") << aSource << QStringLiteral ("-e") << aStep << anIges;
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), anArgs, anEnv, aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aCase.myName << "\n" << aResult.myOut.toStdString() << aResult.myErr.toStdString();

        EXPECT_EQ (TornavellTest::ReadText (aStep).contains (QStringLiteral ("PCURVE(")), aCase.myPCurves) << aCase.myName;
        const BRepWriters::Figures aStepRead = BRepWriters::Measure (BRepWriters::ReadWithKernel (aStep), BRepWriters::Box::None);
        EXPECT_EQ (aStepRead.mySolids, 1) << aCase.myName;
        EXPECT_LE (BRepWriters::Relative (aStepRead.myVolume, aReference.myVolume), 1e-6) << aCase.myName << ": " << aStepRead.Text();
        EXPECT_LE (BRepWriters::Relative (aStepRead.myArea, aReference.myArea), 1e-6) << aCase.myName << ": " << aStepRead.Text();

        // Written face by face, the solid comes back as its faces alone.
        const BRepWriters::Figures anIgesRead = BRepWriters::Measure (BRepWriters::ReadWithKernel (anIges), BRepWriters::Box::None);
        EXPECT_EQ (anIgesRead.mySolids, aCase.myIgesSolid ? 1 : 0) << aCase.myName;
        EXPECT_EQ (anIgesRead.myFaces, aReference.myFaces) << aCase.myName;
        EXPECT_LE (BRepWriters::Relative (anIgesRead.myArea, aReference.myArea), 1e-6) << aCase.myName << ": " << anIgesRead.Text();
    }
}
