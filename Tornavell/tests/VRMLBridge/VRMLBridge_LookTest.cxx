// Colours of VRML models through tornavellconv: face colours become a
// material each in the OBJ written. Judged by the files written (the OBJ
// and its material library).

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
