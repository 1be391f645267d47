// The conversion of product structures into scene graphs: an assembly
// folder written here (a top assembly, a sub-assembly with its own
// replacements and colours, part files found by name, by replacement, by
// extension variant and in a sub-folder, one placed three times, one in two
// configurations, one missing) read into the tree the test expects; the
// search for referenced files kept inside the folder read; placements that
// cannot be used; structures that contain themselves.

#include <SLDTest.hxx>
#include <SLDTestContainer.hxx>
#include <SLDTestDocument.hxx>
#include <SLDTestScene.hxx>

#include <Para/tests/common/ParaTest.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <SLDBase_Helper.hxx>
#include <SLDBase_Model.hxx>
#include <SLDModelG_ProductStructureConverter.hxx>
#include <SLDModelG_ProductStructureVisitorWithConverter.hxx>
#include <SLDRM_Parser.hxx>
#include <SLDSchema_File.hxx>
#include <SLDSchema_Model.hxx>
#include <SLDSchema_Reference.hxx>
#include <SLDUtils_Storage.hxx>
#include <SLD_Reader.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

namespace {

namespace vi = velto::internal;
using SLDTest::ColorProperty;
using SLDTest::Configuration;
using SLDTest::File;
using SLDTest::Kind;
using SLDTest::Model;
using SLDTest::Reference;
using SLDTest::Tree;

const int THE_BLUE  = -16776961; // 0xFF0000FF
const int THE_GREEN = -16711936; // 0xFF00FF00

//! A part file holding the box's XT data for each of theConfigurations.
void WritePart (const std::string& thePath, Kind theKind, std::initializer_list<int> theConfigurations = { 0 })
{
    const std::string           aBox = ParaTest::ReadFile (ParaTest::RealFilePath());
    std::vector<SLDTest::Entry> anEntries;
    for (int anId : theConfigurations) {
        anEntries.push_back ({ "Contents/Config-" + std::to_string (anId) + "-Partition", SLDTest::Partition (aBox) });
    }
    anEntries.push_back ({ "swXmlContents/Features", SLDTest::Features (*theConfigurations.begin()) });
    SLDTest::MakeContainer (thePath, theKind, anEntries);
}

//! The assembly folder of the tests (see the file's head).
std::string WriteAssemblyFolder()
{
    const std::string aFolder = VeltoTest::TempDir() + "/Kühler project";
    std::filesystem::create_directories (aFolder + "/sub");
    const std::string aFiles = File (1, "C:\\Proj\\top.SLDASM", "ASSEMBLY") + File (2, "C:\\Proj\\bolt.SLDPRT") + File (3, "C:\\Proj\\sub\\nut.SLDPRT")
                             + File (4, "C:\\Proj\\gear.SLDPRT") + File (5, "C:\\Proj\\plate.SLDPRT") + File (6, "C:\\Proj\\subasm.SLDASM", "ASSEMBLY")
                             + File (7, "C:\\Proj\\washer.SLDPRT") + File (8, "C:\\Proj\\missing.SLDPRT");
    const std::string aTopRefs =
        "<swPropertyList>" + ColorProperty ("nut-1@top", THE_BLUE) + ColorProperty ("bolt-1", THE_GREEN) + ColorProperty ("washer-1", THE_BLUE)
        + "</swPropertyList>" + Reference (11, "bolt-1", 20, 101, "1 0 0 0 0 1 0 0 0 0 1 0 0.01 0.02 0 1") + Reference (12, "nut-1", 30, 102)
        + Reference (13, "gear-1", 40, 103, "1 0 0 0 0 1 0 0 0 0 1 0 0.1 0 0 1") + Reference (14, "gear-2", 40, 104, "1 0 0 0 0 1 0 0 0 0 1 0 0.2 0 0 1")
        + Reference (15, "gear-3", 40, 105, "0 1 0 0 -1 0 0 0 0 0 1 0 0.3 0 0 1") + Reference (16, "plate-1", 50, 106)
        + Reference (17, "plate-2", 51, 107) + Reference (18, "subasm-1", 60, 108) + Reference (19, "missing-1", 80, 109);
    const std::string aSubRefs = "<swPropertyList>" + ColorProperty ("washer-1", THE_GREEN) + "</swPropertyList>"
                               + Reference (61, "washer-1", 70, 201) + Reference (62, "bolt-2", 20, 202);
    const std::string aModels = Model (10, "K\xC3\xBChler", 1, aTopRefs) + Model (20, "bolt", 2) + Model (30, "\xE9" "crou", 3) + Model (40, "gear", 4)
                              + Model (50, "plate", 5, "", 0) + Model (51, "plate", 5, "", 1) + Model (60, "subasm", 6, aSubRefs)
                              + Model (70, "washer", 7) + Model (80, "missing", 8);
    const std::string aKeywords = "<Keywords><Reference id=\"101\" Name=\"Bolt A\"/></Keywords>";
    const std::string aTopReplaces =
        SLDTest::ReplaceEntry (SLDTest::ReplaceString ("C:\\Proj\\bolt.SLDPRT") + SLDTest::ReplaceString ("C:\\Lib\\bolt_m6.SLDPRT"));
    SLDTest::MakeContainer (aFolder + "/top.SLDASM", Kind::Zip, { { "swXmlContents/COMPINSTANCETREE", Tree (aFiles, aModels, Configuration (10, "YES")) },
                                                                  { "swXmlContents/KeyWords", aKeywords },
                                                                  { "SwDocMgrTempStorage/ReplaceRef", aTopReplaces } });
    const std::string aSubReplaces =
        SLDTest::ReplaceEntry (SLDTest::ReplaceString ("washer.SLDPRT") + SLDTest::ReplaceString ("D:\\washer_big.SLDPRT"));
    SLDTest::MakeContainer (aFolder + "/subasm.SLDASM", Kind::Compound, { { "SwDocMgrTempStorage/ReplaceRef", aSubReplaces } });
    WritePart (aFolder + "/bolt_m6.SLDPRT", Kind::Compound);
    WritePart (aFolder + "/sub/nut.sldprt", Kind::Zip);
    WritePart (aFolder + "/gear.SLDPRT", Kind::Compound);
    WritePart (aFolder + "/plate.SLDPRT", Kind::Zip, { 0, 1 });
    WritePart (aFolder + "/washer_big.SLDPRT", Kind::Compound);
    return aFolder;
}

TEST (SLDModelG_ProductStructureConverter, AssemblyFolder)
{
    VELTO_REQUIRE_DATA (ParaTest::RealFilePath());
    const std::string aFolder = WriteAssemblyFolder();
    velto::SLD_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aFolder + "/top.SLDASM")));
    velto::ModelData_Model aModel;
    const size_t           anOpened = vi::SLDUtils_Storage::NbOpened();
    ASSERT_TRUE (aReader.Transfer (aModel));
    // Five part files (the plate's twice, once per configuration) and the
    // sub-assembly for its replacements: the gear placed three times is
    // opened once, the missing part not at all.
    EXPECT_EQ (7u, vi::SLDUtils_Storage::NbOpened() - anOpened);
    // Instance names are the stored ones but where the keywords replace
    // them; colours are looked up by that name in the model that places the
    // component. The sub-assembly's own colour applies to its washer; the
    // top's entry for "washer-1" does not reach that deep.
    EXPECT_EQ ("A(K\xC3\xBChler){"
               "I(Bolt A t=10,20,0){P(bolt#1 brep)}"
               "I(nut-1 c=0,0,1,1){P(\xC3\xA9" "crou#2 brep)}"
               "I(gear-1 t=100,0,0){P(gear#3 brep)}I(gear-2 t=200,0,0){P(gear#3 brep)}I(gear-3 t=300,0,0){P(gear#3 brep)}"
               "I(plate-1){P(plate#4 brep)}I(plate-2){P(plate#5 brep)}"
               "I(subasm-1){A(subasm){I(washer-1 c=0,1,0,1){P(washer#6 brep)}I(bolt-2){P(bolt#1 brep)}}}"
               "I(missing-1){P(missing#7)}}",
               SLDTest::SceneDump::Of (aModel));
    // Every part found holds the box: nine placed copies of it.
    const VeltoTest::ShapeMeasures aMeasures = VeltoTest::Measure (velto::ModelData_ShapeConverter::Convert (aModel));
    EXPECT_EQ (9, aMeasures.Solids);
    EXPECT_NEAR (9 * 24000.0, aMeasures.Volume, 1e-6 * 9 * 24000.0);
}

// A component whose part stays empty is lost content: an ERROR that says
// which component, which file was looked for and why (missing, outside the
// folder, no body in it), and the instances left empty, each part once.
TEST (SLDModelG_ProductStructureConverter, ComponentsLeftEmptySayWhy)
{
    VELTO_REQUIRE_DATA (ParaTest::RealFilePath());
    const std::string aFolder  = WriteAssemblyFolder();
    const std::string aMissing = aFolder + "/missing.SLDPRT";
    const std::string aNotFound = "the file of component missing (C:\\Proj\\missing.SLDPRT) was not found in the folder " + aFolder + ": "
                                + aMissing + " was looked for; its part is left empty in the instance missing-1";
    struct Case
    {
        const char* Name;
        std::function<void()> Make;
        std::vector<std::string> Reasons;
    };
    const std::vector<Case> THE_CASES = {
        { "missing", [] {}, { aNotFound } },
        { "outside", [&] {
             SLDTest::WriteFile (VeltoTest::TempDir() + "/elsewhere.SLDPRT", "x");
             std::filesystem::create_symlink (VeltoTest::TempDir() + "/elsewhere.SLDPRT", aMissing);
         },
          { "the file of component missing (C:\\Proj\\missing.SLDPRT) lies outside the folder " + aFolder + ": " + aMissing
            + " was looked for; its part is left empty in the instance missing-1" } },
        { "zeros", [&] { SLDTest::WriteFile (aMissing, std::string (4096, '\0')); },
          { "component missing gives no geometry: " + aMissing
            + " it holds no body stream \"Contents/Config-0-Partition\"; its part is left empty in the instance missing-1" } },
        // A part file cut short is no container: that part alone is lost.
        { "cut", [&] {
             WritePart (aMissing, Kind::Zip);
             const std::string aBytes = SLDTest::ReadFile (aMissing);
             SLDTest::WriteFile (aMissing, aBytes.substr (0, aBytes.size() / 2));
         },
          { "component missing gives no geometry: " + aMissing
            + " cannot be opened (Imported file is not a valid SolidWorks file); its part is left empty in the instance missing-1" } },
        // A part placed three times is one loss naming its three instances.
        { "gear", [&] { std::filesystem::remove (aFolder + "/gear.SLDPRT"); },
          { "the file of component gear (C:\\Proj\\gear.SLDPRT) was not found in the folder " + aFolder + ": " + aFolder
                + "/gear.SLDPRT was looked for; its part is left empty in the instances gear-1, gear-2, gear-3",
            aNotFound } },
    };
    for (const Case& aCase : THE_CASES) {
        std::filesystem::remove (aMissing);
        aCase.Make();
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        velto::SLD_Reader     aReader;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aFolder + "/top.SLDASM")));
        velto::ModelData_Model aModel;
        EXPECT_TRUE (aReader.Transfer (aModel)) << aCase.Name;
        for (const std::string& aReason : aCase.Reasons) {
            EXPECT_EQ (1u, aLog.Count ("SolidWorks reader: " + aReason)) << aCase.Name << "\n" << aLog.All();
        }
        EXPECT_EQ (aCase.Reasons.size(), aLog.Lines().size()) << aCase.Name << "\n" << aLog.All();
    }
    std::filesystem::remove (aMissing);
}

// A sub-assembly file cut short costs its path replacements, told, not the
// assembly: the washer it would redirect is not found and is a loss.
TEST (SLDModelG_ProductStructureConverter, DamagedSubAssemblyCostsItsReplacements)
{
    VELTO_REQUIRE_DATA (ParaTest::RealFilePath());
    const std::string aFolder = WriteAssemblyFolder();
    const std::string aSub    = aFolder + "/subasm.SLDASM";
    const std::string aBytes  = SLDTest::ReadFile (aSub);
    SLDTest::WriteFile (aSub, aBytes.substr (0, aBytes.size() / 2));
    VeltoTest::LogCapture aLog;
    velto::SLD_Reader     aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aFolder + "/top.SLDASM")));
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel)) << aLog.All();
    EXPECT_EQ (1u, aLog.Count ("SolidWorks reader: the file of sub-assembly subasm (C:\\Proj\\subasm.SLDASM) " + aSub
                               + " cannot be opened (")) << aLog.All();
    EXPECT_EQ (1u, aLog.Count ("its path replacements are not read")) << aLog.All();
    EXPECT_EQ (1u, aLog.Count ("SolidWorks reader: the file of component washer (C:\\Proj\\washer.SLDPRT) was not found in the folder "))
        << aLog.All();
    EXPECT_NE (std::string::npos, SLDTest::SceneDump::Of (aModel).find ("I(subasm-1){A(subasm){I(washer-1 c=0,1,0,1){P(washer#6)}"))
        << SLDTest::SceneDump::Of (aModel);
}

//! A converter over a document model whose file was read from theFolder
//! and whose root model's file was saved as theRootPath.
struct PathFixture
{
    std::shared_ptr<vi::SLDBase_Model> Document = std::make_shared<vi::SLDBase_Model>();
    velto::ModelData_Model             Target;

    PathFixture (const std::string& theFolder, const std::string& theRootPath)
    {
        Document->SetDirectory (theFolder);
        if (!theRootPath.empty()) {
            boost::intrusive_ptr<vi::SLDSchema_Model> aRoot = vi::make_intrusive<vi::SLDSchema_Model>();
            aRoot->file                                     = vi::make_intrusive<vi::SLDSchema_File>();
            aRoot->file->path                               = theRootPath;
            Document->Register (1, aRoot);
            Document->SetRootId (1);
        }
    }

    std::string Find (const std::string& theStored, bool theIsAssembly = false)
    {
        vi::SLDModelG_ProductStructureConverter aConverter (Document, Target, velto::SLD_ReaderParameters(), nullptr);
        velto::Base_UTF16String                 aPath = aConverter.GetCurrentPath (theStored, theIsAssembly);
        if (!vi::SLDModelG_ProductStructureConverter::FindExistingFile (aPath, theIsAssembly, aConverter.Folder())) {
            return "not found: " + std::string (aPath.ToUTF8().Data());
        }
        return aPath.ToUTF8().Data();
    }
};

void Touch (const std::string& thePath)
{
    std::filesystem::create_directories (std::filesystem::path (thePath).parent_path());
    SLDTest::WriteFile (thePath, "x");
}

TEST (SLDModelG_ProductStructureConverter, ReferencedFilesAreFoundInsideTheFolder)
{
    const std::string aBase   = VeltoTest::TempDir();
    const std::string aFolder = aBase + "/data";
    std::filesystem::remove_all (aFolder);
    std::filesystem::create_directories (aFolder);
    PathFixture aFixture (aFolder, "C:\\Proj\\top.SLDASM");
    const std::string aStored = "C:\\Proj\\sub\\bolt.SLDPRT";

    // Nothing there: the second candidate, the stored sub-folder, with the
    // last extension variant tried.
    EXPECT_EQ ("not found: " + aFolder + "/sub/bolt.SLDPRT", aFixture.Find (aStored));
    // In the sub-folder, with its extension in lower case.
    Touch (aFolder + "/sub/bolt.sldprt");
    EXPECT_EQ (aFolder + "/sub/bolt.sldprt", aFixture.Find (aStored));
    // In the folder itself: found first.
    Touch (aFolder + "/bolt.SLDPRT");
    EXPECT_EQ (aFolder + "/bolt.SLDPRT", aFixture.Find (aStored));
    // A replacement names the file to open.
    Touch (aFolder + "/bolt_m6.SLDPRT");
    aFixture.Document->PathReplaces()[velto::Base_UTF16String ("bolt.SLDPRT")] = velto::Base_UTF16String ("bolt_m6.SLDPRT");
    EXPECT_EQ (aFolder + "/bolt_m6.SLDPRT", aFixture.Find (aStored));
    // An assembly's variants.
    Touch (aFolder + "/sub/asm.sldasm");
    EXPECT_EQ (aFolder + "/sub/asm.sldasm", aFixture.Find ("C:\\Proj\\sub\\asm.SLDASM", true));

    // Never out of the folder: climbing parts, drives and roots of the
    // stored sub-folders are dropped, links out of the folder are not
    // followed, and a replacement cannot climb.
    Touch (aBase + "/outside.SLDPRT");
    Touch (aFolder + "/etc/outside.SLDPRT");
    EXPECT_EQ (aFolder + "/etc/outside.SLDPRT", aFixture.Find ("C:\\Proj\\..\\..\\etc\\outside.SLDPRT"));
    EXPECT_EQ ("not found: " + aFolder + "/x/outside.SLDPRT", aFixture.Find ("C:\\Proj\\D:\\x\\outside.SLDPRT"));
    EXPECT_EQ ("not found: " + aFolder + "/abs/x/outside.SLDPRT", aFixture.Find ("C:\\Proj\\/abs/x/outside.SLDPRT"));
    std::filesystem::create_symlink (aBase + "/outside.SLDPRT", aFolder + "/link.SLDPRT");
    EXPECT_EQ ("not found: " + aFolder + "/link.SLDPRT", aFixture.Find ("C:\\Proj\\link.SLDPRT"));
    std::filesystem::create_directory_symlink (aBase, aFolder + "/up");
    EXPECT_EQ ("not found: " + aFolder + "/up/outside.SLDPRT", aFixture.Find ("C:\\Proj\\up\\outside.SLDPRT"));
    aFixture.Document->PathReplaces()[velto::Base_UTF16String ("evil.SLDPRT")] = velto::Base_UTF16String ("..");
    EXPECT_EQ (0u, aFixture.Find ("C:\\Proj\\evil.SLDPRT").find ("not found"));

    // Without a root model only the first candidate is looked at.
    PathFixture aNoRoot (aFolder, "");
    EXPECT_EQ ("not found: " + aFolder + "/nut.SLDPRT", aNoRoot.Find ("C:\\Proj\\sub\\nut.SLDPRT"));
    EXPECT_EQ (aFolder + "/bolt.SLDPRT", aNoRoot.Find ("C:\\Proj\\sub\\bolt.SLDPRT"));
}

//! A document model read from a component tree, converted into a model.
std::string Convert (const std::string& theTree, velto::ModelData_Model& theModel)
{
    vi::SLDBase_Helper::InitStatic();
    std::shared_ptr<vi::SLDBase_Model> aDocument = std::make_shared<vi::SLDBase_Model>();
    aDocument->SetDirectory (VeltoTest::TempDir());
    vi::SLDRM_Parser   aParser (aDocument, nullptr);
    std::istringstream aStream (theTree);
    EXPECT_TRUE (aParser.ParseProductStructure (aStream));
    vi::SLDModelG_ProductStructureConverter            aConverter (aDocument, theModel, velto::SLD_ReaderParameters(), nullptr);
    vi::SLDModelG_ProductStructureVisitorWithConverter aVisitor (aConverter);
    aDocument->Entity (aDocument->RootId())->Accept (aVisitor);
    return SLDTest::SceneDump::Of (theModel);
}

TEST (SLDModelG_ProductStructureConverter, Placements)
{
    struct Case
    {
        const char* Name;
        std::string Transform;
        std::string Instance;
        bool        IsWarned;
    };
    const Case THE_CASES[] = {
        { "identity", SLDTest::THE_IDENTITY, "I(r)", false },
        { "translation in metres", "1 0 0 0 0 1 0 0 0 0 1 0 0.01 0.02 0 1", "I(r t=10,20,0)", false },
        { "the last row is not read", "1 0 0 7 0 1 0 7 0 0 1 7 0.5 0 0", "I(r t=500,0,0)", false },
        { "fewer than 15 numbers", "1 0 0 0 0 1 0 0 0 0 1 0 0.01 0.02", "I(r)", true },
        { "none at all", "x", "I(r)", true },
        { "singular", "0 0 0 0 0 0 0 0 0 0 0 0 0.01 0 0 1", "I(r)", true },
        { "not finite", "1 0 0 0 0 1 0 0 0 0 1 0 nan 0 0 1", "I(r)", true },
        { "out of reach", "1 0 0 0 0 1 0 0 0 0 1 0 1e308 0 0 1", "I(r)", true },
        { "a shear", "1 0 0 0 1 1 0 0 0 0 1 0 0 0 0 1", "I(r)", true },
        { "a rotation", "0 1 0 0 -1 0 0 0 0 0 1 0 0 0 0 1", "I(r t=0,0,0)", false },
    };
    for (const Case& aCase : THE_CASES) {
        VeltoTest::LogCapture  aLog;
        velto::ModelData_Model aModel;
        const std::string      aDump = Convert (Tree (File (1, "top.SLDASM") + File (2, "p.SLDPRT"),
                                                     Model (10, "top", 1, Reference (11, "r", 20, 1, aCase.Transform)) + Model (20, "p", 2),
                                                     Configuration (10, "YES")),
                                               aModel);
        EXPECT_EQ ("A(top){" + aCase.Instance + "{P(p#1)}}", aDump) << aCase.Name;
        EXPECT_EQ (aCase.IsWarned ? 1u : 0u, aLog.Count ("placement of component r")) << aCase.Name;
    }
}

TEST (SLDModelG_ProductStructureConverter, StructuresThatCannotBeBuilt)
{
    // A model that places itself, directly and through another; a reference
    // to a model that does not exist.
    VeltoTest::LogCapture  aLog;
    velto::ModelData_Model aModel;
    const std::string      aDump = Convert (
        Tree (File (1, "top.SLDASM"),
                   Model (10, "top", 1, Reference (11, "self", 10, 1) + Reference (12, "a", 20, 2) + Reference (13, "lost", 99, 3))
                       + Model (20, "a", 1, Reference (21, "back", 10, 4) + Reference (22, "p", 30, 5)) + Model (30, "p", 1),
                   Configuration (10, "YES")),
        aModel);
    EXPECT_EQ ("A(top){I(a){A(a){I(p){P(p#1)}}}}", aDump);
    EXPECT_EQ (2u, aLog.Count ("places a model that contains it"));
    EXPECT_EQ (1u, aLog.Count ("component lost places no model"));

    // A chain deeper than the walk takes.
    std::string aModels;
    const int   aDepth = vi::SLDModelG_ProductStructureVisitorWithConverter::MaxDepth + 5;
    for (int i = 0; i < aDepth; ++i) {
        aModels += Model (1000 + 2 * i, "m" + std::to_string (i), 1, Reference (1001 + 2 * i, "r" + std::to_string (i), 1002 + 2 * i, i));
    }
    aModels += Model (1000 + 2 * aDepth, "leaf", 1);
    VeltoTest::LogCapture  aDeepLog;
    velto::ModelData_Model aDeep;
    Convert (Tree (File (1, "top.SLDASM"), aModels, Configuration (1000, "YES")), aDeep);
    EXPECT_EQ (1u, aDeepLog.Count ("lies too deep in the structure"));
}

} // namespace
