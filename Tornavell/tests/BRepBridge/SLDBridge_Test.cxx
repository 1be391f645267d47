// The SolidWorks plug-in as the applications load it: its importer with the
// texts of its table and no options, an import that fails, and a part file
// holding the shared box converted to STEP by tornavellconv, read back by
// the kernel's own STEP reader.

#include <SLD/tests/common/SLDTestContainer.hxx>
#include <SLD/tests/common/SLDTestDocument.hxx>
#include <SLD/tests/common/SLDTestImplode.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <QQmlEngine>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDataStd_Name.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFileInfo>

#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Both ids are fixed outside this test: the plug-in has to report them itself, so a changed id on
// either side fails the first test.
const QUuid THE_SLDBridge_Test_Plugin ("103d5ae4-6c6d-4081-87c0-b8a092a92ac6");
const QUuid THE_SLDBridge_Test_Importer ("4b137fef-7e2e-4d26-90c3-3c0736983498");

} // namespace

TEST (SLDBridge_Test, RootObjectAndImporter)
{
    // The load and the later cast are ASSERTs because the lines after them dereference the
    // pointer; the plain property checks are EXPECTs, so one run reports every text that differs.
    const auto aPlugin = TornavellTest::LoadPlugin ("libSLDBridge.so");
    ASSERT_TRUE (aPlugin);
    EXPECT_EQ (aPlugin->ID(), THE_SLDBridge_Test_Plugin);
    EXPECT_EQ (aPlugin->IDs(), QList<QUuid> ({ THE_SLDBridge_Test_Importer }));
    // The type id is asked of the plug-in by uuid here, before an importer exists, and of the
    // created object further down. Both must give the same number.
    EXPECT_EQ (aPlugin->TypeId (THE_SLDBridge_Test_Importer), 777777);
    EXPECT_EQ (aPlugin->Description (THE_SLDBridge_Test_Importer), QStringLiteral ("SolidWorks importer"));
    // Only the importer's id creates an object.
    for (const QUuid& anId : { THE_SLDBridge_Test_Plugin, QUuid::createUuid(), QUuid() }) {
        // Three ids must be refused: the plug-in's own, a random one and the null one. Each has to
        // give a null object and an empty description.
        EXPECT_FALSE (aPlugin->Create (anId));
        EXPECT_TRUE (aPlugin->Description (anId).isEmpty());
    }
    // Create hands back a shared pointer of a more general type; the dynamic cast gives null if
    // the object is not an importer, which the next line catches.
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_SLDBridge_Test_Importer));
    ASSERT_TRUE (anImporter);
    EXPECT_EQ (anImporter->TypeId(), 777777);
    EXPECT_EQ (anImporter->Format(), QStringLiteral ("SolidWorks"));
    EXPECT_EQ (anImporter->DisplayName(), QStringLiteral ("SolidWorks"));
    EXPECT_EQ (anImporter->IconId(), QStringLiteral ("ID_SOLIDWORKS"));
    EXPECT_EQ (anImporter->FileExtensions(), QStringList ({ QStringLiteral (".sldprt"), QStringLiteral (".sldasm") }));
    EXPECT_EQ (anImporter->PreferableRepresentationMask(), 1);
    EXPECT_FALSE (anImporter->HasOptions());
    QQmlEngine anEngine;
    // An importer without options gives a null component even with a live engine, in step with
    // HasOptions and the empty settings.
    EXPECT_EQ (anImporter->CreateOptionsComponent (&anEngine), nullptr);
    EXPECT_TRUE (TornavellTest::SettingsOf (*anImporter).empty());

    // A file that is not there: false, and the model stays empty.
    QTemporaryDir                aDir;
    velto::ModelData_Model       aModel;
    velto::Base_ProgressStatus   aStatus;
    // The folder is new and empty, so the path cannot exist. The extension is in capitals, while
    // the importer lists its own in lower case.
    EXPECT_FALSE (anImporter->Transfer (aDir.path() + QStringLiteral ("/missing.SLDPRT"), aModel, aStatus));
    EXPECT_TRUE (aModel.IsEmpty());
}

TEST (SLDBridge_Test, ConverterWritesThePartAsSTEP)
{
    const std::string aBoxPath = VeltoTest::DataPath ("xt/native-rgb-box.x_t");
    // The data check stands before ReadFile, which needs the box file to build the part.
    VELTO_REQUIRE_DATA (aBoxPath);
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const std::string   aPart = aDir.path().toStdString() + "/box.SLDPRT";
    // The part is built on the spot: one entry wraps the text of the box file, the other is a
    // feature list made with 0.
    SLDTest::MakeContainer (aPart, SLDTest::Kind::Zip, { { "Contents/Config-0-Partition", SLDTest::Partition (SLDTest::ReadFile (aBoxPath)) },
                                                         { "swXmlContents/Features", SLDTest::Features (0) } });
    const QString               anOut = aDir.path() + QStringLiteral ("/out.step");
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), QString::fromStdString (aPart), QStringLiteral ("-e"), anOut }, aUser.Environment(),
                            aDir.path());
    // Everything below reads out.step, so a failed run stops the test here and prints both streams
    // of the converter.
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();

    Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
    // InitDocument has to come before the transfer: it prepares the new document for the XCAF
    // shape and colour tools used below.
    XCAFApp_Application::GetApplication()->InitDocument (aDoc);
    STEPCAFControl_Reader aReader;
    // The mode steers what Transfer puts into the document, so it is set beforehand. ReadFile only
    // loads the STEP file; Transfer then builds the shapes.
    aReader.SetColorMode (true);
    ASSERT_EQ (aReader.ReadFile (anOut.toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_TRUE (aReader.Transfer (aDoc));
    Handle (XCAFDoc_ShapeTool) aShapes  = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
    TDF_LabelSequence          aFree;
    aShapes->GetFreeShapes (aFree);
    // Free shapes are those no other shape refers to. One is expected, and the sequence counts
    // from 1, hence Value (1).
    ASSERT_EQ (aFree.Length(), 1);
    const TopoDS_Shape             aShape    = XCAFDoc_ShapeTool::GetShape (aFree.Value (1));
    const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (aShape);
    EXPECT_EQ (aMeasures.Solids, 1);
    EXPECT_EQ (aMeasures.Faces, 6);
    // The box is 40 x 30 x 20, which makes 24000; the relative tolerance of 1e-6 allows a
    // difference of 0.024.
    EXPECT_NEAR (aMeasures.Volume, 24000., 1e-6 * 24000.);
    // Five faces of the body's colour and one green.
    std::map<std::string, int> aFaceColours;
    for (TopExp_Explorer aFace (aShape, TopAbs_FACE); aFace.More(); aFace.Next()) {
        Quantity_Color     aColour;
        std::ostringstream aText;
        // A colour may be attached to the face as a surface colour or as a general one. The
        // surface colour is tried first, the general one only when there is none.
        if (aColours->GetColor (aFace.Current(), XCAFDoc_ColorSurf, aColour) || aColours->GetColor (aFace.Current(), XCAFDoc_ColorGen, aColour)) {
            // The file's values, as the kernel keeps them linear.
            double aRed = 0., aGreen = 0., aBlue = 0.;
            aColour.Values (aRed, aGreen, aBlue, Quantity_TOC_sRGB);
            // With std::fixed this means two digits after the point, so small rounding errors of
            // the colour conversion do not split one colour into several keys.
            aText.precision (2);
            aText << std::fixed << aRed << "," << aGreen << "," << aBlue;
        } else {
            // A face without a colour gets a key of its own, so it shows up in the comparison
            // below instead of being dropped.
            aText << "none";
        }
        ++aFaceColours[aText.str()];
    }
    // The whole map is compared: a third colour, an uncoloured face or a different split of the
    // six faces fails it.
    EXPECT_EQ (aFaceColours, (std::map<std::string, int> { { "0.80,0.20,0.10", 5 }, { "0.00,1.00,0.00", 1 } }));
}

TEST (SLDBridge_Test, ConverterKeepsTheDecompressionBudgetOfTheFile)
{
    // a part of a few KB whose three local-body records inflate to 24 MiB
    // each: with a budget of 32 MiB for the file the second is refused, the
    // entry and the sizes named
    const std::string aBoxPath = VeltoTest::DataPath ("xt/native-rgb-box.x_t");
    VELTO_REQUIRE_DATA (aBoxPath);
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const std::string   aPart  = aDir.path().toStdString() + "/bodies.SLDPRT";
    // 24 << 20 is 25165824 bytes. Equal bytes pack extremely well, which keeps the part small
    // while each record unpacks to 24 MiB.
    const std::string   aZeros (24 << 20, '\0');
    // The lengths 5 and 2 are given because these literals hold zero bytes; built without a
    // length, the strings would end at the first zero.
    const std::string   aRecord = std::string ("\x01\x02\x03\x01\x00", 5) + std::string ("B\0", 2) + "WXYZ" + std::string (26, '\0')
                              + SLDTest::Chunk (aZeros, true) + std::string (8, '\0');
    // The same record stands three times in one entry. The first takes 24 of the 32 MiB and leaves
    // 8, so the second, again 24, no longer fits.
    SLDTest::MakeContainer (aPart, SLDTest::Kind::Zip, { { "Contents/Config-0-Partition", SLDTest::Partition (SLDTest::ReadFile (aBoxPath)) },
                                                         { "swXmlContents/Features", SLDTest::Features (0) },
                                                         { "Config-0-FeatureBodies/LocalBodies", "LBOD" + aRecord + aRecord + aRecord } });
    const QString       aLog  = aDir.path() + QStringLiteral ("/velto.log");
    // The variables go into a local copy of the user's environment, so the limit and the log path
    // reach only this run.
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), aLog);
    anEnv.insert (QStringLiteral ("VELTO_DECOMPRESSION_LIMIT_MB"), QStringLiteral ("32"));
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                            { QStringLiteral ("-i"), QString::fromStdString (aPart), QStringLiteral ("-e"), aDir.path() + QStringLiteral ("/out.xml") },
                            anEnv, aDir.path());
    // The log is read after the converter has ended. The verdict rests on its text alone; the
    // error stream is printed only to help with a failure.
    const QString aText = TornavellTest::ReadText (aLog);
    // The expected text stops before the number, so the test does not depend on how much of the
    // budget was left at that moment.
    EXPECT_TRUE (aText.contains (QStringLiteral ("SolidWorks: a Parasolid chunk of 'Config-0-FeatureBodies/LocalBodies' would inflate to more than ")))
        << aText.toStdString() << aResult.myErr.toStdString();
    // 33554432 is 32 * 1024 * 1024: the limit was taken from the variable, in MiB, and holds for
    // the file as a whole rather than for each chunk.
    EXPECT_TRUE (aText.contains (QStringLiteral ("may expand to 33554432 bytes in all"))) << aText.toStdString();
}

// Assemblies whose packed component tree is tens of millions of empty
// elements: deflated (some 100 KB) or imploded (some 1.5 MB: implosion packs
// less than two hundred to one). The converter refuses each with the tree's
// size, and its largest resident set as the system's time program measures
// it stays far below what the elements' tree would take (some 5 GB).
TEST (SLDBridge_Test, ConverterRefusesAComponentTreeBombSmall)
{
    if (!QFile::exists (QStringLiteral ("/usr/bin/time"))) {
        GTEST_SKIP() << "no /usr/bin/time";
    }
    SLDTest::ImplodeWriter anImplosion (0, 4);
    // The root tag and one element are written as literals, so that the matches below have four
    // bytes, "<a/>", to copy from.
    for (const char aChar : std::string ("<swSolidWorks><a/>")) {
        anImplosion.Literal (static_cast<uint8_t> (aChar));
    }
    // Each match repeats the last 4 bytes over a length of 516, which is 129 whole elements. As
    // 516 is a multiple of 4, each match ends on an element's end. 540000 matches give 278640000
    // bytes, or 69660000 elements.
    for (int i = 0; i < 540000; ++i) {
        anImplosion.Match (516, 4);
    }
    // The stream is closed before its bytes are copied into the table of cases.
    anImplosion.End();
    const struct
    {
        const char* myEntry;
        std::string myBytes;
    } aCases[] = {
        { "swXmlContents/COMPINSTANCETREE__ZLB", SLDTest::EmptyElementsZlb (26000000) },
        { "swXmlContents/COMPINSTANCETREE__Zip", std::string (anImplosion.Bytes().begin(), anImplosion.Bytes().end()) },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myEntry);
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        const std::string   anAssembly = aDir.path().toStdString() + "/bomb.SLDASM";
        SLDTest::MakeContainer (anAssembly, SLDTest::Kind::Compound, { { aCase.myEntry, aCase.myBytes } });
        // Guards the premise of the test: the file itself is small, so a large memory use could
        // only come from unpacking or parsing its tree.
        ASSERT_LT (QFileInfo (QString::fromStdString (anAssembly)).size(), 2000000);
        // The time program runs the converter as its child, passes on its exit status and, with
        // -v, writes its measurements to the error stream.
        const TornavellTest::Result aResult =
            TornavellTest::Run (QStringLiteral ("/usr/bin/time"),
                                { QStringLiteral ("-v"), TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), QStringLiteral ("-i"),
                                  QString::fromStdString (anAssembly), QStringLiteral ("-e"), aDir.path() + QStringLiteral ("/out.step") },
                                aUser.Environment(), aDir.path());
        // Both streams are joined, as the converter's message and the report of the time program
        // are searched in one text.
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_NE (aResult.myStatus, 0) << aConsole;
        // Group 1 is the size in bytes and group 2 the number of elements. [^\n]* lets the
        // temporary folder vary but keeps the match on one line.
        const std::regex THE_REFUSAL ("ERROR: SolidWorks reader: cannot read [^\n]*bomb\\.SLDASM: component tree too large \\((\\d+) bytes, (\\d+) elements\\)");
        std::smatch      aMatch;
        ASSERT_TRUE (std::regex_search (aConsole, aMatch, THE_REFUSAL)) << aConsole;
        EXPECT_GT (std::stoull (aMatch[2].str()), 1000000u);
        // The refusal must not be followed by a second complaint that the assembly names no model,
        // which would hide the real cause.
        EXPECT_EQ (aConsole.find ("names no model"), std::string::npos) << aConsole;
        EXPECT_FALSE (QFile::exists (aDir.path() + QStringLiteral ("/out.step")));
        const std::regex THE_PEAK ("Maximum resident set size \\(kbytes\\): (\\d+)");
        // aMatch is filled anew here, so the element count had to be read from it before. Its
        // group 1 is now the peak in kilobytes.
        ASSERT_TRUE (std::regex_search (aConsole, aMatch, THE_PEAK)) << aConsole;
        // 600 * 1024 kB is 600 MiB, more than the unpacked bytes of the imploded tree but far
        // below the tree of its elements.
        EXPECT_LT (std::stoull (aMatch[1].str()), 600u * 1024u) << "kB at the peak";
    }
}

namespace {

//! An assembly folder: top.SLDASM places box.SLDPRT once (box-1) and
//! gone.SLDPRT twice (gone-1, gone-2); both part files hold the shared box.
void SLDBridge_Test_WriteAssembly (const std::string& theFolder, const std::string& theBox)
{
    // The first argument is the file's id, by which the models below refer to it. The C:\P folder
    // does not exist beside the test, so the parts have to be found by name in the assembly's own
    // folder.
    const std::string aFiles = SLDTest::File (1, "C:\\P\\top.SLDASM", "ASSEMBLY") + SLDTest::File (2, "C:\\P\\box.SLDPRT")
                             + SLDTest::File (3, "C:\\P\\gone.SLDPRT");
    // The third argument names the model placed: gone-2 leads to model 30, that to file 3, and so
    // to gone.SLDPRT. Its matrix ends in the offset 0.1 0 0, in metres, which is 100 mm along x.
    const std::string aRefs = SLDTest::Reference (11, "box-1", 20, 101) + SLDTest::Reference (12, "gone-1", 30, 102)
                            + SLDTest::Reference (13, "gone-2", 30, 103, "1 0 0 0 0 1 0 0 0 0 1 0 0.1 0 0 1");
    const std::string aModels = SLDTest::Model (10, "top", 1, aRefs) + SLDTest::Model (20, "box", 2) + SLDTest::Model (30, "gone", 3);
    SLDTest::MakeContainer (theFolder + "/top.SLDASM", SLDTest::Kind::Zip,
                            { { "swXmlContents/COMPINSTANCETREE", SLDTest::Tree (aFiles, aModels, SLDTest::Configuration (10, "YES")) } });
    for (const char* aPart : { "/box.SLDPRT", "/gone.SLDPRT" }) {
        // Both parts start out whole and equal; the test spoils gone.SLDPRT afterwards.
        SLDTest::MakeContainer (theFolder + aPart, SLDTest::Kind::Zip,
                                { { "Contents/Config-0-Partition", SLDTest::Partition (theBox) }, { "swXmlContents/Features", SLDTest::Features (0) } });
    }
}

} // namespace

// A part file of an assembly that is missing or damaged is lost content:
// the converter names the file as the assembly stores it and the instances
// left empty, and ends "Done, with losses" with status 3. The instances stay
// in the structure the kernel's STEP reader reads, the other part keeps its
// box; the OBJ file assimp reads holds the one box.
TEST (SLDBridge_Test, ConverterTellsAPartFileThatGivesNothing)
{
    const std::string aBoxPath = VeltoTest::DataPath ("xt/native-rgb-box.x_t");
    VELTO_REQUIRE_DATA (aBoxPath);
    const std::string aBox = SLDTest::ReadFile (aBoxPath);
    const struct
    {
        const char* myName;
        bool        myIsCut; //!< the file cut to half its bytes, else removed
        // Each text is only the fixed start of the message; what follows, such as the folder,
        // differs from run to run.
        const char* myReason;
    } THE_CASES[] = {
        { "missing", false, "ERROR: SolidWorks reader: the file of component gone (C:\\P\\gone.SLDPRT) was not found in the folder " },
        { "cut", true, "ERROR: SolidWorks reader: component gone gives no geometry: " },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        const std::string   aFolder = aDir.path().toStdString();
        // The assembly is written anew in a fresh folder for each case, so the damage of one case
        // does not reach the next.
        SLDBridge_Test_WriteAssembly (aFolder, aBox);
        const std::string aGone = aFolder + "/gone.SLDPRT";
        if (aCase.myIsCut) {
            // The bytes are read in full before WriteFile replaces the same file with their first
            // half.
            const std::string aBytes = SLDTest::ReadFile (aGone);
            SLDTest::WriteFile (aGone, aBytes.substr (0, aBytes.size() / 2));
        } else {
            QFile::remove (QString::fromStdString (aGone));
        }
        const QString               aStep = aDir.path() + QStringLiteral ("/out.step");
        const QString               anObj = aDir.path() + QStringLiteral ("/out.obj");
        // One run writes both outputs, so the STEP and OBJ checks below judge the same import.
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                { QStringLiteral ("-i"), QString::fromStdString (aFolder + "/top.SLDASM"), QStringLiteral ("-e"), aStep, anObj },
                                aUser.Environment(), aDir.path());
        const std::string anErr = aResult.myErr.toStdString();
        EXPECT_EQ (aResult.myStatus, 3) << aResult.myOut.toStdString() << anErr;
        EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aResult.myOut.toStdString();
        const size_t aReason = anErr.find (aCase.myReason);
        // This must stop the test: substr with npos as its start would throw.
        ASSERT_NE (aReason, std::string::npos) << anErr;
        // Cuts out the one line that starts at the reason. If no line break follows, the count
        // becomes huge and substr simply stops at the end of the text.
        const std::string aLine = anErr.substr (aReason, anErr.find ('\n', aReason) - aReason);
        EXPECT_NE (aLine.find ("gone.SLDPRT"), std::string::npos) << aLine;
        // One line has to list both instances: the loss is told per part file, not per placement.
        EXPECT_NE (aLine.find ("; its part is left empty in the instances gone-1, gone-2"), std::string::npos) << aLine;
        // The whole part must not be mentioned among the errors.
        EXPECT_EQ (anErr.find ("box.SLDPRT"), std::string::npos) << anErr;

        Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
        XCAFApp_Application::GetApplication()->InitDocument (aDoc);
        STEPCAFControl_Reader aReader;
        // The instance names compared below reach the document only with the name mode on, so it
        // is set before the transfer.
        aReader.SetNameMode (true);
        ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone);
        ASSERT_TRUE (aReader.Transfer (aDoc));
        Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
        TDF_LabelSequence          aFree;
        aShapes->GetFreeShapes (aFree);
        ASSERT_EQ (aFree.Length(), 1);
        TDF_LabelSequence aComponents;
        // Takes the instances directly under the top assembly as labels, so those without geometry
        // are counted as well.
        XCAFDoc_ShapeTool::GetComponents (aFree.Value (1), aComponents);
        std::vector<std::string> aNames;
        for (int i = 1; i <= aComponents.Length(); ++i) {
            Handle (TDataStd_Name) aName;
            // An instance without a name still takes a place in the list, so the comparison shows
            // which one lost it.
            aNames.push_back (aComponents.Value (i).FindAttribute (TDataStd_Name::GetID(), aName)
                                  ? TCollection_AsciiString (aName->Get()).ToCString()
                                  : std::string ("(no name)"));
        }
        // The vectors are compared in order: the instances must follow the order of the references
        // in the assembly.
        EXPECT_EQ (aNames, (std::vector<std::string> { "box-1", "gone-1", "gone-2" }));
        const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (XCAFDoc_ShapeTool::GetShape (aFree.Value (1)));
        // Only box-1 may add a solid. Had both empty instances kept their box, there would be
        // three solids and a volume of 72000.
        EXPECT_EQ (aMeasures.Solids, 1);
        EXPECT_NEAR (aMeasures.Volume, 24000., 1e-6 * 24000.);

        // assimp is a tool of the system, found through the path, so it runs with the system's
        // environment and not the test user's.
        const TornavellTest::Result anInfo =
            TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), anObj }, QProcessEnvironment::systemEnvironment());
        ASSERT_EQ (anInfo.myStatus, 0) << anInfo.myErr.toStdString();
        // The box's 12 triangles where box-1 stands; gone-2, 100 mm along x,
        // adds nothing.
        EXPECT_TRUE (anInfo.myOut.contains (QRegularExpression (QStringLiteral ("Faces:\\s+12\\n")))) << anInfo.myOut.toStdString();
        // A box at gone-2 would move the largest x from 40 to 140.
        EXPECT_TRUE (anInfo.myOut.contains (QStringLiteral ("Maximum point      (40.000000 30.000000 20.000000)"))) << anInfo.myOut.toStdString();
    }
}
