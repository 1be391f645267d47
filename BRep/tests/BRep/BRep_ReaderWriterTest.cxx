/*
 * Runs the B-rep reader and writer against the kernel's own BRepTools, which serves as the
 * reference in both directions. Files or freshly built shapes go through a reader or writer and a
 * model, and the results are compared mainly by measures, faces and meshes rather than by text.
 * Further tests cover what has to fail: damaged input, an empty model, cancelled work. The helpers
 * turn files, models and readers into kernel shapes; the tests share no objects, and those that
 * write files do so under VeltoTest::TempDir().
 */
#include <BRepTest.hxx>
#include <BRep_Reader.hxx>
#include <BRep_Reader_Private.hxx>
#include <BRep_Writer.hxx>
#include <Velto/tests/ModelAlgo/ModelAlgoTestTools.hxx>
#include <Velto/tests/common/VeltoTest.hxx>
#include <Velto/tests/common/VeltoTestShapes.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace BRep_ReaderWriterTest {

using velto::Base_ProgressStatus;
using velto::Base_UTF16String;
using velto::BRep_Reader;
using velto::BRep_Writer;
using velto::ModelData_Model;

// The newlines on both sides make a search match the whole line only. The damaged-stream test also
// appends this text to a type line to get a header with nothing after it.
const char THE_V1_HEADER[] = "\nCASCADE Topology V1, (c) Matra-Datavision\n";

// Directory iteration has no fixed order, so the paths are sorted to keep runs and their messages
// repeatable. Each entry of the folder is taken, whatever its extension.
std::vector<std::string> BRepFiles()
{
    std::vector<std::string> aFiles;
    for (const auto& anEntry : std::filesystem::directory_iterator (VeltoTest::DataPath ("brep"))) {
        aFiles.push_back (anEntry.path().string());
    }
    std::sort (aFiles.begin(), aFiles.end());
    return aFiles;
}

TopoDS_Shape KernelRead (const std::string& thePath)
{
    TopoDS_Shape aShape;
    BRepTools::Read (aShape, thePath.c_str(), BRep_Builder());
    return aShape;
}

TopoDS_Shape ModelShape (const ModelData_Model& theModel)
{
    return velto::internal::ModelAlgo_SceneGraphConverter::ConvertToShape (theModel, false);
}

// Binary mode keeps the bytes as they stand, so sizes and cut positions hold on each platform. A
// missing or empty file gives an empty string.
std::string FileText (const std::string& thePath)
{
    std::ifstream     aFile (thePath, std::ios::binary);
    std::stringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

// Goes past the model to the shape held by the reader itself. The cast is unchecked and relies on
// a BRep_Reader_Private standing behind the reader; the reference must not outlive the reader.
const TopoDS_Shape& ReaderShape (const BRep_Reader& theReader)
{
    return static_cast<const velto::internal::BRep_Reader_Private&> (*theReader.Private()).Shape();
}

//! Cancels its status at the first progress it hears of.
class Canceller : public Base_ProgressStatus::Observer
{
public:
    void ChangedValue (const Base_ProgressStatus& theStatus) override { theStatus.Cancel(); }
    void Completed (const Base_ProgressStatus&) override {}
};

TEST (BRep_ReaderWriterTest, ReadsLikeTheKernel)
{
    for (const std::string& aPath : BRepFiles()) {
        BRep_Reader aReader;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str()))) << aPath;
        ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel)) << aPath;
        const TopoDS_Shape aOurs   = ModelShape (aModel);
        const TopoDS_Shape aTheirs = KernelRead (aPath);
        ASSERT_FALSE (aOurs.IsNull()) << aPath;
        const BRepTest::Measures aOurMeasures   = BRepTest::Measure (aOurs);
        const BRepTest::Measures aTheirMeasures = BRepTest::Measure (aTheirs);
        // A compound holding one solid becomes a part: compounds are not compared.
        BRepTest::ExpectSame (aOurMeasures, aTheirMeasures, aPath, false);
        // Validity has to agree, not to be true: a sample that the checker refuses on both sides
        // passes.
        EXPECT_EQ (aOurMeasures.myIsValid, aTheirMeasures.myIsValid) << aPath;
        // The kernel's reader keeps the meshes stored in a file; ours is expected to leave none on
        // a face that has a surface.
        EXPECT_EQ (BRepTest::MeshedFacesWithSurface (aOurs), 0) << aPath;
    }
}

// The kernel provides the shapes and reads the written files back, so our reader takes no part and
// cannot hide a fault of the writer.
TEST (BRep_ReaderWriterTest, WrittenFilesReadBackWithTheKernel)
{
    std::vector<std::pair<std::string, TopoDS_Shape> > aShapes;
    for (const std::string& aPath : BRepFiles()) {
        aShapes.emplace_back (aPath, KernelRead (aPath));
    }
    for (const char* aName : { "step/screw.step", "step/as1-oc-214-mat.stp" }) {
        STEPControl_Reader aStep;
        ASSERT_EQ (aStep.ReadFile (VeltoTest::DataPath (aName).c_str()), IFSelect_RetDone) << aName;
        aStep.TransferRoots();
        // OneShape gathers the results of TransferRoots, so the transfer has to come first;
        // several results come as one compound.
        aShapes.emplace_back (aName, aStep.OneShape());
    }
    const std::string aFolder = VeltoTest::TempDir();
    for (const auto& aSource : aShapes) {
        ModelData_Model aModel;
        velto::ModelData_ShapeConverter::Add (aSource.second, aModel, false);
        BRep_Writer aWriter;
        ASSERT_TRUE (aWriter.Transfer (aModel)) << aSource.first;
        const std::string aPath = aFolder + "/written.brep";
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str()))) << aSource.first;
        const std::string aText = FileText (aPath);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for a prefix.
        EXPECT_EQ (aText.rfind ("DBRep_DrawableShape\n", 0), 0u) << aSource.first;
        EXPECT_NE (aText.find (THE_V1_HEADER), std::string::npos) << aSource.first;
        BRepTest::ExpectSame (BRepTest::Measure (KernelRead (aPath), false), BRepTest::Measure (aSource.second, false),
                              aSource.first, false);
    }
}

// A round trip through our own writer and reader, with no file between. The box should come back
// with volume 6, area 22, 6 faces, 12 edges and 8 vertices; compounds are compared as well, since
// the default of ExpectSame is kept.
TEST (BRep_ReaderWriterTest, OwnFilesReadBack)
{
    ModelData_Model aModel;
    velto::ModelData_ShapeConverter::Add (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), aModel, false);
    BRep_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    std::stringstream aStream;
    ASSERT_TRUE (aWriter.WriteFile (aStream));
    BRep_Reader aReader;
    // No rewind is needed: a string stream keeps separate read and write positions, and nothing
    // has been read yet.
    ASSERT_TRUE (aReader.ReadFile (aStream));
    BRepTest::ExpectSame (BRepTest::Measure (ReaderShape (aReader)), BRepTest::Measure (ModelShape (aModel)), "box");
}

// A transfer adds to the model and leaves the reader's shape in place, so one read can feed
// several transfers.
TEST (BRep_ReaderWriterTest, TransferTwiceAddsTwoRoots)
{
    BRep_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (VeltoTest::DataPath ("brep/wedge_ok.brep").c_str())));
    ModelData_Model aModel;
    EXPECT_TRUE (aReader.Transfer (aModel));
    EXPECT_TRUE (aReader.Transfer (aModel));
    EXPECT_EQ (aModel.NumberOfRoots(), 2u);
    EXPECT_FALSE (ReaderShape (aReader).IsNull());
}

//! The faces of each root of the model, placed.
std::vector<TopTools_IndexedMapOfShape> RootFaces (const ModelData_Model& theModel)
{
    std::vector<TopTools_IndexedMapOfShape> aResult;
    Base_ProgressStatus                     aStatus;
    for (ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        aResult.emplace_back();
        TopExp::MapShapes (velto::internal::ModelAlgo_SceneGraphConverter::ConvertToShape (
                               anIt.Next(), velto::internal::ModelData_SceneGraphElementAnyFilter(), aStatus, false),
                           TopAbs_FACE, aResult.back());
    }
    return aResult;
}

// Counts the pairs that share one underlying face. IsPartner ignores location and orientation, so
// placed copies still count. With five separate faces on each side, full sharing gives 5 of the 25
// pairs and no sharing gives 0. Kernel maps count from 1.
int Partners (const TopTools_IndexedMapOfShape& theLeft, const TopTools_IndexedMapOfShape& theRight)
{
    int aCount = 0;
    for (int i = 1; i <= theLeft.Extent(); ++i) {
        for (int j = 1; j <= theRight.Extent(); ++j) {
            aCount += theLeft (i).IsPartner (theRight (j)) ? 1 : 0;
        }
    }
    return aCount;
}

// Two transfers from one reader give three holders of the faces: the reader and two roots. With
// sharing broken, no two of them may have a face in common; otherwise each face has its partner in
// the other two.
TEST (BRep_ReaderWriterTest, BreakingTopologySharing)
{
    for (bool isBroken : { true, false }) {
        BRep_Reader aReader;
        aReader.Parameters().BreakTopologySharing() = isBroken;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (VeltoTest::DataPath ("brep/wedge_ok.brep").c_str())));
        ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        ASSERT_TRUE (aReader.Transfer (aModel));
        TopTools_IndexedMapOfShape aRead;
        TopExp::MapShapes (ReaderShape (aReader), TopAbs_FACE, aRead);
        const std::vector<TopTools_IndexedMapOfShape> aRoots = RootFaces (aModel);
        ASSERT_EQ (aRoots.size(), 2u);
        // Equal face counts come first, so that a partner count of 0 cannot stem from faces that
        // got lost.
        ASSERT_EQ (aRoots[0].Extent(), aRead.Extent());
        const int anExpected = isBroken ? 0 : aRead.Extent();
        EXPECT_EQ (Partners (aRoots[0], aRead), anExpected) << isBroken;
        EXPECT_EQ (Partners (aRoots[1], aRead), anExpected) << isBroken;
        EXPECT_EQ (Partners (aRoots[0], aRoots[1]), anExpected) << isBroken;
    }
}

// Counts the B-rep representations a part hands to it. The using declaration keeps the base's
// other overloads visible, which the override would otherwise hide.
struct RepresentationCounter : public velto::ModelData_Part::VoidRepresentationVisitor
{
    using velto::ModelData_Part::VoidRepresentationVisitor::operator();
    void operator() (const velto::ModelData_BRepRepresentation&) override { ++myBRep; }
    int myBRep = 0;
};

TEST (BRep_ReaderWriterTest, PolygonsBecomeFaces)
{
    // The extra parentheses make sure this defines a variable; with a single pair it could be
    // parsed as a function declaration.
    velto::ModelData_PolyRepresentation aPoly ((velto::ModelData_BaseObject::initialized()));
    aPoly.Add (ModelAlgoTestTools::Triangle (0.));
    aPoly.Add (ModelAlgoTestTools::Triangle (5.));
    velto::ModelData_Part aPart (aPoly, Base_UTF16String ("mesh"));
    ModelData_Model aModel;
    aModel.AddRoot (aPart);
    BRep_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    std::stringstream aStream;
    ASSERT_TRUE (aWriter.WriteFile (aStream));
    TopoDS_Shape aShape;
    BRepTools::Read (aShape, aStream, BRep_Builder());
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
    EXPECT_EQ (aFaces.Extent(), 2);
    // The faces are the writer's own: the part keeps its polygons only.
    RepresentationCounter aCounter;
    aPart.Accept (aCounter);
    EXPECT_EQ (aCounter.myBRep, 0);
}

// After a failed Transfer the writer has no shape, and both ways of writing have to refuse without
// leaving a byte or a file.
TEST (BRep_ReaderWriterTest, AnEmptyModelWritesNothing)
{
    ModelData_Model aModel;
    BRep_Writer     aWriter;
    EXPECT_FALSE (aWriter.Transfer (aModel));
    std::stringstream aStream;
    EXPECT_FALSE (aWriter.WriteFile (aStream));
    EXPECT_TRUE (aStream.str().empty());
    const std::string aPath = VeltoTest::TempDir() + "/empty.brep";
    // A file left by an earlier run would spoil the check below; remove does not throw when there
    // is none.
    std::filesystem::remove (aPath);
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    EXPECT_FALSE (std::filesystem::exists (aPath));
}

// Seven faces with a mesh go in, the six of the box and one without a surface; only the last may
// come out with its mesh.
TEST (BRep_ReaderWriterTest, OnlyFacesWithoutSurfaceKeepTheirMesh)
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    // The mesher stores the triangles in the underlying faces, so they reach aBox although it is
    // declared const.
    BRepMesh_IncrementalMesh (aBox, 0.1);
    aBuilder.Add (aCompound, aBox);
    aBuilder.Add (aCompound, VeltoTest::MeshOnlyFace());
    std::stringstream aStream;
    // The first flag writes the triangles. Without it the box would arrive unmeshed, and the check
    // for no meshes would pass whatever the reader does.
    BRepTools::Write (aCompound, aStream, Standard_True, Standard_False, TopTools_FormatVersion_VERSION_1);

    BRep_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (aStream));
    EXPECT_EQ (BRepTest::MeshedFacesWithSurface (ReaderShape (aReader)), 0);
    int aMeshedWithout = 0;
    for (TopExp_Explorer anIt (ReaderShape (aReader), TopAbs_FACE); anIt.More(); anIt.Next()) {
        TopLoc_Location aLocation;
        aMeshedWithout += !BRep_Tool::IsGeometric (TopoDS::Face (anIt.Current()))
                       && !BRep_Tool::Triangulation (TopoDS::Face (anIt.Current()), aLocation).IsNull();
    }
    EXPECT_EQ (aMeshedWithout, 1);
}

//! A 40 x 40 square on the plane z = 0 with a 20 x 0.001 hole whose loop
//! turns the way the outer one does, as a file may hold it: the kernel's
//! mesher takes the sliver for the face (area 0.02 in place of 1,599.98).
TopoDS_Face SliverHoleFace()
{
    const auto aLoop = [] (std::initializer_list<gp_Pnt> thePoints) {
        BRepBuilderAPI_MakePolygon aPolygon;
        for (const gp_Pnt& aPoint : thePoints) {
            aPolygon.Add (aPoint);
        }
        aPolygon.Close();
        return aPolygon.Wire();
    };
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace (
      gp_Pln(), aLoop ({ gp_Pnt (0., 0., 0.), gp_Pnt (40., 0., 0.), gp_Pnt (40., 40., 0.), gp_Pnt (0., 40., 0.) }));
    // The builder stores the wire as it is, neither checking nor turning it. Both loops run
    // counter-clockwise seen from +z, whereas a proper hole would run clockwise.
    BRep_Builder().Add (aFace, aLoop ({ gp_Pnt (10., 20., 0.), gp_Pnt (30., 20., 0.), gp_Pnt (30., 20.001, 0.), gp_Pnt (10., 20.001, 0.) }));
    return aFace;
}

// The explorer visits a face once for each place it stands in, so a face placed twice counts
// twice: 2 x 1,599.98 = 3,199.96. Faces without a surface are left out, so the mixed shell gives
// the area of its healed face alone.
double FacesArea (const TopoDS_Shape& theShape)
{
    double anArea = 0.;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        if (BRep_Tool::IsGeometric (TopoDS::Face (aFaces.Current()))) {
            GProp_GProps aProps;
            BRepGProp::SurfaceProperties (aFaces.Current(), aProps);
            anArea += aProps.Mass();
        }
    }
    return anArea;
}

// A face whose loops the kernel's checker refuses is healed as it is read,
// wherever it stands: alone; in a shell beside a face without a surface
// (healing cannot take that one: the faulty face is healed alone and the
// mesh face kept with its mesh); placed twice in one compound (healed
// once, the two places still sharing it). Valid shapes are kept as read
// (ReadsLikeTheKernel).
TEST (BRep_ReaderWriterTest, FacesWithFaultyLoopsAreHealed)
{
    const double   anArea = 1600. - 0.02;
    BRep_Builder   aBuilder;
    TopoDS_Shell   aMixed;
    aBuilder.MakeShell (aMixed);
    aBuilder.Add (aMixed, SliverHoleFace());
    aBuilder.Add (aMixed, VeltoTest::MeshOnlyFace());
    TopoDS_Compound aPlaced;
    aBuilder.MakeCompound (aPlaced);
    const TopoDS_Face aShared = SliverHoleFace();
    gp_Trsf           aShift;
    aShift.SetTranslation (gp_Vec (0., 0., 100.));
    aBuilder.Add (aPlaced, aShared);
    // Moved copies the handle with another location, not the face beneath, so both places refer to
    // one stored face.
    aBuilder.Add (aPlaced, aShared.Moved (TopLoc_Location (aShift)));
    const struct
    {
        const char*  myName;
        TopoDS_Shape myShape;
        double       myArea;
        int          myMeshFaces;
    } THE_CASES[] = {
        { "alone", SliverHoleFace(), anArea, 0 },
        { "beside a mesh face", aMixed, anArea, 1 },
        { "placed twice", aPlaced, 2. * anArea, 0 },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        std::stringstream aStream;
        // The triangles are switched off, yet the kernel still writes those of a face without a
        // surface; the mixed case relies on that.
        BRepTools::Write (aCase.myShape, aStream, Standard_False, Standard_False, TopTools_FormatVersion_VERSION_1);
        BRep_Reader aReader;
        ASSERT_TRUE (aReader.ReadFile (aStream));
        const TopoDS_Shape& aRead = ReaderShape (aReader);
        // The margin lies far below the hole's 0.02, so a face that lost its hole (area 1,600)
        // fails.
        EXPECT_NEAR (FacesArea (aRead), aCase.myArea, 1e-6);
        int aMeshFaces = 0;
        for (TopExp_Explorer aFaces (aRead, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            TopLoc_Location aLocation;
            const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
            if (BRep_Tool::IsGeometric (aFace)) {
                EXPECT_TRUE (BRepCheck_Analyzer (aFace).IsValid());
            } else {
                aMeshFaces += BRep_Tool::Triangulation (aFace, aLocation).IsNull() ? 0 : 1;
            }
        }
        EXPECT_EQ (aMeshFaces, aCase.myMeshFaces);
        TopTools_IndexedMapOfShape aPlacedFaces, aStoredFaces;
        TopExp::MapShapes (aRead, TopAbs_FACE, aPlacedFaces);
        for (int i = 1; i <= aPlacedFaces.Extent(); ++i) {
            // An identity location strips the placement. Two placed faces fall together into one
            // entry if they still share the stored face, and stay two if healing made a copy for
            // each place.
            aStoredFaces.Add (aPlacedFaces (i).Located (TopLoc_Location()));
        }
        if (aCase.myShape.ShapeType() == TopAbs_COMPOUND) {
            EXPECT_EQ (aPlacedFaces.Extent(), 2);
            EXPECT_EQ (aStoredFaces.Extent(), 1);
        }
    }
}

// Each damaged input has to fail twice: at the read, and at a transfer tried all the same, which
// must leave the model without roots.
TEST (BRep_ReaderWriterTest, DamagedStreamsFail)
{
    const std::string aBottom = FileText (VeltoTest::DataPath ("brep/Bottom.brep"));
    std::vector<std::pair<std::string, std::string> > aCases = {
        { "empty", "" },
        { "not B-rep text", "ISO-10303-21;\nHEADER;\nENDSEC;\n" },
        { "the type line alone", "DBRep_DrawableShape\n" },
        { "a header alone", std::string ("DBRep_DrawableShape\n") + THE_V1_HEADER },
    };
    for (int i = 1; i <= 10; ++i) {
        // Cuts at 1/11 to 10/11 of the length, rounded down, so the full text is never among them:
        // 1,100 bytes would give 100, 200 and so on to 1,000.
        const size_t aCut = aBottom.size() * i / 11;
        aCases.emplace_back ("Bottom.brep cut at " + std::to_string (aCut), aBottom.substr (0, aCut));
    }
    for (const auto& aCase : aCases) {
        std::istringstream aStream (aCase.second);
        BRep_Reader        aReader;
        EXPECT_FALSE (aReader.ReadFile (aStream)) << aCase.first;
        ModelData_Model aModel;
        EXPECT_FALSE (aReader.Transfer (aModel)) << aCase.first;
        EXPECT_EQ (aModel.NumberOfRoots(), 0u) << aCase.first;
    }
    BRep_Reader aReader;
    EXPECT_FALSE (aReader.ReadFile (Base_UTF16String ((VeltoTest::TempDir() + "/missing.brep").c_str())));
}

// Three stages are cancelled in turn: reading, transferring what was read, and writing. Each has
// its own reader or writer, so one cancellation does not carry over to the next.
TEST (BRep_ReaderWriterTest, CancelledReadsAndWritesFail)
{
    const std::string aPath = VeltoTest::DataPath ("brep/Bottom.brep");
    {
        BRep_Reader aReader;
        Canceller   aCanceller;
        aReader.ProgressStatus().Register (aCanceller, 0.f, 0);
        EXPECT_FALSE (aReader.ReadFile (Base_UTF16String (aPath.c_str())));
        // Shows that the status was really cancelled, so the failed read is not put down to the
        // file alone.
        EXPECT_TRUE (aReader.ProgressStatus().WasCanceled());
        // The observer is declared after the reader and so destroyed before it; taking it off here
        // leaves no registration of a dead object.
        aReader.ProgressStatus().Unregister (aCanceller);
    }
    {
        // A cancelled status lets no transfer pass, whatever was read.
        BRep_Reader aReader;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())));
        aReader.ProgressStatus().Cancel();
        ModelData_Model aModel;
        EXPECT_FALSE (aReader.Transfer (aModel));
        EXPECT_EQ (aModel.NumberOfRoots(), 0u);
    }
    ModelData_Model aModel;
    velto::ModelData_ShapeConverter::Add (KernelRead (aPath), aModel, false);
    BRep_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    // The conversion took the whole range of its status: writing reports
    // into a fresh one.
    aWriter.ProgressStatus() = Base_ProgressStatus();
    Canceller aCanceller;
    // Registered after the assignment above, so that the observer sits on the status WriteFile
    // reports to.
    aWriter.ProgressStatus().Register (aCanceller, 0.f, 0);
    const std::string anOut = VeltoTest::TempDir() + "/cancelled.brep";
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (anOut.c_str())));
    EXPECT_FALSE (std::filesystem::exists (anOut));
    aWriter.ProgressStatus().Unregister (aCanceller);
}

} // namespace BRep_ReaderWriterTest
