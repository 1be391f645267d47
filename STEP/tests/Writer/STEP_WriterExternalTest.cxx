// Products written into files of their own, and the names of those files.

#include <STEPModelWG_ExternalReference.hxx>
#include <STEPTestOcct.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>
#include <STEP_Writer.hxx>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

namespace STEP_WriterExternalTestLocal {

namespace vi = velto::internal;

// Writes small assemblies with parts kept in files of their own, then checks which files appear
// and whether OCCT can rebuild everything from the main file. FilesIn turns a folder into a set of
// names, so a stray file fails a comparison just as a lost one does. XcafVolume follows the
// references from the main file and sums the volume, which exposes a part that was written but
// cannot be reached. The folders are emptied before writing, because the sets must match exactly.
// The last test needs no files: it feeds random names straight to PlainFileName.
std::set<std::string> FilesIn (const std::string& theFolder)
{
    std::set<std::string> aNames;
    for (const auto& anEntry : std::filesystem::directory_iterator (theFolder)) {
        aNames.insert (anEntry.path().filename().string());
    }
    return aNames;
}

velto::ModelData_Part Part (const TopoDS_Shape& theShape, const char* theName)
{
    return velto::ModelData_Part (velto::ModelData_BRepRepresentation (theShape), velto::Base_UTF16String (theName));
}

//! The total volume of what OCCT's XCAF reader makes of the main file, with
//! the files it refers to.
double XcafVolume (const std::string& thePath, int& theFails)
{
    // The fail count comes from a separate read of the same file, so it is set even when the XCAF
    // read below does not succeed.
    theFails = STEPTest::OcctRead (thePath).Fails;
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    double aVolume = 0.;
    // A failed read or transfer leaves the volume at 0, so the caller's volume check fails, and
    // the document is still closed.
    if (aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.Transfer (aDoc)) {
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
        // Free shapes are those no assembly uses. The shape of an assembly holds all its placed
        // components, so a part used twice adds its volume twice.
        for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (XCAFDoc_ShapeTool::GetShape (anIt.Value()), aProps);
            // VolumeProperties assumes a density of 1, so the mass is the volume.
            aVolume += aProps.Mass();
        }
    }
    anApp->Close (aDoc);
    return aVolume;
}

TEST (STEP_WriterExternalTest, FilesPerPartAndPerAssembly)
{
    const velto::ModelData_Part aBolt = Part (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), "bolt");
    const velto::ModelData_Part aPin  = Part (BRepPrimAPI_MakeBox (2., 2., 2.).Shape(), "pin");
    velto::ModelData_Assembly   aSub (velto::Base_UTF16String ("sub"));
    // The pin is reached only through the sub-assembly, so mode 1 also shows that nested parts get
    // files while the sub-assembly itself does not.
    aSub.AddInstance (aPin, velto::Base_UTF16String ("p1"));
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (10., 0., 0.));
    velto::ModelData_Assembly aTop (velto::Base_UTF16String ("top"));
    aTop.AddInstance (aBolt, velto::Base_UTF16String ("b1"));
    // This is the same bolt again, only moved. Both instances must share a single bolt.stp.
    aTop.AddInstance (aBolt, velto::ModelData_Transformation (aMove), velto::Base_UTF16String ("b2"));
    aTop.AddInstance (aSub, velto::Base_UTF16String ("s1"));
    velto::ModelData_Model aModel;
    aModel.AddRoot (aTop);

    // Mode 0 keeps everything in the main file, mode 1 moves the parts out, and mode 2 the
    // sub-assembly as well. The root assembly stays in main.stp each time, so no top.stp is
    // expected.
    const std::pair<int, std::set<std::string>> aCases[] = {
        { 0, { "main.stp" } },
        { 1, { "main.stp", "bolt.stp", "pin.stp" } },
        { 2, { "main.stp", "bolt.stp", "pin.stp", "sub.stp" } },
    };
    for (const auto& aCase : aCases) {
        const std::string aFolder = VeltoTest::TempDir() + "/mode" + std::to_string (aCase.first);
        std::filesystem::remove_all (aFolder);
        std::filesystem::create_directories (aFolder);
        velto::STEP_Writer aWriter;
        aWriter.Parameters().ExternalReferencesMode() = aCase.first;
        ASSERT_TRUE (aWriter.Transfer (aModel));
        ASSERT_TRUE (aWriter.WriteFile (velto::Base_UTF16String ((aFolder + "/main.stp").c_str())));
        EXPECT_EQ (FilesIn (aFolder), aCase.second) << aCase.first;
        int aFails = 0;
        // Two bolts of 1 x 2 x 3 and one pin of 2 x 2 x 2 make 20. A reference that OCCT cannot
        // follow would lower the sum.
        EXPECT_NEAR (XcafVolume (aFolder + "/main.stp", aFails), 6. + 6. + 8., 1e-9) << aCase.first;
        EXPECT_EQ (aFails, 0) << aCase.first;
    }
}

TEST (STEP_WriterExternalTest, FileNamesStayInTheFolderAndApart)
{
    // Names from the model never make a path, and no two files share a name.
    velto::ModelData_Assembly aTop (velto::Base_UTF16String ("top"));
    // The order matters: the first "bolt" gets the plain name, the second takes bolt_2, and the
    // part really called "bolt_2" then has to move on to bolt_2_2.
    for (const char* aName : { "../x", "a/b", "a\\b", "..", ".", "", "bolt", "bolt", "bolt_2", "main" }) {
        aTop.AddInstance (Part (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), aName), velto::Base_UTF16String ("i"));
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (aTop);
    const std::string aParent = VeltoTest::TempDir();
    // The extra folder level makes an escape visible: a file written through "../x" would land in
    // the parent, whose content is checked at the end.
    const std::string aFolder = aParent + "/out";
    std::filesystem::remove_all (aFolder);
    std::filesystem::create_directories (aFolder);
    velto::STEP_Writer aWriter;
    aWriter.Parameters().ExternalReferencesMode() = 1;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    // A part's file may not take the main file's place.
    EXPECT_FALSE (aWriter.WriteFile (velto::Base_UTF16String ((aFolder + "/main.stp").c_str())));
    // The refusal must come without leaving any part file behind, not just without the main file.
    EXPECT_TRUE (FilesIn (aFolder).empty());
    // The same transfer is written again under another main name, so the refused write must not
    // have spoiled it.
    ASSERT_TRUE (aWriter.WriteFile (velto::Base_UTF16String ((aFolder + "/top.stp").c_str())));
    // Separators and a leading dot become underscores: "../x" gives "_._x" and ".." gives "_.".
    // Both "a/b" and "a\b" give "a_b", so the later one gets a number.
    const std::set<std::string> anExpected = { "top.stp", "_._x.stp", "a_b.stp", "a_b_2.stp", "_..stp", "_.stp",
                                               "unnamed_part.stp", "bolt.stp", "bolt_2.stp", "bolt_2_2.stp", "main.stp" };
    EXPECT_EQ (FilesIn (aFolder), anExpected);
    EXPECT_EQ (FilesIn (aParent), std::set<std::string> { "out" });
}

TEST (STEP_WriterExternalTest, AnyNameGivesAPlainFileName)
{
    // The fixed seed repeats the same names on each run, so a failure can be reproduced.
    std::mt19937                            aRandom (20261217);
    // Lengths run from the empty name to well above the limit of 255, so both filling in and
    // cutting are exercised.
    std::uniform_int_distribution<int>      aLength (0, 400);
    // Separators, the dot, control characters, unpaired surrogates, and characters of one, two and
    // three UTF-8 bytes.
    const unsigned short                    aSpecial[] = { '/', '\\', '.', 0, 1, 0x7F, 0xD800, 0xDC00, 'a', 0x44F, 0x4E2D };
    std::uniform_int_distribution<int>      aPick (0, 14);
    std::uniform_int_distribution<unsigned> aAny (0, 0xFFFF);
    for (int aRun = 0; aRun < 2000; ++aRun) {
        velto::Base_UTF16String::StringType aUnits;
        const int aSize = aLength (aRandom);
        for (int i = 0; i < aSize; ++i) {
            const int aChoice = aPick (aRandom);
            // Choices 0 to 10 index the table and 11 to 14 take any 16-bit unit. The 11 must equal
            // the table's length, and the upper bound of aPick must stay above it for random units
            // to occur.
            aUnits.push_back (aChoice < 11 ? aSpecial[aChoice] : static_cast<unsigned short> (aAny (aRandom)));
        }
        const velto::Base_UTF16String aName = vi::STEPModelWG_ExternalReference::PlainFileName (velto::Base_UTF16String (aUnits), true, 255);
        const std::string aText (aName.ToUTF8().Data());
        ASSERT_FALSE (aText.empty());
        // The limit counts UTF-8 bytes, not UTF-16 units: 255 units of 0x4E2D alone would take 765
        // bytes.
        ASSERT_LE (aText.size(), 255u);
        ASSERT_NE (aText[0], '.');
        for (const char aByte : aText) {
            // Where char is signed, the bytes of multi-byte characters are negative and would fail
            // the comparison with 0x20 without the cast.
            ASSERT_TRUE (aByte != '/' && aByte != '\\' && (static_cast<unsigned char> (aByte) >= 0x20) && aByte != 0x7F) << aText;
        }
    }
}

} // namespace STEP_WriterExternalTestLocal
