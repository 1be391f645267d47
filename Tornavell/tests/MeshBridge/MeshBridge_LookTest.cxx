// Textures of OBJ files through tornavellconv: a material library naming a
// texture file that is not there left it out with no word; it is told, with
// the number of such files and the first, and the OBJ written (textures
// written) names none. Judged by the console and the library written.

#include <TornavellTest.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

TEST (MeshBridge_LookTest, ObjTextureFilesNotFoundAreTold)
{
    TornavellTest::User aUser;
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_WRITE_TEXTURES"), QStringLiteral ("1"));
    QTemporaryDir aDir;
    const QString anInput = aDir.filePath (QStringLiteral ("m.obj"));
    ASSERT_TRUE (TornavellTest::WriteBytes (anInput, "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl a\nf 1/1 2/2 3/3\n"));
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.filePath (QStringLiteral ("m.mtl")),
                                            "newmtl a\nKd 1 0 0\nmap_Kd gone.png\nmap_Ks textures/gone too.png\n"));
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), QStringLiteral ("out.obj") },
                                                              anEnv, aDir.path());
    const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aText;
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Reading %1:\n  WARNING: OBJ: material library %2: 2 texture file(s) are not found, the "
                                                         "first \"gone.png\" on line 3; their textures are left out\n")
                                             .arg (anInput, aDir.filePath (QStringLiteral ("m.mtl")))))
        << aText;
    const QString aLibrary = TornavellTest::ReadText (aDir.filePath (QStringLiteral ("out.mtl")));
    EXPECT_TRUE (aLibrary.contains (QStringLiteral ("Kd 1.000000 0.000000 0.000000\n"))) << aLibrary.toStdString();
    EXPECT_FALSE (aLibrary.contains (QStringLiteral ("map_"))) << aLibrary.toStdString();
}
