/*
 * Writes Netgen volume meshes as Abaqus, Fluent, Netgen neutral and OpenFOAM files and checks what
 * comes out. Two kinds of mesh feed the tests: BoxMesh runs the real mesher, so its element counts
 * are asked from the mesh, while TwoTetrahedra builds one by hand that is small enough to compare
 * the OpenFOAM text character by character. Results are read back as plain text, through zlib, by
 * meshio, by Netgen or by checkMesh. Tests that change a mesh do so through Mesh_NetgenMeshDS and
 * look at the netgen::Mesh behind Impl(), which is the same object.
 */
#include <MeshTest.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_String.hxx>
#include <MeshAlgo_NetgenAlgo.hxx>
#include <MeshAlgo_NetgenFactory.hxx>
#include <Mesh_NetgenAbaqusWriter.hxx>
#include <Mesh_NetgenFluentWriter.hxx>
#include <Mesh_NetgenMeshDS.hxx>
#include <Mesh_NetgenMeshDSImpl.hxx>
#include <Mesh_NetgenNeutralWriter.hxx>
#include <Mesh_NetgenOpenFOAMBCProvider.hxx>
#include <Mesh_NetgenOpenFOAMWriter.hxx>
#include <ModelData_Face.hxx>

#include <meshing.hpp>

#include <BRepPrimAPI_MakeBox.hxx>

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace Mesh_WriterTest {

using velto::Mesh_NetgenMeshDS;
using velto::MeshAlgo_NetgenFactory;

// Binary mode keeps line ends as written, which the exact comparisons need. A file that cannot be
// opened gives an empty string, so a missing file shows up as a failed comparison.
std::string FileText (const std::string& thePath)
{
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

// Unpacks a .gz file in blocks of 4096 bytes. A file that cannot be opened gives an empty string,
// as in FileText.
std::string GzipText (const std::string& thePath)
{
    gzFile aFile = gzopen (thePath.c_str(), "rb");
    if (!aFile) {
        return std::string();
    }
    std::string aText;
    char        aBuffer[4096];
    int         aRead = 0;
    // gzread returns the bytes unpacked, 0 at the end and -1 on an error, so both ends leave the
    // loop and only filled bytes are appended.
    while ((aRead = gzread (aFile, aBuffer, sizeof (aBuffer))) > 0) {
        aText.append (aBuffer, static_cast<size_t> (aRead));
    }
    gzclose (aFile);
    return aText;
}

//! The box's volume mesh from a Netgen run, with its B-rep.
struct BoxMesh
{
    BoxMesh()
        : myBox (BRepPrimAPI_MakeBox (10., 20., 30.).Shape())
    {
        // The triangulation is stored in the shape itself and has to be there before the mesher
        // runs on it.
        MeshTest::Triangulate (myBox);
        MeshAlgo_NetgenFactory::Parameters aParameters;
        aParameters.myIsVolumeMesh = true;
        velto::Base_ProgressStatus aStatus;
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed run is recorded
        // here and the test goes on; tests that depend on the cells check for them again.
        EXPECT_TRUE (velto::internal::MeshAlgo_NetgenAlgo (aParameters).Compute (myBox, myData, aStatus));
    }

    // The reference points into myData, so the BoxMesh must outlive it.
    Mesh_NetgenMeshDS& Mesh() { return myData.NetgenMeshDS(); }

    TopoDS_Shape     myBox;
    velto::Mesh_SMDS myData;
};

//! Points, tetrahedra and triangles of a file as meshio (python3-meshio)
//! reads it.
std::string MeshioCounts (const std::string& thePath, const std::string& theFormat)
{
    // std::system gives back only a status, so the counts travel through a file beside the mesh.
    const std::string anOut = thePath + ".meshio";
    // The path and the format reach Python as sys.argv[1] and sys.argv[2]. print puts a space
    // between the three numbers and a newline at the end, for example "5 2 6" for five points, two
    // tetrahedra and six triangles; the expected strings must have the same form.
    const std::string aCommand =
        "/usr/bin/python3 -W ignore -c \"import meshio, sys; m = meshio.read(sys.argv[1], file_format=sys.argv[2]); "
        "print(len(m.points), sum(len(c.data) for c in m.cells if c.type == 'tetra'), "
        "sum(len(c.data) for c in m.cells if c.type == 'triangle'))\" '"
        + thePath + "' " + theFormat + " 2>/dev/null > '" + anOut + "'";
    const int aStatus = std::system (aCommand.c_str());
    const std::string aText = FileText (anOut);
    EXPECT_EQ (aStatus, 0) << "meshio failed (python3-meshio comes with scripts/install-deps.sh): " << aText;
    return aText;
}

// Abaqus, Fluent and Netgen's own file are read by an independent reader
// with the mesh's counts, and Netgen reads its own file back.
TEST (Mesh_WriterTest, FilesReadBackWithTheMeshCounts)
{
    BoxMesh aBox;
    const size_t aPoints = aBox.Mesh().NumberOfPoints();
    const size_t aTets   = aBox.Mesh().NumberOfVolumeElements();
    // Stops here when the mesher gave no cells, since zero counts would make the comparisons below
    // say nothing.
    ASSERT_GT (aTets, 0u);
    const size_t aTriangles = aBox.Mesh().NumberOfSurfaceElements();
    const std::string anExpected = std::to_string (aPoints) + " " + std::to_string (aTets) + " " + std::to_string (aTriangles) + "\n";
    // A Fluent mesh is made of faces: every tetrahedron's four, the inner
    // ones twice, come back as triangles, and no cells.
    const std::string anExpectedFluent = std::to_string (aPoints) + " 0 " + std::to_string ((4 * aTets + aTriangles) / 2) + "\n";
    const std::string aFolder    = VeltoTest::TempDir();

    // Netgen's writers print on the standard output: nothing of it shows.
    std::ostringstream aConsole;
    // The old buffer must be put back before aConsole goes out of scope, or std::cout would keep a
    // pointer to a destroyed buffer. The writers' results are therefore kept in variables and
    // checked only after the buffer is restored, so that no check can come between.
    std::streambuf* const aSaved = std::cout.rdbuf (aConsole.rdbuf());
    const bool anAbaqus  = velto::Mesh_NetgenAbaqusWriter().WriteFile (aBox.Mesh(), (aFolder + "/box.inp").c_str());
    const bool aFluent   = velto::Mesh_NetgenFluentWriter().WriteFile (aBox.Mesh(), (aFolder + "/box.msh").c_str());
    const bool aNeutral  = velto::Mesh_NetgenNeutralWriter().WriteFile (aBox.Mesh(), (aFolder + "/box.vol").c_str());
    std::cout.rdbuf (aSaved);
    EXPECT_TRUE (anAbaqus);
    EXPECT_TRUE (aFluent);
    EXPECT_TRUE (aNeutral);
    EXPECT_EQ (aConsole.str(), "");

    // Netgen's Abaqus file holds the tetrahedra only.
    EXPECT_EQ (MeshioCounts (aFolder + "/box.inp", "abaqus"), std::to_string (aPoints) + " " + std::to_string (aTets) + " 0\n");
    // Each inner face is counted by two tetrahedra and each boundary face by one tetrahedron and
    // one surface triangle, hence the halving. Two tetrahedra with one common face and six
    // boundary triangles would give (4 * 2 + 6) / 2 = 7 faces.
    EXPECT_EQ (MeshioCounts (aFolder + "/box.msh", "ansys"), anExpectedFluent);
    EXPECT_EQ (MeshioCounts (aFolder + "/box.vol", "netgen"), anExpected);
    netgen::Mesh aLoaded;
    aLoaded.Load (aFolder + "/box.vol");
    EXPECT_EQ (static_cast<size_t> (aLoaded.GetNP()), aPoints);
    EXPECT_EQ (static_cast<size_t> (aLoaded.GetNE()), aTets);
    EXPECT_EQ (static_cast<size_t> (aLoaded.GetNSE()), aBox.Mesh().NumberOfSurfaceElements());
    // One face descriptor for each of the box's six sides: the file keeps the division into faces,
    // not just the triangles.
    EXPECT_EQ (static_cast<size_t> (aLoaded.GetNFD()), 6u);
}

// Writers report what happened: no mesh, a file that cannot be made, a case
// folder that cannot be made.
TEST (Mesh_WriterTest, FailuresAreReported)
{
    const std::string aFolder = VeltoTest::TempDir();
    // A default-constructed mesh holds no Netgen mesh, and each of the four writers has to refuse
    // it.
    const Mesh_NetgenMeshDS anEmpty;
    EXPECT_FALSE (velto::Mesh_NetgenAbaqusWriter().WriteFile (anEmpty, (aFolder + "/a.inp").c_str()));
    EXPECT_FALSE (velto::Mesh_NetgenFluentWriter().WriteFile (anEmpty, (aFolder + "/a.msh").c_str()));
    EXPECT_FALSE (velto::Mesh_NetgenNeutralWriter().WriteFile (anEmpty, (aFolder + "/a.vol").c_str()));
    EXPECT_FALSE (velto::Mesh_NetgenOpenFOAMWriter().WriteFile (anEmpty, (aFolder + "/case").c_str()));
    // The refusal comes before the file is opened, so no empty file is left behind.
    EXPECT_FALSE (std::filesystem::exists (aFolder + "/a.inp"));

    BoxMesh aBox;
    // Capturing starts after the empty-mesh attempts, so the counts below cover only the failures
    // that follow.
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    // Nothing creates the folder "missing", and these writers do not create it either; each of the
    // two calls must log one error.
    EXPECT_FALSE (velto::Mesh_NetgenAbaqusWriter().WriteFile (aBox.Mesh(), (aFolder + "/missing/a.inp").c_str()));
    EXPECT_FALSE (velto::Mesh_NetgenNeutralWriter().WriteFile (aBox.Mesh(), (aFolder + "/missing/a.vol").c_str()));
    EXPECT_EQ (aLog.Count ("cannot create the file"), 2u) << aLog.All();
    // The temporary stream closes at the end of the statement and leaves a regular file, under
    // which no folder can be made.
    std::ofstream (aFolder + "/plain").put ('x');
    EXPECT_FALSE (velto::Mesh_NetgenOpenFOAMWriter().WriteFile (aBox.Mesh(), (aFolder + "/plain/case").c_str()));
    EXPECT_EQ (aLog.Count ("cannot create the folder"), 1u) << aLog.All();

    // A surface mesh has no cells for a polyMesh.
    velto::Mesh_SMDS           aSurface;
    velto::Base_ProgressStatus aStatus;
    // Default parameters leave out the volume step that BoxMesh asks for. The box already has its
    // triangulation from BoxMesh, and the assertion makes sure that the refusal below is not
    // caused by a failed mesher run.
    ASSERT_TRUE (velto::internal::MeshAlgo_NetgenAlgo (MeshAlgo_NetgenFactory::Parameters()).Compute (aBox.myBox, aSurface, aStatus));
    EXPECT_FALSE (velto::Mesh_NetgenOpenFOAMWriter().WriteFile (aSurface.NetgenMeshDS(), (aFolder + "/surface").c_str()));
}

//! Two tetrahedra on the face x + y + z = 1, from the origin and from
//! (1, 1, 1); the first one's outer faces are boundary condition 1, the
//! second one's 2.
std::shared_ptr<netgen::Mesh> TwoTetrahedra()
{
    const auto aMesh = std::make_shared<netgen::Mesh>();
    for (const netgen::Point3d& aPoint : { netgen::Point3d (0., 0., 0.), netgen::Point3d (1., 0., 0.), netgen::Point3d (0., 1., 0.),
                                           netgen::Point3d (0., 0., 1.), netgen::Point3d (1., 1., 1.) }) {
        // Netgen numbers points from 1 in the order they are added, so the origin is 1 and (1, 1,
        // 1) is 5. OpenFOAM counts from 0, which is why the expected files show each number one
        // lower.
        aMesh->AddPoint (aPoint);
    }
    // The descriptors come before the triangles, which refer to them by a 1-based index. Both have
    // domain 1 on the inner side and 0, the outside, on the other.
    aMesh->AddFaceDescriptor (netgen::FaceDescriptor (1, 1, 0, 0));
    aMesh->AddFaceDescriptor (netgen::FaceDescriptor (2, 1, 0, 0));
    // Points 2, 3 and 4 occur in both rows: they are the shared face.
    const int aTets[2][4] = { { 1, 2, 3, 4 }, { 2, 3, 4, 5 } };
    for (const auto& aTet : aTets) {
        netgen::Element anElement (netgen::TET);
        for (int k = 0; k < 4; ++k) {
            anElement.PNum (k + 1) = aTet[k];
        }
        aMesh->AddVolumeElement (anElement);
    }
    // Each row is a face descriptor followed by three points, ordered so that the normal points
    // out of the body. Points 1, 3, 2 for example give a normal along -z, away from the first
    // tetrahedron. The shared face 2 3 4 is left out because it is not on the boundary.
    const int aTriangles[6][4] = { { 1, 1, 3, 2 }, { 1, 1, 2, 4 }, { 1, 1, 4, 3 }, { 2, 3, 4, 5 }, { 2, 2, 5, 4 }, { 2, 2, 3, 5 } };
    for (const auto& aTriangle : aTriangles) {
        netgen::Element2d anElement (netgen::TRIG);
        anElement.SetIndex (aTriangle[0]);
        for (int k = 0; k < 3; ++k) {
            anElement.PNum (k + 1) = aTriangle[k + 1];
        }
        aMesh->AddSurfaceElement (anElement);
    }
    return aMesh;
}

// Puts the hand-made mesh behind the public class by setting the pointer in Impl(), so that the
// writers can take it without a mesher run.
Mesh_NetgenMeshDS TwoTetrahedraMesh()
{
    Mesh_NetgenMeshDS aMesh;
    aMesh.Impl()->myMesh = TwoTetrahedra();
    return aMesh;
}

//! Describes boundary condition 1 as a wall in a group.
class WallProvider : public velto::Mesh_NetgenOpenFOAMBCProvider
{
public:
    // An index other than 1 leaves the description empty, which makes the writer fall back to
    // "type patch"; both branches are seen in the expected boundary file.
    void BCDescription (int theIndex, Description& theDescription) override
    {
        myAsked.push_back (theIndex);
        if (theIndex == 1) {
            theDescription.push_back ({ "type", "wall" });
            theDescription.push_back ({ "inGroups", "List<word> 1(wall)" });
        }
    }
    // Indices in the order the writer asked for them, repeats included, so the test can tell that
    // each condition is asked for once.
    std::vector<int> myAsked;
};

// The FoamFile header as the writer must give it, spaces included. The note line appears only when
// a note is passed, which the test does for owner and neighbour.
std::string Header (const std::string& theClass, const std::string& theObject, const std::string& theNote = std::string())
{
    return "FoamFile\n{\n    version     2.0;\n    format      ascii;\n    class       " + theClass + ";\n"
         + (theNote.empty() ? std::string() : "    note        \"" + theNote + "\";\n")
         + "    location    \"constant/polyMesh\";\n    object      " + theObject + ";\n}\n\n";
}

// The case of two tetrahedra, written by hand: the shared face first, from
// the first cell to the second, then each condition's faces pointing out.
TEST (Mesh_WriterTest, OpenFOAMCaseOfTwoTetrahedra)
{
    Mesh_NetgenMeshDS aMesh = TwoTetrahedraMesh();
    // Only condition 1 gets a name. Condition 2 stays unnamed and must appear as "patch2".
    aMesh.SetBCName (1, "inlet");
    const auto aProvider = std::make_shared<WallProvider>();
    velto::Mesh_NetgenOpenFOAMWriter aWriter;
    aWriter.SetBCProvider (aProvider);
    // Two folder levels are left for the writer to create, besides constant/polyMesh below them.
    const std::string aCase = VeltoTest::TempDir() + "/new/case";
    ASSERT_TRUE (aWriter.WriteFile (aMesh, aCase.c_str()));
    EXPECT_EQ (aProvider->myAsked, (std::vector<int> { 1, 2 }));

    // Seven faces are the eight of two tetrahedra with the shared one counted once; without the
    // six boundary triangles one internal face remains.
    const std::string aNote = "nPoints: 5 nCells: 2 nFaces: 7 nInternalFaces: 1";
    const std::string aPoints = Header ("vectorField", "points") + "5\n(\n(0 0 0)\n(1 0 0)\n(0 1 0)\n(0 0 1)\n(1 1 1)\n)\n";
    // The first face, 1 2 3, has its normal along (1, 1, 1), from cell 0 into cell 1. Within a
    // patch the faces follow the corner they leave out, not the order in which triangles were
    // added: cell 0 gives the faces opposite points 1, 2 and 3, cell 1 those opposite its points
    // 1, 2 and 3.
    const std::string aFaces  = Header ("faceList", "faces")
                             + "7\n(\n3(1 2 3)\n3(0 3 2)\n3(0 1 3)\n3(0 2 1)\n3(2 3 4)\n3(1 4 3)\n3(1 2 4)\n)\n";
    // One owner for each face in the order of the faces file: 0 to 3 belong to cell 0 and 4 to 6
    // to cell 1. The neighbour list is as long as the internal faces only.
    const std::string anOwner     = Header ("labelList", "owner", aNote) + "7\n(\n0\n0\n0\n0\n1\n1\n1\n)\n";
    const std::string aNeighbour  = Header ("labelList", "neighbour", aNote) + "1\n(\n1\n)\n";
    // A patch is a run of consecutive faces. The first starts at 1, after the one internal face,
    // and the second at 1 + 3 = 4.
    const std::string aBoundary   = Header ("polyBoundaryMesh", "boundary")
        + "2\n(\n    inlet\n    {\n        type            wall;\n        inGroups        List<word> 1(wall);\n"
          "        nFaces          3;\n        startFace       1;\n    }\n"
          "    patch2\n    {\n        type            patch;\n        nFaces          3;\n        startFace       4;\n    }\n)\n";
    const std::string aPolyMesh = aCase + "/constant/polyMesh/";
    EXPECT_EQ (FileText (aPolyMesh + "points"), aPoints);
    EXPECT_EQ (FileText (aPolyMesh + "faces"), aFaces);
    EXPECT_EQ (FileText (aPolyMesh + "owner"), anOwner);
    EXPECT_EQ (FileText (aPolyMesh + "neighbour"), aNeighbour);
    EXPECT_EQ (FileText (aPolyMesh + "boundary"), aBoundary);

    // Compressed: the same content in .gz files, the boundary plain. The
    // provider removed again: only Netgen's names and "type patch".
    aWriter.SetCompression (true);
    // The same writer is used again, so the provider must be dropped explicitly. The name "inlet"
    // belongs to the mesh and stays, while the wall type came from the provider and goes.
    aWriter.SetBCProvider (nullptr);
    const std::string aPacked = VeltoTest::TempDir() + "/packed";
    ASSERT_TRUE (aWriter.WriteFile (aMesh, aPacked.c_str()));
    const std::string aPackedMesh = aPacked + "/constant/polyMesh/";
    EXPECT_EQ (GzipText (aPackedMesh + "points.gz"), aPoints);
    EXPECT_EQ (GzipText (aPackedMesh + "faces.gz"), aFaces);
    EXPECT_EQ (GzipText (aPackedMesh + "owner.gz"), anOwner);
    EXPECT_EQ (GzipText (aPackedMesh + "neighbour.gz"), aNeighbour);
    const std::string aPlain = FileText (aPackedMesh + "boundary");
    EXPECT_NE (aPlain.find ("    inlet\n    {\n        type            patch;\n        nFaces          3;"), std::string::npos) << aPlain;
    EXPECT_FALSE (std::filesystem::exists (aPackedMesh + "points"));
}

// Naming and assigning boundary conditions: 1-based here, 0-based in
// Netgen; faces the mesher did not register are refused.
TEST (Mesh_WriterTest, BoundaryConditions)
{
    BoxMesh aBox;
    Mesh_NetgenMeshDS& aMesh = aBox.Mesh();
    // Refers to the mesh that aMesh changes, so each call below can be checked in Netgen directly.
    const netgen::Mesh& aNetgen = *aMesh.Impl()->myMesh;
    EXPECT_EQ (aMesh.NumberOfBoundaryFaces(), 6u);
    aMesh.SetNumberOfBCs (3);
    aMesh.SetBCName (1, "wall");
    // Numbers below 1 have no 0-based counterpart and must leave the existing names alone.
    aMesh.SetBCName (0, "ignored");
    aMesh.SetBCName (-2, "ignored");
    EXPECT_EQ (aNetgen.GetBCName (0), "wall");
    EXPECT_EQ (aNetgen.GetBCName (1), "default");
    aMesh.SetBCName (5, "outlet"); // Netgen makes room
    EXPECT_EQ (aNetgen.GetBCName (4), "outlet");
    aMesh.SetBCName (5, "default"); // takes the name away
    EXPECT_EQ (*aNetgen.GetBCNamePtr (4), "default");

    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aBox.myBox, TopAbs_FACE).Current());
    // Descriptor numbers start at 1, so a positive value means that the face was found and can be
    // looked up below.
    const int aDescriptor = aMesh.Impl()->FaceDescriptorIndex (aFace);
    ASSERT_GT (aDescriptor, 0);
    EXPECT_TRUE (aMesh.SetFaceBCIndex (aFace, 3));
    EXPECT_EQ (aNetgen.GetFaceDescriptor (aDescriptor).BCProperty(), 3);
    // A reversed face still finds its descriptor: orientation plays no part in the match.
    EXPECT_TRUE (aMesh.SetFaceBCIndex (velto::ModelData_Face (TopoDS::Face (aFace.Reversed())), 1));
    EXPECT_EQ (aNetgen.GetFaceDescriptor (aDescriptor).BCProperty(), 1);
    EXPECT_FALSE (aMesh.SetFaceBCIndex (aFace, 0));
    EXPECT_FALSE (aMesh.SetFaceBCIndex (velto::ModelData_Face(), 1));
    // The location does count: the same face moved by 100 along z is not one that the mesher
    // registered.
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (0., 0., 100.));
    EXPECT_FALSE (aMesh.SetFaceBCIndex (TopoDS::Face (aFace.Moved (TopLoc_Location (aShift))), 1));
    // Still the value of the last accepted call, so none of the three refused ones wrote anything.
    EXPECT_EQ (aNetgen.GetFaceDescriptor (aDescriptor).BCProperty(), 1);

    // The named condition becomes the patch of that face.
    velto::Mesh_NetgenOpenFOAMWriter aWriter;
    const std::string aCase = VeltoTest::TempDir() + "/case";
    ASSERT_TRUE (aWriter.WriteFile (aMesh, aCase.c_str()));
    const std::string aBoundary = FileText (aCase + "/constant/polyMesh/boundary");
    EXPECT_NE (aBoundary.find ("    wall\n"), std::string::npos) << aBoundary;
    EXPECT_EQ (aBoundary.find ("patch1\n"), std::string::npos) << aBoundary;

    // Without a Netgen mesh nothing changes and nothing is counted.
    Mesh_NetgenMeshDS anEmpty;
    anEmpty.SetNumberOfBCs (2);
    anEmpty.SetBCName (1, "wall");
    anEmpty.RefineUniform();
    anEmpty.MakeSecondOrder();
    EXPECT_FALSE (anEmpty.SetFaceBCIndex (aFace, 1));
    // The counts are unsigned, so a sum of zero means that each of them is zero.
    EXPECT_EQ (anEmpty.NumberOfPoints() + anEmpty.NumberOfBoundaryFaces() + anEmpty.NumberOfSurfaceElements()
                   + anEmpty.NumberOfVolumeElements(), 0u);
}

TEST (Mesh_WriterTest, RefinementAndSecondOrder)
{
    BoxMesh aBox;
    const size_t aTets = aBox.Mesh().NumberOfVolumeElements();
    aBox.Mesh().RefineUniform();
    // Uniform refinement splits each tetrahedron into eight: four at the corners and four from the
    // octahedron left in the middle.
    EXPECT_EQ (aBox.Mesh().NumberOfVolumeElements(), 8 * aTets);

    // A fresh box, so that second order is tested on an unrefined mesh.
    BoxMesh aSecond;
    const size_t aPoints = aSecond.Mesh().NumberOfPoints();
    aSecond.Mesh().MakeSecondOrder();
    const netgen::Mesh& aMesh = *aSecond.Mesh().Impl()->myMesh;
    EXPECT_GT (aSecond.Mesh().NumberOfPoints(), aPoints);
    for (int i = 1; i <= static_cast<int> (aMesh.GetNE()); ++i) {
        // Four corners and a middle node on each of the six edges.
        ASSERT_EQ (aMesh.VolumeElement (i).GetNP(), 10);
    }
    // The polyMesh takes the corners.
    EXPECT_TRUE (velto::Mesh_NetgenOpenFOAMWriter().WriteFile (aSecond.Mesh(), (VeltoTest::TempDir() + "/second").c_str()));
}

// OpenFOAM's own checker on a meshed part, where OpenFOAM is installed.
TEST (Mesh_WriterTest, CheckMeshAcceptsTheCase)
{
    // A shell's "command -v" fails when the program is not found, and the test is then reported as
    // skipped instead of failed.
    if (std::system ("command -v checkMesh > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "checkMesh (Debian's openfoam) is not installed: the OpenFOAM case is not checked by OpenFOAM";
    }
    for (const char* aFile : { "brep/bottle.brep", "step/screw.step" }) {
        const TopoDS_Shape aShape = MeshTest::ReadShape (aFile);
        ASSERT_FALSE (aShape.IsNull()) << aFile;
        MeshTest::Triangulate (aShape);
        MeshAlgo_NetgenFactory::Parameters aParameters;
        aParameters.myIsVolumeMesh = true;
        velto::Mesh_SMDS           aData;
        velto::Base_ProgressStatus aStatus;
        ASSERT_TRUE (velto::internal::MeshAlgo_NetgenAlgo (aParameters).Compute (aShape, aData, aStatus)) << aFile;
        const std::string aCase = VeltoTest::TempDir() + "/" + std::filesystem::path (aFile).stem().string();
        ASSERT_TRUE (velto::Mesh_NetgenOpenFOAMWriter().WriteFile (aData.NetgenMeshDS(), aCase.c_str()));
        // checkMesh needs a controlDict even to look at a mesh, so the test adds a minimal one to
        // the case.
        std::filesystem::create_directories (aCase + "/system");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // checkMesh starts.
        std::ofstream (aCase + "/system/controlDict")
            << "FoamFile\n{\n    version 2.0;\n    format ascii;\n    class dictionary;\n    object controlDict;\n}\n"
               "application none;\nstartFrom startTime;\nstartTime 0;\nstopAt endTime;\nendTime 0;\ndeltaT 1;\n"
               "writeControl timeStep;\nwriteInterval 1;\n";
        const std::string aLog = aCase + "/checkMesh.log";
        EXPECT_EQ (std::system (("checkMesh -case '" + aCase + "' > '" + aLog + "' 2>&1").c_str()), 0) << FileText (aLog);
        // The exit status is not taken as the whole verdict: the log must also hold checkMesh's
        // own closing words.
        EXPECT_NE (FileText (aLog).find ("Mesh OK."), std::string::npos) << FileText (aLog);
    }
}

} // namespace Mesh_WriterTest
