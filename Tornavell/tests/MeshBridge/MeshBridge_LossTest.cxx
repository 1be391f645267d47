// What the mesh writers cannot hold, through tornavellconv: a model of
// lines alone, which no writer of triangles writes, and textures the OBJ
// and glTF writers leave out. The files written are read by assimp's
// library.
//
// indexed_line_set.wrl (VRMLBridge/data) is cut from castle-engine/demo-models
// (GNU GPL 2 or later); tex.png there is a crafted image.

#include <TornavellTest.hxx>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <gtest/gtest.h>

namespace {

QString MeshBridge_LossTest_Fixture (const QString& theRelative)
{
    return QString::fromLocal8Bit (qgetenv ("VELTO_TESTS_DIR")) + QLatin1Char ('/') + theRelative;
}

//! The diffuse textures of the materials assimp reads in a file; -1 when
//! it cannot read the file.
int MeshBridge_LossTest_DiffuseTextures (const QString& thePath)
{
    Assimp::Importer anImporter;
    const aiScene*   aScene = anImporter.ReadFile (thePath.toStdString(), 0);
    if (!aScene || !aScene->mRootNode) {
        return -1;
    }
    int aNb = 0;
    for (unsigned i = 0; i < aScene->mNumMaterials; ++i) {
        aNb += static_cast<int> (aScene->mMaterials[i]->GetTextureCount (aiTextureType_DIFFUSE));
    }
    return aNb;
}

} // namespace

// A model of lines alone: the STL writer wrote a file of no facet with
// "Done." while the OBJ writer failed. Every writer of triangles now fails
// alike, in the same words, and leaves no file.
TEST (MeshBridge_LossTest, ModelOfLinesAloneIsRefusedByEveryTriangleWriter)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = MeshBridge_LossTest_Fixture (QStringLiteral ("VRMLBridge/data/indexed_line_set.wrl"));
    for (const char* aWriter : { "STL", "OBJ", "glTF" }) {
        SCOPED_TRACE (aWriter);
        const QString aName = QStringLiteral ("lines.") + QString::fromLatin1 (aWriter).toLower().replace (QStringLiteral ("gltf"), QStringLiteral ("glb"));
        const TornavellTest::Result aRun = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, aName);
        const QString               aConsole = aRun.myOut + aRun.myErr;
        EXPECT_EQ (aRun.myStatus, 1) << aConsole.toStdString();
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("ERROR: Failed to export %1/%2. Exiting\n").arg (aDir.path(), aName))) << aConsole.toStdString();
        EXPECT_EQ (aRun.myErr.count (QStringLiteral ("  WARNING: %1 writer: the model holds no triangles to write\n").arg (QLatin1String (aWriter))), 1)
            << aConsole.toStdString();
        EXPECT_FALSE (aRun.myOut.contains (QStringLiteral ("Exporting %1/%2...Done.").arg (aDir.path(), aName))) << aConsole.toStdString();
        EXPECT_FALSE (QFile::exists (aDir.path() + QLatin1Char ('/') + aName));
    }
}

// A quad with an image texture (the case of ../shared/cases vrml/t.wrl):
// the OBJ writer writes textures only where VELTO_WRITE_TEXTURES says so,
// the glTF writer none. Each one it leaves out is told, naming the first;
// what assimp reads agrees.
TEST (MeshBridge_LossTest, TexturesLeftOutAreTold)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    ASSERT_TRUE (QFile::copy (MeshBridge_LossTest_Fixture (QStringLiteral ("VRMLBridge/data/tex.png")), aDir.path() + QStringLiteral ("/tex.png")));
    const QString anInput = aDir.path() + QStringLiteral ("/t.wrl");
    ASSERT_TRUE (TornavellTest::WriteText (
        anInput, QStringLiteral ("#VRML V2.0 utf8\nDEF Quad Shape {\n"
                                 "  appearance Appearance { material Material { diffuseColor 1 1 1 } texture ImageTexture { url \"tex.png\" } }\n"
                                 "  geometry IndexedFaceSet { coord Coordinate { point [0 0 0, 1 0 0, 1 1 0, 0 1 0] } coordIndex [0 1 2 3 -1]\n"
                                 "    texCoord TextureCoordinate { point [0 0, 1 0, 1 1, 0 1] } texCoordIndex [0 1 2 3 -1] }\n}\n")));
    const struct
    {
        const char* myOutput;
        bool        myIsWritingTextures; //!< VELTO_WRITE_TEXTURES=1
        const char* myWarning;           //!< null: none, and the texture is in the file
    } THE_CASES[] = {
        { "t.obj", false, "OBJ writer: 1 texture of the model is left out (the first: \"tex.png\"): textures are written with VELTO_WRITE_TEXTURES=1" },
        { "t_kept.obj", true, nullptr },
        { "t.glb", false, "glTF writer: 1 texture of the model is left out (the first: \"tex.png\"): the writer writes no textures" },
        { "t_kept.glb", true, "glTF writer: 1 texture of the model is left out (the first: \"tex.png\"): the writer writes no textures" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myOutput);
        QProcessEnvironment anEnv = aUser.Environment();
        anEnv.insert (QStringLiteral ("VELTO_WRITE_TEXTURES"), aCase.myIsWritingTextures ? QStringLiteral ("1") : QStringLiteral ("0"));
        const TornavellTest::Result aRun     = TornavellTest::Convert (anEnv, aDir.path(), anInput, QLatin1String (aCase.myOutput));
        const std::string           aConsole = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, 0) << aConsole;
        if (aCase.myWarning) {
            EXPECT_EQ (aRun.myErr.count (QStringLiteral ("  WARNING: %1\n").arg (QString::fromUtf8 (aCase.myWarning))), 1) << aConsole;
        } else {
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("texture"))) << aConsole;
        }
        EXPECT_EQ (MeshBridge_LossTest_DiffuseTextures (aDir.path() + QLatin1Char ('/') + QLatin1String (aCase.myOutput)), aCase.myWarning ? 0 : 1)
            << aConsole;
    }
}

// A texture whose file is no image (an OBJ's map_Kd naming a text file),
// with textures written: the native writer failed the export ("Cannot
// complete ... (is the disk full?)", status 1), and the VRML, OBJ and other
// writers copied the file beside the output, whatever file it was. Each
// writes the model, copies no such file and tells it by its file; a real
// image beside it is still copied. xmllint finds the native file's meshes
// of both triangles (one a material), Coin3D and assimp read the others'.
TEST (MeshBridge_LossTest, TextureThatIsNoImageIsNotCopied)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    ASSERT_TRUE (QFile::copy (MeshBridge_LossTest_Fixture (QStringLiteral ("VRMLBridge/data/tex.png")), aDir.path() + QStringLiteral ("/tex.png")));
    ASSERT_TRUE (TornavellTest::WriteText (aDir.path() + QStringLiteral ("/grain.png"), QStringLiteral ("not an image\n")));
    ASSERT_TRUE (TornavellTest::WriteText (aDir.path() + QStringLiteral ("/t.mtl"),
                                           QStringLiteral ("newmtl wood\nKd 1 1 1\nmap_Kd grain.png\nnewmtl tile\nKd 1 1 1\nmap_Kd tex.png\n")));
    const QString anInput = aDir.path() + QStringLiteral ("/t.obj");
    ASSERT_TRUE (TornavellTest::WriteText (anInput, QStringLiteral ("mtllib t.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nvt 1 1\n"
                                                                    "usemtl wood\nf 1/1 2/2 3/3\nusemtl tile\nf 2/2 4/4 3/3\n")));
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_WRITE_TEXTURES"), QStringLiteral ("1"));
    const QString aGrain = aDir.path() + QStringLiteral ("/grain.png");
    const struct
    {
        const char* myFolder;
        const char* myOutput;
        QString     myWarning;
        const char* myImages; //!< where the copied image goes, from the folder
    } THE_CASES[] = {
        { "native", "t.xml", QStringLiteral ("Texture file \"%1\" is left out (not an image): the model is written without it").arg (aGrain),
          "Textures/" },
        { "vrml", "t.wrl",
          QStringLiteral ("VRML writer: the texture \"%1\" is not copied beside the output: it is not an image; the output names it by its path "
                          "\"../grain.png\"")
              .arg (aGrain),
          "" },
        { "obj", "t.obj",
          QStringLiteral ("OBJ writer: the texture \"%1\" is not copied beside the output: it is not an image; the output names it by its path "
                          "\"../grain.png\"")
              .arg (aGrain),
          "" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myOutput);
        QDir (aDir.path()).mkdir (QLatin1String (aCase.myFolder));
        const QString               aFolder  = aDir.path() + QLatin1Char ('/') + QLatin1String (aCase.myFolder) + QLatin1Char ('/');
        const QString anOutput = QLatin1String (aCase.myFolder) + QLatin1Char ('/') + QLatin1String (aCase.myOutput);
        const TornavellTest::Result aRun     = TornavellTest::Convert (anEnv, aDir.path(), anInput, anOutput);
        const std::string           aConsole = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, 0) << aConsole;
        EXPECT_EQ (aRun.myErr.count (QStringLiteral ("  WARNING: ") + aCase.myWarning + QLatin1Char ('\n')), 1) << aConsole;
        EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
        EXPECT_TRUE (QFile::exists (aFolder + QLatin1String (aCase.myImages) + QStringLiteral ("tex.png")));
        EXPECT_FALSE (QFile::exists (aFolder + QLatin1String (aCase.myImages) + QStringLiteral ("grain.png")));
    }
    const TornavellTest::Result aMeshes = TornavellTest::Run (
        QStringLiteral ("xmllint"), { QStringLiteral ("--xpath"), QStringLiteral ("count(//poly/mesh)"), aDir.path() + QStringLiteral ("/native/t.xml") },
        QProcessEnvironment::systemEnvironment());
    EXPECT_EQ (aMeshes.myOut.trimmed(), QStringLiteral ("2")) << aMeshes.myErr.toStdString();
    const TornavellTest::Result aCoin = TornavellTest::Run (TornavellTest::BuildDir() + QStringLiteral ("/bin/vrml_coin_oracle"),
                                                            { aDir.path() + QStringLiteral ("/vrml/t.wrl") }, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ (aCoin.myStatus, 0) << aCoin.myErr.toStdString();
    EXPECT_TRUE (aCoin.myOut.contains (QStringLiteral ("\"triangles\": 2,"))) << aCoin.myOut.toStdString();
    EXPECT_EQ (TornavellTest::Workspace::Faces (aDir.path() + QStringLiteral ("/obj/t.obj")), 2);
}
