// Colours and textures of VRML models through tornavellconv: face colours
// become a material each in the OBJ written, a texture url leading out of
// the model's folder ("../tex.png") is read as Coin3D reads it, one whose
// file is missing is told, and the writers that leave textures out (VRML,
// X3D, native) say so. Judged by the files written (the OBJ's material
// library, the VRML, X3D and native text) and the console.

#include <TornavellTest.hxx>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

TornavellTest::Result VRMLBridge_LookTest_Convert (const QProcessEnvironment& theEnv, const QString& theDir, const QString& theInput,
                                                  const QStringList& theOutputs)
{
    return TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                               QStringList { QStringLiteral ("-i"), theInput, QStringLiteral ("-e") } + theOutputs, theEnv, theDir);
}

//! A 4 by 4 pixel PNG image.
const QByteArray THE_VRMLBridge_LookTest_Png = QByteArray::fromHex (
    "89504e470d0a1a0a0000000d4948445200000004000000040802000000269309290000001049444154789c63f8cfc0004"
    "70cc47100ae930ff1d05f239e0000000049454e44ae426082");

//! A quad textured by the image theUrl names.
QByteArray VRMLBridge_LookTest_Textured (const char* theUrl)
{
    return QByteArray ("#VRML V2.0 utf8\nShape {\n  appearance Appearance { texture ImageTexture { url \"") + theUrl
         + "\" } }\n  geometry IndexedFaceSet { coord Coordinate { point [0 0 0, 1 0 0, 1 1 0, 0 1 0] } coordIndex [0 1 2 3 -1]\n"
           "    texCoord TextureCoordinate { point [0 0, 1 0, 1 1, 0 1] } texCoordIndex [0 1 2 3 -1] }\n}\n";
}

} // namespace

// An IndexedFaceSet coloured per face (colorPerVertex FALSE) gave an OBJ
// without a Kd: each colour is now a material of the library, used by its
// faces.
TEST (VRMLBridge_LookTest, FaceColoursBecomeObjMaterials)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = aDir.filePath (QStringLiteral ("faces.wrl"));
    ASSERT_TRUE (TornavellTest::WriteBytes (anInput, "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet {\n"
                                                     "  coord Coordinate { point [0 0 0, 1 0 0, 1 1 0, 0 1 0, 2 0 0, 2 1 0] }\n"
                                                     "  coordIndex [0 1 2 -1 1 4 5 -1] color Color { color [1 0 0, 0 1 0] } colorPerVertex FALSE } }\n"));
    const TornavellTest::Result aResult = VRMLBridge_LookTest_Convert (aUser.Environment(), aDir.path(), anInput, { QStringLiteral ("out.obj") });
    const std::string           aText   = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aText;
    const QString aLibrary = TornavellTest::ReadText (aDir.filePath (QStringLiteral ("out.mtl")));
    const QString anObj    = TornavellTest::ReadText (aDir.filePath (QStringLiteral ("out.obj")));
    EXPECT_EQ (aLibrary.count (QStringLiteral ("\nKd ")), 2) << aLibrary.toStdString();
    // Each material's Kd, in the order the faces use them.
    const QRegularExpression aMaterials (QStringLiteral ("newmtl Material_1\n[^\n]*\n[^\n]*\nKd 1.000000 0.000000 0.000000\n(?:[^\n]*\n)*"
                                                         "newmtl Material_2\n[^\n]*\n[^\n]*\nKd 0.000000 1.000000 0.000000\n"));
    EXPECT_TRUE (aMaterials.match (aLibrary).hasMatch()) << aLibrary.toStdString();
    EXPECT_TRUE (anObj.contains (QStringLiteral ("usemtl Material_1\nf 1 2 3\nusemtl Material_2\nf 2 5 6\n"))) << anObj.toStdString();
}

// tex_up.wrl of the crafted cases: an ImageTexture whose url is
// "../tex.png", the image in the folder above the model's. Coin3D reads it
// (its url leads from the model's folder); it was dropped with no word, as
// was one whose file is nowhere. The first is read (the OBJ written with
// textures names the image, copied beside it); the second is told, and so
// is a file up there that is no image, which a url leading out of the
// model's folder does not reach.
TEST (VRMLBridge_LookTest, TextureUrlLeadingUpIsReadAMissingOneTold)
{
    const struct
    {
        const char* myWhat;
        QByteArray  myAbove; // tex.png above the model's folder; none: no file
        const char* myWarning;
    } THE_CASES[] = {
        { "an image above", THE_VRMLBridge_LookTest_Png, nullptr },
        { "no file", QByteArray(), "  WARNING: VRML: the texture file \"../tex.png\" is not found from the file's folder; the texture is left out\n" },
        { "no image above", "some text",
          "  WARNING: VRML: the texture file \"../tex.png\" leads out of the file's folder to a file that is no image; the texture is left out\n" },
    };
    TornavellTest::User aUser;
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_WRITE_TEXTURES"), QStringLiteral ("1"));
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        QTemporaryDir aDir;
        ASSERT_TRUE (QDir (aDir.path()).mkpath (QStringLiteral ("models")) && QDir (aDir.path()).mkpath (QStringLiteral ("out")));
        const QString anInput = aDir.filePath (QStringLiteral ("models/tex_up.wrl"));
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, VRMLBridge_LookTest_Textured ("../tex.png")));
        if (!aCase.myAbove.isEmpty()) {
            ASSERT_TRUE (TornavellTest::WriteBytes (aDir.filePath (QStringLiteral ("tex.png")), aCase.myAbove));
        }
        const TornavellTest::Result aResult = VRMLBridge_LookTest_Convert (anEnv, aDir.path(), anInput, { QStringLiteral ("out/quad.obj") });
        const std::string           aText   = (aResult.myOut + aResult.myErr).toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << aText;
        const bool isRead = aCase.myWarning == nullptr;
        EXPECT_EQ (aResult.myErr.count (QStringLiteral ("WARNING")), isRead ? 0 : 1) << aText;
        if (!isRead) {
            EXPECT_TRUE (aResult.myErr.contains (QString::fromLatin1 (aCase.myWarning))) << aText;
        }
        const QString aLibrary = TornavellTest::ReadText (aDir.filePath (QStringLiteral ("out/quad.mtl")));
        EXPECT_EQ (aLibrary.contains (QStringLiteral ("\nmap_Kd tex.png\n")), isRead) << aLibrary.toStdString();
        EXPECT_EQ (TornavellTest::ReadBytes (aDir.filePath (QStringLiteral ("out/tex.png"))), isRead ? THE_VRMLBridge_LookTest_Png : QByteArray());
    }
}

// The VRML, X3D and native writers left a texture out with no word (the OBJ
// and glTF writers told it): each tells it, naming the setting that writes
// it, and with that setting writes it and says nothing.
TEST (VRMLBridge_LookTest, WritersTellTexturesTheyLeaveOut)
{
    const struct
    {
        const char* myOutput;
        const char* myWarning;
        const char* myWritten; // what the file holds when the texture is written
    } THE_WRITERS[] = {
        { "out.wrl", "  WARNING: VRML writer: 1 texture of the model is left out (the first: \"tex.png\"): textures are written with VELTO_WRITE_TEXTURES=1\n",
          "ImageTexture" },
        { "out.x3d", "  WARNING: X3D writer: 1 texture of the model is left out (the first: \"tex.png\"): textures are written with VELTO_WRITE_TEXTURES=1\n",
          "<ImageTexture" },
        { "out.xml",
          "  WARNING: Native writer: 1 texture of the model is left out (the first: \"tex.png\"): textures are written with VELTO_WRITE_TEXTURES=1 or "
          "the setting savetextures\n",
          "tex.png" },
    };
    TornavellTest::User aUser;
    for (const bool isWritten : { false, true }) {
        QTemporaryDir aDir;
        const QString anInput = aDir.filePath (QStringLiteral ("t.wrl"));
        ASSERT_TRUE (TornavellTest::WriteBytes (anInput, VRMLBridge_LookTest_Textured ("tex.png")));
        ASSERT_TRUE (TornavellTest::WriteBytes (aDir.filePath (QStringLiteral ("tex.png")), THE_VRMLBridge_LookTest_Png));
        QProcessEnvironment anEnv = aUser.Environment();
        if (isWritten) {
            anEnv.insert (QStringLiteral ("VELTO_WRITE_TEXTURES"), QStringLiteral ("1"));
        }
        QStringList anOutputs;
        for (const auto& aWriter : THE_WRITERS) {
            anOutputs << QString::fromLatin1 (aWriter.myOutput);
        }
        const TornavellTest::Result aResult = VRMLBridge_LookTest_Convert (anEnv, aDir.path(), anInput, anOutputs);
        const std::string           aText   = (aResult.myOut + aResult.myErr).toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << aText;
        for (const auto& aWriter : THE_WRITERS) {
            SCOPED_TRACE (std::string (aWriter.myOutput) + (isWritten ? " written" : " left out"));
            const QString anOutput = aDir.filePath (QString::fromLatin1 (aWriter.myOutput));
            EXPECT_EQ (aResult.myErr.contains (QStringLiteral ("Writing %1:\n%2").arg (QString::fromLatin1 (aWriter.myOutput), QString::fromLatin1 (aWriter.myWarning))), !isWritten)
                << aText;
            EXPECT_EQ (TornavellTest::ReadText (anOutput).contains (QString::fromLatin1 (aWriter.myWritten)), isWritten) << aText;
        }
        EXPECT_EQ (aResult.myErr.contains (QStringLiteral ("texture")), !isWritten) << aText;
    }
}

// The VRML writer (textures written) named a texture by its file's name and
// by the path the run was given ("in/tex.png"), neither of which leads from
// the folder of an output written elsewhere to the image: Coin3D could not
// read it; the X3D writer named it by that path alone. The texture is now
// copied beside the outputs and named so, and Coin3D reads the VRML output
// with no read error.
TEST (VRMLBridge_LookTest, VrmlWriterNamesATextureCoin3DFinds)
{
    TornavellTest::User aUser;
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (QStringLiteral ("VELTO_WRITE_TEXTURES"), QStringLiteral ("1"));
    QTemporaryDir aDir;
    ASSERT_TRUE (QDir (aDir.path()).mkpath (QStringLiteral ("in")) && QDir (aDir.path()).mkpath (QStringLiteral ("out")));
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.filePath (QStringLiteral ("in/t.wrl")), VRMLBridge_LookTest_Textured ("tex.png")));
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.filePath (QStringLiteral ("in/tex.png")), THE_VRMLBridge_LookTest_Png));
    const TornavellTest::Result aResult =
        VRMLBridge_LookTest_Convert (anEnv, aDir.path(), QStringLiteral ("in/t.wrl"), { QStringLiteral ("out/t.wrl"), QStringLiteral ("out/t.x3d") });
    const std::string aText = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aText;
    const QString anOutput = aDir.filePath (QStringLiteral ("out/t.wrl"));
    EXPECT_TRUE (TornavellTest::ReadText (anOutput).contains (QStringLiteral ("url [ \"tex.png\" ]\n"))) << TornavellTest::ReadText (anOutput).toStdString();
    EXPECT_EQ (TornavellTest::ReadBytes (aDir.filePath (QStringLiteral ("out/tex.png"))), THE_VRMLBridge_LookTest_Png);
    const QString anX3d = TornavellTest::ReadText (aDir.filePath (QStringLiteral ("out/t.x3d")));
    EXPECT_TRUE (anX3d.contains (QStringLiteral ("url=\"tex.png\""))) << anX3d.toStdString();
    const TornavellTest::Result aCoin =
        TornavellTest::Run (TornavellTest::BuildDir() + QStringLiteral ("/bin/vrml_coin_oracle"), { anOutput }, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ (aCoin.myStatus, 0) << aCoin.myErr.toStdString();
    EXPECT_TRUE (aCoin.myOut.contains (QStringLiteral ("\"triangles\": 2"))) << aCoin.myOut.toStdString();
    EXPECT_FALSE (aCoin.myErr.contains (QStringLiteral ("Could not read texture file"))) << aCoin.myErr.toStdString();
}
