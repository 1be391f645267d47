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

#include <assimp/metadata.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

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
