// The faces the kit's face mesher refuses go to the kernel's mesher, run in
// a child process that keeps to the face budget, through tornavellconv; the
// STL files written are read by assimp's library.
//
// screw_far_pcurve_face.brep (TornavellCli/data) is the toroidal face of
// ../shared/cases/p21/screw_pcurve_pole_1e308.step cut out of a B-rep
// export; its source is screw.step of the OCCT repository (data/step,
// LGPL-2.1 with the OCCT exception).

#include <TornavellTest.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct MeshBridge_KernelMesherTest_Mesh
{
    int    myTriangles = -1;
    double myArea      = 0.;
};

//! The triangles and their area as assimp reads an STL file.
MeshBridge_KernelMesherTest_Mesh MeshBridge_KernelMesherTest_Read (const QString& thePath)
{
    MeshBridge_KernelMesherTest_Mesh aMesh;
    Assimp::Importer anImporter;
    const aiScene*   aScene = anImporter.ReadFile (thePath.toStdString(), 0);
    if (!aScene) {
        return aMesh;
    }
    aMesh.myTriangles = 0;
    for (unsigned m = 0; m < aScene->mNumMeshes; ++m) {
        const aiMesh* aPart = aScene->mMeshes[m];
        for (unsigned f = 0; f < aPart->mNumFaces; ++f) {
            const aiFace& aFace = aPart->mFaces[f];
            if (aFace.mNumIndices != 3) {
                continue;
            }
            ++aMesh.myTriangles;
            const aiVector3D a = aPart->mVertices[aFace.mIndices[0]];
            const aiVector3D b = aPart->mVertices[aFace.mIndices[1]] - a;
            const aiVector3D c = aPart->mVertices[aFace.mIndices[2]] - a;
            const double     x = double (b.y) * c.z - double (b.z) * c.y;
            const double     y = double (b.z) * c.x - double (b.x) * c.z;
            const double     z = double (b.x) * c.y - double (b.y) * c.x;
            aMesh.myArea += 0.5 * std::sqrt (x * x + y * y + z * z);
        }
    }
    return aMesh;
}

} // namespace

// The kernel's mesher checking the wires of a face whose p-curves lie far
// off its edges ran for minutes and took gigabytes (11.7 GB in 15 s), past
// the face budget the README promises. Beside a box, with the budget set
// to 1 s, the face is left out of the mesh with the WARNING the kit's
// mesher gives past its budget; two such faces in one shell, given 2 s
// together, are tried again one by one and left out alike; with a budget
// of a minute, the mesher runs out of memory first, and that is told. The
// converter is given 3 GiB and 1.5 GiB of address space (prlimit), which
// the machine can spare. The writer's ERROR names the faces (status 3),
// and the box is written whole.
TEST (MeshBridge_KernelMesherTest, KernelMesherKeepsTheFaceBudget)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    TopoDS_Shape        aFar;
    BRep_Builder        aBuilder;
    ASSERT_TRUE (BRepTools::Read (aFar, TornavellTest::Fixture (QStringLiteral ("data/TornavellCli/screw_far_pcurve_face.brep")).toLocal8Bit().constData(),
                                  aBuilder));
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (TopExp_Explorer aFace (aFar, TopAbs_FACE); aFace.More(); aFace.Next()) {
        aBuilder.Add (aShell, aFace.Current());
        aBuilder.Add (aShell, BRepBuilderAPI_Copy (aFace.Current()).Shape());
    }
    for (const bool isTwo : { false, true }) {
        TopoDS_Compound aBoth;
        aBuilder.MakeCompound (aBoth);
        aBuilder.Add (aBoth, isTwo ? TopoDS_Shape (aShell) : aFar);
        aBuilder.Add (aBoth, BRepPrimAPI_MakeBox (10., 10., 10.).Shape());
        ASSERT_TRUE (BRepTools::Write (aBoth, (aDir.path() + (isTwo ? QStringLiteral ("/two.brep") : QStringLiteral ("/far.brep"))).toLocal8Bit().constData()));
    }
    const QString anOut = aDir.path() + QStringLiteral ("/far.stl");
    struct Case
    {
        const char* myInput;
        const char* myBudget;
        const char* myAddressSpace; // bytes
        const char* myWarning;
    };
    const Case THE_CASES[] = {
        { "far.brep", "1", "3221225472", "WARNING: Face mesher: gave up past the budget of 1 s per face (VELTO_SHAPEHEALING_FACEBUDGET) on face 1 of 1, left out of the mesh\n" },
        { "two.brep", "1", "3221225472", "WARNING: Face mesher: gave up past the budget of 1 s per face (VELTO_SHAPEHEALING_FACEBUDGET) on faces 1, 2 of 2, left out of the mesh\n" },
        { "far.brep", "60", "1610612736", "WARNING: Face mesher: the kernel's mesher failed on face 1 of 1 (it ran out of memory at " },
    };
    const QString aPrlimit = QStandardPaths::findExecutable (QStringLiteral ("prlimit"));
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.myInput) + ", " + aCase.myBudget + " s");
        const QString anIn = aDir.path() + QLatin1Char ('/') + QLatin1String (aCase.myInput);
        if (aPrlimit.isEmpty()) {
            ADD_FAILURE() << "no prlimit to bound the converter's memory";
            continue;
        }
        QProcessEnvironment anEnv = aUser.Environment();
        anEnv.insert (QStringLiteral ("VELTO_SHAPEHEALING_FACEBUDGET"), QLatin1String (aCase.myBudget));
        const QString aConverter = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
        const QStringList anArgs { QStringLiteral ("-i"), anIn, QStringLiteral ("-e"), anOut };
        const TornavellTest::Result aRun = TornavellTest::Run (
            aPrlimit, QStringList { QStringLiteral ("--as=") + QLatin1String (aCase.myAddressSpace), aConverter } + anArgs, anEnv, aDir.path(), 50);
        const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, 3) << aConsole;
        EXPECT_TRUE (aRun.myErr.contains (QLatin1String (aCase.myWarning))) << aConsole;
        // The child says nothing on the console, the runtime's words on its
        // end neither.
        EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("terminate")) || aRun.myOut.contains (QStringLiteral ("terminate"))) << aConsole;
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("ERROR: STL writer: face 1 of body 1 of an unnamed part could not be meshed"))) << aConsole;
        const MeshBridge_KernelMesherTest_Mesh aMesh = MeshBridge_KernelMesherTest_Read (anOut);
        EXPECT_EQ (aMesh.myTriangles, 12) << aConsole;
        EXPECT_NEAR (aMesh.myArea, 600., 1e-9) << aConsole;
        EXPECT_EQ (QDir (aDir.path()).entryList (QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
                   QStringList ({ QStringLiteral ("far.brep"), QStringLiteral ("far.stl"), QStringLiteral ("two.brep") }));
        QFile::remove (anOut);
    }
}

// Where the kernel's mesher ends in time, its meshes come back from the
// child as they were made there: the STL of each file whose faces the kit's
// mesher refuses holds the triangles and the area it held when the kernel's
// mesher ran in the converter's own process (figures of that build).
TEST (MeshBridge_KernelMesherTest, KernelMeshedFacesAreAsBefore)
{
    struct Case
    {
        QString myPath;
        int     myTriangles;
        double  myArea;
    };
    const Case THE_CASES[] = {
        { TornavellTest::DataPath (QStringLiteral ("iges/bearing.iges")), 18571, 0.013401907337167432 },
        { TornavellTest::Fixture (QStringLiteral ("data/BRepWriters/bmv080_revolution_band.brep")), 1386, 12.375348804725331 },
        { TornavellTest::Fixture (QStringLiteral ("data/BRepWriters/bug32332_2.brep")), 1848, 3090.2226241341505 },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myPath.toStdString());
        const QString               anOut = aDir.path() + QStringLiteral ("/out.stl");
        const TornavellTest::Result aRun  = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                { QStringLiteral ("-i"), aCase.myPath, QStringLiteral ("-e"), anOut },
                                                                aUser.Environment(), aDir.path());
        const std::string aConsole = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, 0) << aConsole;
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("could not mesh w"))) << aConsole;
        const MeshBridge_KernelMesherTest_Mesh aMesh = MeshBridge_KernelMesherTest_Read (anOut);
        char aFigures[64];
        std::snprintf (aFigures, sizeof (aFigures), "%d %.17g", aMesh.myTriangles, aMesh.myArea);
        EXPECT_EQ (aMesh.myTriangles, aCase.myTriangles) << aFigures;
        EXPECT_DOUBLE_EQ (aMesh.myArea, aCase.myArea) << aFigures;
        QFile::remove (anOut);
    }
}
