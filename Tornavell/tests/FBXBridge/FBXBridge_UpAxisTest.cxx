// The up axis a Collada or FBX file declares is the model's Z: tornavellconv
// turns the file once, and what it writes says Z up, so it reads back
// upright, here and elsewhere. Judged by pycollada (the Collada oracle,
// which brings a file's up axis to Z by the Collada rules) and by assimp's
// library (which leaves STL and FBX coordinates as they are written).
//
// Fixtures in data/: cart_base.dae is cut from castle-engine/demo-models
// collada/cart-collada140.dae (GNU GPL 2 or later), jeep1_steering.fbx
// from assimp/assimp test/models-nonbsd/FBX/2013_ASCII/jeep1.fbx (free for
// any use, as its readme says); each file's first lines say what was kept.

#include <FBXAssimp.hxx>
#include <TornavellTest.hxx>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <assimp/Importer.hpp>
#include <assimp/metadata.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

typedef std::array<double, 6> FBXBridge_UpAxisTest_Box; //!< min x y z, max x y z (mm)

QString FBXBridge_UpAxisTest_Fixture (const QString& theName)
{
    return TornavellTest::Fixture (QStringLiteral ("FBXBridge/data/")) + theName;
}

//! What pycollada reads in a Collada file: in millimetres, Z up.
struct FBXBridge_UpAxisTest_Collada
{
    bool                     myIsRead = false;
    QString                  myText;
    QString                  myUpAxis;
    long                     myTriangles = 0;
    FBXBridge_UpAxisTest_Box myBox {};
    QStringList              myNodes; //!< the names of the scene's nodes, depth first
};

FBXBridge_UpAxisTest_Collada FBXBridge_UpAxisTest_ReadWithPycollada (const QString& thePath)
{
    const QString aScript =
        QDir::cleanPath (TornavellTest::Fixture (QStringLiteral ("../../Collada/tests/oracle/dae_pycollada_oracle.py")));
    const TornavellTest::Result  aRun = TornavellTest::Run (aScript, { thePath }, QProcessEnvironment::systemEnvironment());
    FBXBridge_UpAxisTest_Collada aScene;
    aScene.myText           = aRun.myOut + aRun.myErr;
    const QJsonObject aRoot = QJsonDocument::fromJson (aRun.myOut.toUtf8()).object();
    const QJsonArray  aBox  = aRoot.value (QStringLiteral ("box")).toArray();
    aScene.myIsRead         = aRun.myStatus == 0 && aRoot.value (QStringLiteral ("read")).toBool() && aBox.size() == 6;
    aScene.myUpAxis         = aRoot.value (QStringLiteral ("up_axis")).toString();
    for (const QJsonValue& aNode : aRoot.value (QStringLiteral ("nodes")).toArray()) {
        aScene.myNodes << aNode.toObject().value (QStringLiteral ("name")).toString();
    }
    aScene.myTriangles      = aRoot.value (QStringLiteral ("triangles")).toInt();
    for (int k = 0; k < 6 && k < aBox.size(); ++k) {
        aScene.myBox[static_cast<size_t> (k)] = aBox.at (k).toDouble();
    }
    return aScene;
}

//! assimp's box of a file, in its own coordinates, times theScale.
FBXBridge_UpAxisTest_Box FBXBridge_UpAxisTest_AssimpBox (const FBXAssimp::Scene& theScene, double theScale)
{
    return { theScale * theScene.myMin[0], theScale * theScene.myMin[1], theScale * theScene.myMin[2],
             theScale * theScene.myMax[0], theScale * theScene.myMax[1], theScale * theScene.myMax[2] };
}

//! The "UpAxis" assimp's FBX importer finds in a file's global settings (-1 without one).
int FBXBridge_UpAxisTest_FbxUpAxis (const QString& thePath)
{
    Assimp::Importer anImporter;
    const aiScene*   aScene = anImporter.ReadFile (thePath.toStdString(), 0);
    int32_t          anAxis = -1;
    if (!aScene || !aScene->mMetaData || !aScene->mMetaData->Get ("UpAxis", anAxis)) {
        return -1;
    }
    return anAxis;
}

void FBXBridge_UpAxisTest_ExpectBox (const FBXBridge_UpAxisTest_Box& theActual, const FBXBridge_UpAxisTest_Box& theExpected, const char* theWhat)
{
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR (theActual[k], theExpected[k], 1e-3) << theWhat << ": box entry " << k;
    }
}

} // namespace

class FBXBridge_UpAxisTest : public ::testing::Test, protected TornavellTest::Workspace
{
protected:
    //! theInput converted to theOutputs in the workspace: status 0, and
    //! nothing on the console but the progress.
    void ExpectConverted (const QString& theInput, const QStringList& theOutputs) const
    {
        QStringList anArgs { QStringLiteral ("-i"), theInput };
        for (const QString& anOutput : theOutputs) {
            anArgs << QStringLiteral ("-e") << Path (anOutput);
        }
        const TornavellTest::Result aResult = Convert (anArgs);
        EXPECT_EQ (aResult.myStatus, 0) << (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_TRUE (aResult.myErr.isEmpty()) << aResult.myErr.toStdString();
        EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("Done, with losses"))) << aResult.myOut.toStdString();
    }
};

// The cart's base as its file has it (Y_UP) and with the other up axes
// Collada knows, or none (Y_UP then): the STL holds what pycollada places,
// Z up, so the Y_UP cart no longer lies on its back nor the X_UP one on its
// side; the Collada file written says Z_UP and pycollada reads it the same;
// read back, it gives the same STL.
TEST_F (FBXBridge_UpAxisTest, ColladaUpAxisIsTheModelsZ)
{
    const QByteArray aCart = TornavellTest::ReadBytes (FBXBridge_UpAxisTest_Fixture (QStringLiteral ("cart_base.dae")));
    ASSERT_TRUE (aCart.contains ("<up_axis>Y_UP</up_axis>"));
    const struct
    {
        const char* myName;
        const char* myUpAxis; //!< the element that replaces Y_UP's
    } THE_CASES[] = {
        { "Y_UP", "<up_axis>Y_UP</up_axis>" },
        { "X_UP", "<up_axis>X_UP</up_axis>" },
        { "Z_UP", "<up_axis>Z_UP</up_axis>" },
        { "none", "" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const QString anInput = Path (QStringLiteral ("cart_%1.dae").arg (QLatin1String (aCase.myName)));
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, QByteArray (aCart).replace ("<up_axis>Y_UP</up_axis>", aCase.myUpAxis)));
        const FBXBridge_UpAxisTest_Collada aDrawn = FBXBridge_UpAxisTest_ReadWithPycollada (anInput);
        ASSERT_TRUE (aDrawn.myIsRead) << aDrawn.myText.toStdString();

        const QString aName = QStringLiteral ("out_%1").arg (QLatin1String (aCase.myName));
        ExpectConverted (anInput, { aName + QStringLiteral (".stl"), aName + QStringLiteral (".dae") });
        const FBXAssimp::Scene aStl = FBXAssimp::Read (Path (aName + QStringLiteral (".stl")).toStdString());
        ASSERT_TRUE (aStl.myIsRead) << aStl.myError;
        EXPECT_EQ (static_cast<long> (aStl.myTriangles), aDrawn.myTriangles);
        FBXBridge_UpAxisTest_ExpectBox (FBXBridge_UpAxisTest_AssimpBox (aStl, 1.0), aDrawn.myBox, "STL");

        const FBXBridge_UpAxisTest_Collada aWritten = FBXBridge_UpAxisTest_ReadWithPycollada (Path (aName + QStringLiteral (".dae")));
        ASSERT_TRUE (aWritten.myIsRead) << aWritten.myText.toStdString();
        EXPECT_EQ (aWritten.myUpAxis.toStdString(), "Z_UP");
        EXPECT_EQ (aWritten.myTriangles, aDrawn.myTriangles);
        FBXBridge_UpAxisTest_ExpectBox (aWritten.myBox, aDrawn.myBox, "the Collada written");

        ExpectConverted (Path (aName + QStringLiteral (".dae")), { aName + QStringLiteral ("_back.stl") });
        const FBXAssimp::Scene aBack = FBXAssimp::Read (Path (aName + QStringLiteral ("_back.stl")).toStdString());
        ASSERT_TRUE (aBack.myIsRead) << aBack.myError;
        FBXBridge_UpAxisTest_ExpectBox (FBXBridge_UpAxisTest_AssimpBox (aBack, 1.0), aDrawn.myBox, "read back");
    }
}

// jeep1.fbx is Y up (UpAxis 1, front +Z): its steering parts stood along
// the model's y, the jeep on its tail. assimp keeps the file's coordinates
// (centimetres); by the file's axes they go to the model as (x, -z, y). The
// FBX written says UpAxis 2 over the model's coordinates, and reads back so.
TEST_F (FBXBridge_UpAxisTest, FbxUpAxisIsTheModelsZ)
{
    const QString anInput = FBXBridge_UpAxisTest_Fixture (QStringLiteral ("jeep1_steering.fbx"));
    EXPECT_EQ (FBXBridge_UpAxisTest_FbxUpAxis (anInput), 1);
    const FBXAssimp::Scene aDrawn = FBXAssimp::Read (anInput.toStdString());
    ASSERT_TRUE (aDrawn.myIsRead) << aDrawn.myError;
    const FBXBridge_UpAxisTest_Box aFile = FBXBridge_UpAxisTest_AssimpBox (aDrawn, 10.0);
    const FBXBridge_UpAxisTest_Box aZUp  = { aFile[0], -aFile[5], aFile[1], aFile[3], -aFile[2], aFile[4] };

    ExpectConverted (anInput, { QStringLiteral ("jeep.stl"), QStringLiteral ("jeep.fbx") });
    const FBXAssimp::Scene aStl = FBXAssimp::Read (Path (QStringLiteral ("jeep.stl")).toStdString());
    ASSERT_TRUE (aStl.myIsRead) << aStl.myError;
    EXPECT_EQ (aStl.myTriangles, aDrawn.myTriangles);
    FBXBridge_UpAxisTest_ExpectBox (FBXBridge_UpAxisTest_AssimpBox (aStl, 1.0), aZUp, "STL");

    EXPECT_EQ (FBXBridge_UpAxisTest_FbxUpAxis (Path (QStringLiteral ("jeep.fbx"))), 2);
    const FBXAssimp::Scene aWritten = FBXAssimp::Read (Path (QStringLiteral ("jeep.fbx")).toStdString());
    ASSERT_TRUE (aWritten.myIsRead) << aWritten.myError;
    FBXBridge_UpAxisTest_ExpectBox (FBXBridge_UpAxisTest_AssimpBox (aWritten, 10.0), aZUp, "the FBX written");

    ExpectConverted (Path (QStringLiteral ("jeep.fbx")), { QStringLiteral ("jeep_back.stl") });
    const FBXAssimp::Scene aBack = FBXAssimp::Read (Path (QStringLiteral ("jeep_back.stl")).toStdString());
    ASSERT_TRUE (aBack.myIsRead) << aBack.myError;
    FBXBridge_UpAxisTest_ExpectBox (FBXBridge_UpAxisTest_AssimpBox (aBack, 1.0), aZUp, "read back");
}

namespace {

//! assimp's triangles of a file, each vertex placed by its nodes, in the
//! file's own coordinates times theScale.
//! theMesh (when not negative) keeps that mesh of assimp's alone.
std::vector<std::array<double, 3> > FBXBridge_UpAxisTest_Corners (const QString& thePath, double theScale, int theMesh = -1,
                                                                  unsigned* theMeshes = nullptr)
{
    std::vector<std::array<double, 3> > aCorners;
    Assimp::Importer                    anImporter;
    const aiScene* aScene = anImporter.ReadFile (thePath.toStdString(), aiProcess_PreTransformVertices | aiProcess_Triangulate);
    if (theMeshes != nullptr) {
        *theMeshes = aScene ? aScene->mNumMeshes : 0;
    }
    for (unsigned m = 0; aScene && m < aScene->mNumMeshes; ++m) {
        if (theMesh >= 0 && m != static_cast<unsigned> (theMesh)) {
            continue;
        }
        const aiMesh* aMesh = aScene->mMeshes[m];
        for (unsigned f = 0; f < aMesh->mNumFaces; ++f) {
            if (aMesh->mFaces[f].mNumIndices != 3) {
                continue;
            }
            for (unsigned c = 0; c < 3; ++c) {
                const aiVector3D& aPoint = aMesh->mVertices[aMesh->mFaces[f].mIndices[c]];
                aCorners.push_back ({ theScale * aPoint.x, theScale * aPoint.y, theScale * aPoint.z });
            }
        }
    }
    return aCorners;
}

std::set<std::array<long, 3> > FBXBridge_UpAxisTest_Rounded (const std::vector<std::array<double, 3> >& theCorners)
{
    std::set<std::array<long, 3> > aSet;
    for (const std::array<double, 3>& aCorner : theCorners) {
        aSet.insert ({ std::lround (100. * aCorner[0]), std::lround (100. * aCorner[1]), std::lround (100. * aCorner[2]) });
    }
    return aSet;
}

//! The volume the triangles enclose, positive when they face outwards.
double FBXBridge_UpAxisTest_Volume (const std::vector<std::array<double, 3> >& theCorners)
{
    double aVolume = 0.;
    for (size_t i = 0; i + 2 < theCorners.size(); i += 3) {
        const std::array<double, 3>&a = theCorners[i], &b = theCorners[i + 1], &c = theCorners[i + 2];
        aVolume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6.;
    }
    return aVolume;
}

} // namespace

// The four cubes of cubes_with_names.fbx, one mirrored (scaled by -1 in Y)
// and one pivoted (the rotation and scaling pivots and scaling offset of
// assimp's test/models/FBX/cubes_with_mirroring_and_pivot.fbx), declared in
// its Y-up axes and in the left-handed ones of /work/shared/cases/fbx
// (Up X / Front Z / Coord Y; Up -Y), the mirrored node also with a pre-
// and a post-rotation of its own: the scene turns whole. The STL holds
// the corners assimp places in the file, each taken by the turn the declared
// axes give to the model's (coord to +X, front to -Y, up to +Z), and every
// cube faces outwards, as in the file.
TEST_F (FBXBridge_UpAxisTest, FbxMirroredPivotedAndLeftHandedScenesTurnWhole)
{
    const QString aSource = TornavellTest::DataPath (QStringLiteral ("fbx/cubes_with_names.fbx"));
    QFile         aFile (aSource);
    if (!aFile.open (QIODevice::ReadOnly)) {
        GTEST_SKIP() << "missing test data";
    }
    const QByteArray aText = aFile.readAll();
    struct Case
    {
        const char* myName;
        int         myUp, myUpSign, myFront, myFrontSign, myCoord, myCoordSign;
        bool        myIsMirroredAndPivoted;
        bool        myIsMirrorTurned; //!< the mirrored node has a pre- and a post-rotation of its own
    };
    const Case THE_CASES[] = {
        { "Y up, a node mirrored and one pivoted", 1, 1, 2, 1, 0, 1, true, false },
        { "Up X, Front Z, Coord Y (left-handed)", 0, 1, 2, 1, 1, 1, false, false },
        { "Up -Y (left-handed)", 1, -1, 2, 1, 0, 1, false, false },
        { "Up X, left-handed, a node mirrored and one pivoted", 0, 1, 2, 1, 1, 1, true, false },
        { "Y up, the mirrored node turned before and after its rotation", 1, 1, 2, 1, 0, 1, true, true },
        { "Up -Y, the mirrored node turned before and after its rotation", 1, -1, 2, 1, 0, 1, true, true },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        QByteArray aFbx = aText;
        const auto aSet = [&aFbx] (const char* theKey, int theValue) {
            const QByteArray aKey = QByteArray ("P: \"") + theKey + "\", \"int\", \"Integer\", \"\",";
            const int        anAt = aFbx.indexOf (aKey);
            ASSERT_GE (anAt, 0) << theKey;
            const int anEnd = aFbx.indexOf ('\n', anAt);
            aFbx.replace (anAt, anEnd - anAt, aKey + QByteArray::number (theValue));
        };
        aSet ("UpAxis", aCase.myUp);
        aSet ("UpAxisSign", aCase.myUpSign);
        aSet ("FrontAxis", aCase.myFront);
        aSet ("FrontAxisSign", aCase.myFrontSign);
        aSet ("CoordAxis", aCase.myCoord);
        aSet ("CoordAxisSign", aCase.myCoordSign);
        if (aCase.myIsMirroredAndPivoted) {
            const QByteArray aScaling = "\"Lcl Scaling\", \"Lcl Scaling\", \"\", \"A\",10,10,10";
            ASSERT_GE (aFbx.indexOf (aScaling), 0);
            if (aCase.myIsMirrorTurned) {
                // The reader placed a mirrored node by its rotation alone.
                const QByteArray aProperties = "Properties70:  {\n";
                const int        anAt        = aFbx.lastIndexOf (aProperties, aFbx.indexOf (aScaling));
                ASSERT_GE (anAt, 0);
                aFbx.insert (anAt + aProperties.size(), "\t\t\tP: \"RotationActive\", \"bool\", \"\", \"\",1\n"
                                                        "\t\t\tP: \"PreRotation\", \"Vector3D\", \"Vector\", \"\",30,0,45\n"
                                                        "\t\t\tP: \"PostRotation\", \"Vector3D\", \"Vector\", \"\",0,20,0\n");
            }
            aFbx.replace (aFbx.indexOf (aScaling), aScaling.size(), "\"Lcl Scaling\", \"Lcl Scaling\", \"\", \"A\",10,-10,10");
            const QByteArray aLast = "\"Model::\xd0\x9a\xd1\x83\xd0\xb1\x31\", \"Mesh\" {\n\t\tVersion: 232\n\t\tProperties70:  {\n";
            const int        anAt  = aFbx.lastIndexOf (aLast);
            ASSERT_GE (anAt, 0);
            aFbx.insert (anAt + aLast.size(),
                         "\t\t\tP: \"RotationPivot\", \"Vector3D\", \"Vector\", \"\",-0.578102593944473,0.709856817059169,-0.892474638271642\n"
                         "\t\t\tP: \"ScalingOffset\", \"Vector3D\", \"Vector\", \"\",0.168946330316482,-0.207450555573549,0.260819301999204\n"
                         "\t\t\tP: \"ScalingPivot\", \"Vector3D\", \"Vector\", \"\",-0.747048924260949,0.917307372632704,-1.15329394027084\n");
        }
        Write (QStringLiteral ("cubes.fbx"), aFbx);
        ExpectConverted (Path (QStringLiteral ("cubes.fbx")), { QStringLiteral ("cubes.stl") });

        // Centimetres in the file, millimetres in the STL.
        const std::vector<std::array<double, 3> > aDrawn = FBXBridge_UpAxisTest_Corners (Path (QStringLiteral ("cubes.fbx")), 10.);
        ASSERT_FALSE (aDrawn.empty());
        std::vector<std::array<double, 3> > aTurned;
        for (const std::array<double, 3>& aPoint : aDrawn) {
            aTurned.push_back ({ aCase.myCoordSign * aPoint[static_cast<size_t> (aCase.myCoord)],
                                 -aCase.myFrontSign * aPoint[static_cast<size_t> (aCase.myFront)],
                                 aCase.myUpSign * aPoint[static_cast<size_t> (aCase.myUp)] });
        }
        const std::vector<std::array<double, 3> > anOurs = FBXBridge_UpAxisTest_Corners (Path (QStringLiteral ("cubes.stl")), 1.);
        EXPECT_EQ (anOurs.size(), aDrawn.size());
        EXPECT_EQ (FBXBridge_UpAxisTest_Rounded (anOurs), FBXBridge_UpAxisTest_Rounded (aTurned));
        // A mirror, of a node or of the axes, keeps every cube facing
        // outwards here (assimp leaves a mirrored node's cube inside out).
        unsigned aMeshes = 0;
        FBXBridge_UpAxisTest_Corners (Path (QStringLiteral ("cubes.fbx")), 10., -1, &aMeshes);
        double aFileVolume = 0.;
        for (unsigned m = 0; m < aMeshes; ++m) {
            aFileVolume += std::abs (FBXBridge_UpAxisTest_Volume (FBXBridge_UpAxisTest_Corners (Path (QStringLiteral ("cubes.fbx")), 10., int (m))));
        }
        EXPECT_GT (aFileVolume, 1e3);
        EXPECT_NEAR (FBXBridge_UpAxisTest_Volume (anOurs), aFileVolume, 1e-3 * aFileVolume);
    }
}

// A Collada node holding one geometry of two primitives of their own
// materials (as motoman's hc10dt link_6_t.dae: one node, three primitives)
// read and written three times: pycollada finds the same nodes every time
// (16, 46, 106 before: a node per model level, "RootAssembly", "RootNode"
// and "Scene" among them) and the same triangles; neither the scene's root
// nor the visual scene becomes a node.
TEST_F (FBXBridge_UpAxisTest, ColladaTreeStaysOverRoundTrips)
{
    const QByteArray aFile =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
        "<asset><unit name=\"meter\" meter=\"1\"/><up_axis>Y_UP</up_axis></asset>\n"
        "<library_effects><effect id=\"re\"><profile_COMMON><technique sid=\"t\"><phong><diffuse><color>1 0 0 1</color></diffuse></phong>"
        "</technique></profile_COMMON></effect><effect id=\"be\"><profile_COMMON><technique sid=\"t\"><phong><diffuse><color>0 0 1 1</color>"
        "</diffuse></phong></technique></profile_COMMON></effect></library_effects>\n"
        "<library_materials><material id=\"red\" name=\"red\"><instance_effect url=\"#re\"/></material>"
        "<material id=\"blue\" name=\"blue\"><instance_effect url=\"#be\"/></material></library_materials>\n"
        "<library_geometries><geometry id=\"g\" name=\"g\"><mesh>\n"
        "<source id=\"p\"><float_array id=\"pa\" count=\"15\">0 0 0 1 0 0 1 1 0 0 1 0 0 0 1</float_array><technique_common>"
        "<accessor source=\"#pa\" count=\"5\" stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
        "<param name=\"Z\" type=\"float\"/></accessor></technique_common></source>\n"
        "<vertices id=\"v\"><input semantic=\"POSITION\" source=\"#p\"/></vertices>\n"
        "<triangles count=\"2\" material=\"m1\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><p>0 1 2 0 2 3</p></triangles>\n"
        "<triangles count=\"1\" material=\"m2\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><p>0 1 4</p></triangles>\n"
        "</mesh></geometry></library_geometries>\n"
        "<library_visual_scenes><visual_scene id=\"Scene\" name=\"Scene\"><node id=\"Test\" name=\"Test\"><translate>1 2 3</translate>"
        "<instance_geometry url=\"#g\"><bind_material><technique_common><instance_material symbol=\"m1\" target=\"#red\"/>"
        "<instance_material symbol=\"m2\" target=\"#blue\"/></technique_common></bind_material></instance_geometry></node>"
        "</visual_scene></library_visual_scenes>\n"
        "<scene><instance_visual_scene url=\"#Scene\"/></scene>\n</COLLADA>\n";
    Write (QStringLiteral ("link.dae"), aFile);
    const FBXBridge_UpAxisTest_Collada aDrawn = FBXBridge_UpAxisTest_ReadWithPycollada (Path (QStringLiteral ("link.dae")));
    ASSERT_TRUE (aDrawn.myIsRead) << aDrawn.myText.toStdString();
    QString     anInput = Path (QStringLiteral ("link.dae"));
    QStringList aFirst;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE (i);
        const QString anOutput = QStringLiteral ("trip%1.dae").arg (i);
        ExpectConverted (anInput, { anOutput });
        const FBXBridge_UpAxisTest_Collada aBack = FBXBridge_UpAxisTest_ReadWithPycollada (Path (anOutput));
        ASSERT_TRUE (aBack.myIsRead) << aBack.myText.toStdString();
        EXPECT_EQ (aBack.myTriangles, aDrawn.myTriangles);
        FBXBridge_UpAxisTest_ExpectBox (aBack.myBox, aDrawn.myBox, "the triangles' box");
        for (const char* aName : { "RootNode", "Scene", "RootAssembly" }) {
            EXPECT_FALSE (aBack.myNodes.contains (QString::fromLatin1 (aName))) << aName << ": " << aBack.myNodes.join (' ').toStdString();
        }
        EXPECT_TRUE (aBack.myNodes.contains (QStringLiteral ("Test"))) << aBack.myNodes.join (' ').toStdString();
        if (i == 1) {
            aFirst = aBack.myNodes;
            // The node and a node per primitive's part.
            EXPECT_LE (aFirst.size(), 3) << aFirst.join (' ').toStdString();
        } else {
            EXPECT_EQ (aBack.myNodes, aFirst);
        }
        anInput = Path (anOutput);
    }
}

// An instance and what it places are one node in glTF, as in Collada: the
// GLB of a STEP assembly (as1: assemblies placed in assemblies, parts used
// again) read by assimp has the node tree pycollada reads in our Collada
// file of it, each node named (55 nodes before, half of them a nameless
// placement above a named node), the meshes written once and the world box
// the Collada's (assimp's +Y up turned to Z).
TEST_F (FBXBridge_UpAxisTest, GltfInstanceAndWhatItPlacesAreOneNode)
{
    ExpectConverted (TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")), { QStringLiteral ("as1.glb"), QStringLiteral ("as1.dae") });
    const FBXBridge_UpAxisTest_Collada aCollada = FBXBridge_UpAxisTest_ReadWithPycollada (Path (QStringLiteral ("as1.dae")));
    ASSERT_TRUE (aCollada.myIsRead) << aCollada.myText.toStdString();

    Assimp::Importer anImporter;
    const aiScene*   aScene = anImporter.ReadFile (Path (QStringLiteral ("as1.glb")).toStdString(), 0);
    ASSERT_TRUE (aScene && aScene->mRootNode) << anImporter.GetErrorString();
    // Depth first, as the Collada oracle lists them; the scene's root (the
    // model's turn to +Y up) is no node of the Collada file.
    QStringList                 aNodes;
    std::vector<const aiNode*>  aStack;
    for (unsigned i = aScene->mRootNode->mNumChildren; i > 0; --i) {
        aStack.push_back (aScene->mRootNode->mChildren[i - 1]);
    }
    while (!aStack.empty()) {
        const aiNode* aNode = aStack.back();
        aStack.pop_back();
        aNodes << QString::fromUtf8 (aNode->mName.C_Str());
        for (unsigned i = aNode->mNumChildren; i > 0; --i) {
            aStack.push_back (aNode->mChildren[i - 1]);
        }
    }
    EXPECT_EQ (aNodes.join (' ').toStdString(), aCollada.myNodes.join (' ').toStdString());
    EXPECT_EQ (aScene->mNumMeshes, 5u);

    const FBXAssimp::Scene aRead = FBXAssimp::Read (Path (QStringLiteral ("as1.glb")).toStdString());
    ASSERT_TRUE (aRead.myIsRead) << aRead.myError;
    EXPECT_EQ (long (aRead.myTriangles), aCollada.myTriangles);
    FBXBridge_UpAxisTest_ExpectBox ({ 1000. * aRead.myMin[0], -1000. * aRead.myMax[2], 1000. * aRead.myMin[1], 1000. * aRead.myMax[0],
                                      -1000. * aRead.myMin[2], 1000. * aRead.myMax[1] },
                                    aCollada.myBox, "the world box");
}
