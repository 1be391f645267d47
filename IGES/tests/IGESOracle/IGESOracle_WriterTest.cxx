// The kernel's IGES reader on the files the kit writes: it reads them
// without more failures than the originals, to the same entities and
// fields as the kit's reader, and transfers them to the same shapes.

#include <IGESTest_Occt.hxx>
#include <IGESTest_Samples.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_WorkSession.hxx>

namespace {

//! The failures of the kernel's check of the model it read.
size_t KernelFailures (IGESControl_Reader& theReader, std::string& theText)
{
    const Interface_CheckIterator aChecks = theReader.WS()->ModelCheckList();
    size_t aCount = 0;
    for (aChecks.Start(); aChecks.More(); aChecks.Next()) {
        // A check that holds only warnings is passed over. The count goes by check, not by
        // message: an entity with three fail messages adds 1 to the result and three lines to
        // theText.
        if (aChecks.Value()->HasFailed()) {
            ++aCount;
            // Fail messages are numbered from 1 to NbFails() inclusive.
            for (int i = 1; i <= aChecks.Value()->NbFails(); ++i) {
                theText += "#" + std::to_string (aChecks.Number()) + ": " + aChecks.Value()->CFail (i) + "\n";
            }
        }
    }
    return aCount;
}

//! What the kernel's transfer of a file gives.
struct Shapes
{
    // -1 when the file could not be read or transferred, so 0 stays a valid result for a file
    // without faces.
    int    Faces = 0;
    int    Edges = 0;
    int    Solids = 0;
    double Area = 0.0;
    double Volume = 0.0;
};

// Reads the file into a new XCAF document, gathers its free shapes into one compound and measures
// that. Original and written file both go through here, so a difference between two results comes
// from the files and not from the way of measuring.
Shapes Transfer (const std::string& thePath)
{
    IGESTest::SilenceKernel();
    Handle(TDocStd_Document) aDocument;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDocument);
    IGESCAFControl_Reader aReader;
    Shapes aShapes;
    // The transfer is tried only after a successful read; either failure gives the -1 mark, with
    // the other fields left at zero.
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer (aDocument)) {
        aShapes.Faces = -1;
        return aShapes;
    }
    Handle(XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDocument->Main());
    TDF_LabelSequence aLabels;
    // Free shapes are those no other shape of the document refers to. Taking all shapes instead
    // would add the components of an assembly a second time.
    aTool->GetFreeShapes (aLabels);
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (int i = 1; i <= aLabels.Length(); ++i) {
        aBuilder.Add (aCompound, XCAFDoc_ShapeTool::GetShape (aLabels.Value (i)));
    }
    // The map holds a shape once whatever its orientation, so an edge shared by two faces counts
    // once: a box of connected faces gives 12 edges, not 24.
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (aCompound, TopAbs_FACE, aMap);
    aShapes.Faces = aMap.Extent();
    // MapShapes adds to what the map already holds; without this the edge count would include the
    // faces.
    aMap.Clear();
    TopExp::MapShapes (aCompound, TopAbs_EDGE, aMap);
    aShapes.Edges = aMap.Extent();
    aMap.Clear();
    TopExp::MapShapes (aCompound, TopAbs_SOLID, aMap);
    aShapes.Solids = aMap.Extent();
    GProp_GProps anArea;
    // Unlike the counts above, the area takes a shared face as often as it occurs.
    BRepGProp::SurfaceProperties (aCompound, anArea);
    aShapes.Area = anArea.Mass();
    GProp_GProps aVolume;
    // By default open shells contribute too, so the volume can be nonzero, and of either sign,
    // where Solids is 0.
    BRepGProp::VolumeProperties (aCompound, aVolume);
    aShapes.Volume = aVolume.Mass();
    XCAFApp_Application::GetApplication()->Close (aDocument);
    return aShapes;
}

bool Near (double theLeft, double theRight, double theTolerance)
{
    // The tolerance is relative to the larger magnitude: at 1e-9, 100 and 100.00000005 are near,
    // as 5e-8 is below 1e-7. The floor of 1e-12 keeps the bound above zero when both values are
    // tiny.
    return std::fabs (theLeft - theRight) <= theTolerance * std::max ({ 1e-12, std::fabs (theLeft), std::fabs (theRight) });
}

//! Writes theModel into a file of the test's folder and returns its path.
std::string WriteFile (const IGESTest::ModelPtr& theModel, const std::string& theName)
{
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    IGESTest::WriteBytes (aPath, IGESTest::FormatText (theModel, true, nullptr, theName.c_str()));
    return aPath;
}

//! The kernel's reading of the kit's file against the kit's reading;
//! theIsCompared asks for the same entities and fields.
void CompareWithKernel (const std::string& thePath, size_t theAllowedFailures, bool theIsCompared)
{
    // Declared here because KernelFailures needs the reader's work session after the model is
    // read.
    IGESControl_Reader aReader;
    Handle(IGESData_IGESModel) aKernelModel = IGESTest::ReadWithKernel (thePath, aReader);
    // A failed ASSERT leaves only this function; the calling test goes on with its own checks.
    ASSERT_FALSE (aKernelModel.IsNull());
    std::string aFailures;
    EXPECT_LE (KernelFailures (aReader, aFailures), theAllowedFailures) << aFailures;
    bool isOk = false;
    IGESTest::ModelPtr aModel = IGESTest::ParseFile (thePath, false, &isOk);
    ASSERT_TRUE (isOk);
    // The total is checked even when theIsCompared is false.
    EXPECT_EQ (static_cast<size_t> (aKernelModel->NbEntities()), aModel->Size());
    if (!theIsCompared) {
        return;
    }
    EXPECT_EQ (IGESTest::CountByKind (*aModel), IGESTest::CountByKind (aKernelModel));
    std::set<int> anUnknown;
    const std::map<uint64_t, IGESTest::Tokens> aKernelDump = IGESTest::DumpKernelModel (aKernelModel, &anUnknown);
    std::map<uint64_t, IGESTest::Tokens> aDump = IGESTest::DumpModel (*aModel);
    for (std::map<uint64_t, IGESTest::Tokens>::iterator anEntry = aDump.begin(); anEntry != aDump.end();) {
        // Only the classes that the kernel dump knows are compared.
        const bool isKnown = anEntry->first == 0 || anUnknown.count (static_cast<int> (anEntry->second[0].IntValue)) == 0;
        // The loop header has no increment: the iterator moves on here, and erase returns the
        // entry after the removed one. Entry 0 stays without a lookup of its first token.
        anEntry = isKnown ? std::next (anEntry) : aDump.erase (anEntry);
    }
    // The kernel's dump is filtered by the same set as the kit's, so that no entity remains on one
    // side only.
    std::map<uint64_t, IGESTest::Tokens> aKnownKernel = aKernelDump;
    for (std::map<uint64_t, IGESTest::Tokens>::iterator anEntry = aKnownKernel.begin(); anEntry != aKnownKernel.end();) {
        const bool isKnown = anEntry->first == 0 || anUnknown.count (static_cast<int> (anEntry->second[0].IntValue)) == 0;
        anEntry = isKnown ? std::next (anEntry) : aKnownKernel.erase (anEntry);
    }
    std::string aWhy;
    EXPECT_TRUE (IGESTest::SameDumps (aDump, aKnownKernel, 1e-15, &aWhy)) << aWhy;
}

class IGESOracle_WriterTest : public ::testing::TestWithParam<IGESTest::DataFile>
{
};

TEST_P (IGESOracle_WriterTest, KernelReadsWrittenFiles)
{
    const std::string anOriginal = IGESTest::DataPath (GetParam().Name);
    VELTO_REQUIRE_DATA (anOriginal);
    IGESControl_Reader anOriginalReader;
    ASSERT_FALSE (IGESTest::ReadWithKernel (anOriginal, anOriginalReader).IsNull());
    std::string aFailures;
    // The original's own failures are the allowance for the written file: if the original has 2,
    // the written one may have up to 2.
    const size_t anOriginalFailures = KernelFailures (anOriginalReader, aFailures);

    IGESTest::ModelPtr aModel = IGESTest::Renumber (*IGESTest::ParseFile (anOriginal));
    const std::string aPath = WriteFile (aModel, "written.igs");
    CompareWithKernel (aPath, anOriginalFailures, true);

    const Shapes anExpected = Transfer (anOriginal);
    const Shapes aShapes = Transfer (aPath);
    // Without this, two failed transfers would agree, -1 against -1.
    ASSERT_GE (anExpected.Faces, 0);
    EXPECT_EQ (aShapes.Faces, anExpected.Faces);
    EXPECT_EQ (aShapes.Edges, anExpected.Edges);
    EXPECT_EQ (aShapes.Solids, anExpected.Solids);
    EXPECT_TRUE (Near (aShapes.Area, anExpected.Area, 1e-9)) << aShapes.Area << " against " << anExpected.Area;
    // Without solids the signed volume of open shells is a sum that nearly
    // cancels: it is compared on the scale of the area.
    const double aScale = anExpected.Solids > 0 ? std::max (std::fabs (aShapes.Volume), std::fabs (anExpected.Volume))
                                               : std::max (std::fabs (anExpected.Volume), std::pow (anExpected.Area, 1.5));
    // With no solids, an area of 100 gives a scale of at least 100^1.5 = 1000, a volume-like
    // quantity, so the volumes may differ by 1e-6 even when both are near zero.
    EXPECT_LE (std::fabs (aShapes.Volume - anExpected.Volume), 1e-9 * aScale)
        << aShapes.Volume << " against " << anExpected.Volume << ", area " << anExpected.Area;
    std::printf ("%s: %d faces, %d edges, %d solids, area %.12g, volume %.12g (written: %.12g, %.12g)\n", GetParam().Name,
                 anExpected.Faces, anExpected.Edges, anExpected.Solids, anExpected.Area, anExpected.Volume, aShapes.Area,
                 aShapes.Volume);
}

INSTANTIATE_TEST_SUITE_P (Files, IGESOracle_WriterTest, ::testing::ValuesIn (IGESTest::DataFiles()), IGESTest::DataFileName);

// There is no original to take an allowance from here, so a single failed check fails the test.
TEST (IGESOracle_WriterSamples, KernelReadsEveryKeyWithoutFailure)
{
    IGESTest::ModelPtr aModel = IGESTest::Renumber (*IGESTest::ParseText (IGESTest::SampleFile()));
    const std::string aPath = WriteFile (aModel, "samples.igs");
    // The kernel reads lines of forms 1 and 2 as form 0: no field comparison.
    CompareWithKernel (aPath, 0, false);
}

} // namespace
