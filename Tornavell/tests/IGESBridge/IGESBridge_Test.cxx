// The IGES plug-in as the applications load it: its objects and settings,
// and conversions of every shared IGES file through tornavellconv, to the
// native format and to STEP (checked against OCCT's reading of both).

#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <UZBase_Plugin.hxx>

#include <BRep_Builder.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

const QUuid THE_IGESBridge_Test_Plugin ("785e732f-f9de-4cac-b37e-1ff751c12e36");
const QUuid THE_IGESBridge_Test_Importer ("d6f6ce88-394e-498c-ba1e-392bd2fb47ad");

std::shared_ptr<velto::UZBase_Plugin> IGESBridge_Test_Load()
{
    const QByteArray aPath = (TornavellTest::PluginsDir() + QStringLiteral ("/libIGESBridge.so")).toLocal8Bit();
    void*            aLibrary = ::dlopen (aPath.constData(), RTLD_NOW);
    if (!aLibrary) {
        ADD_FAILURE() << ::dlerror();
        return nullptr;
    }
    const auto anEntry = reinterpret_cast<UZBase_CreatePluginFunction> (::dlsym (aLibrary, "uzlib_createplugin"));
    if (!anEntry) {
        ADD_FAILURE() << "no entry";
        return nullptr;
    }
    return std::shared_ptr<velto::UZBase_Plugin> (anEntry());
}

} // namespace

TEST (IGESBridge_Test, ImporterConstantsAndSettings)
{
    const auto aPlugin = IGESBridge_Test_Load();
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_IGESBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ THE_IGESBridge_Test_Importer }));
    EXPECT_EQ (aPlugin->Description (THE_IGESBridge_Test_Importer), QStringLiteral ("IGES importer"));
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_IGESBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    EXPECT_EQ (anImporter->Format(), QStringLiteral ("IGES"));
    EXPECT_EQ (anImporter->IconId(), QStringLiteral ("ID_IGES"));
    EXPECT_EQ (anImporter->FileExtensions(), QStringList ({ QStringLiteral (".igs"), QStringLiteral (".iges") }));
    EXPECT_FALSE (anImporter->HasOptions());
    EXPECT_EQ (anImporter->PreferableRepresentationMask(), 1);

    // The reader version is kept in the settings and on the page.
    QTemporaryDir aDir;
    const QString aFile = aDir.path() + QStringLiteral ("/settings.ini");
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        anImporter->WriteSettings (&aSettings);
    }
    EXPECT_EQ (QSettings (aFile, QSettings::IniFormat).value (QStringLiteral ("reader.version")).toString(), QStringLiteral ("2"));
    {
        QSettings aSettings (aFile, QSettings::IniFormat);
        aSettings.setValue (QStringLiteral ("reader.version"), 3);
    }
    QSettings aSettings (aFile, QSettings::IniFormat);
    anImporter->ReadSettings (&aSettings);
    QObject aPage;
    anImporter->Reset (&aPage);
    EXPECT_EQ (aPage.property ("versionIndex").toInt(), 3);
}

TEST (IGESBridge_Test, ConverterConvertsEveryFile)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QDir          aData (TornavellTest::DataPath (QStringLiteral ("iges")));
    const QStringList   aNames = aData.entryList ({ QStringLiteral ("*.igs"), QStringLiteral ("*.iges") }, QDir::Files);
    ASSERT_GE (aNames.size(), 5);
    for (const QString& aName : aNames) {
        const QString anOut = aDir.path() + QStringLiteral ("/") + QFileInfo (aName).completeBaseName() + QStringLiteral (".xml");
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), aData.filePath (aName), QStringLiteral ("-e"), anOut },
                                                                  aUser.Environment(), aDir.path());
        EXPECT_EQ (aResult.myStatus, 0) << aName.toStdString() << "\n" << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        EXPECT_GT (QFileInfo (anOut).size(), 0) << anOut.toStdString();
    }
}

namespace {

//! OCCT's reading of an IGES or STEP file, every free shape in one
//! compound.
template <typename Reader>
TopoDS_Shape IGESBridge_Test_ReadPeer (const QString& thePath)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    aReader.SetLayerMode (true);
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) == IFSelect_RetDone && aReader.Transfer (aDoc)) {
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
        for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
            BRep_Builder().Add (aCompound, XCAFDoc_ShapeTool::GetShape (anIt.Value()));
        }
    }
    anApp->Close (aDoc);
    return aCompound;
}

} // namespace

TEST (IGESBridge_Test, StepOutputReadsLikeTheIgesInput)
{
    // Each shared IGES file to STEP, with p-curves (without them OCCT
    // projects the edges again, and faces bounded by curves that hug their
    // surface's boundary come out up to 2e-4 larger or smaller): OCCT reads
    // from the written file the solids, faces, volume and area it reads
    // from the input, and valid bodies. Faces that are no solid's are
    // written in shells of their own, so shells are not compared.
    // Within 1e-5: the STEP writer and OCCT's STEP reader move areas by up
    // to 5e-6 (bearing, PRO20359-L1); the spring within 5e-4, as in the
    // reader's own file comparison (OCCT keeps a folded boundary the reader
    // cuts off).
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSettings = aDir.path() + QStringLiteral ("/pcurves.ini");
    ASSERT_TRUE (TornavellTest::WriteText (aSettings, QStringLiteral ("[%7Bf22f6a46-2e3b-4493-b85c-adb76ac6b6c9%7D]\nwritePCurves=true\n")));
    const QDir        aData (TornavellTest::DataPath (QStringLiteral ("iges")));
    const QStringList aNames = aData.entryList ({ QStringLiteral ("*.igs"), QStringLiteral ("*.iges") }, QDir::Files);
    ASSERT_GE (aNames.size(), 5);
    for (const QString& aName : aNames) {
        SCOPED_TRACE (aName.toStdString());
        const QString anOut = aDir.path() + QStringLiteral ("/") + QFileInfo (aName).completeBaseName() + QStringLiteral (".step");
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                { QStringLiteral ("-s"), aSettings, QStringLiteral ("-i"), aData.filePath (aName), QStringLiteral ("-e"), anOut },
                                aUser.Environment(), aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        const double aTolerance = aName.startsWith (QStringLiteral ("bug22869_Spring")) ? 5e-4 : 1e-5;
        const VeltoTest::ShapeMeasures anInput = VeltoTest::Measure (IGESBridge_Test_ReadPeer<IGESCAFControl_Reader> (aData.filePath (aName)), 1e-7);
        const VeltoTest::ShapeMeasures aWritten = VeltoTest::Measure (IGESBridge_Test_ReadPeer<STEPCAFControl_Reader> (anOut), 1e-7);
        EXPECT_EQ (aWritten.Solids, anInput.Solids);
        EXPECT_EQ (aWritten.Faces, anInput.Faces);
        EXPECT_NEAR (aWritten.Volume, anInput.Volume, aTolerance * std::max (1., anInput.Volume));
        EXPECT_NEAR (aWritten.Area, anInput.Area, aTolerance * anInput.Area);
        EXPECT_TRUE (aWritten.IsValid);
    }
}
