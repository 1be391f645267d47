// The format a file's first bytes show, over every real file of the shared
// test data: each is known as its own format or not at all, never as
// another one (which would refuse a good file), and the text formats
// without a signature are known by their lines.

#include <TornavellTest.hxx>
#include <Tornavell_ContentFormat.hxx>

#include <gtest/gtest.h>

#include <QDirIterator>

using velto::Tornavell_ContentFormat;

TEST (TornavellCli_ContentFormatTest, RealFilesShowTheirOwnFormatOrNone)
{
    const struct { const char* myFolder; const char* myFormat; } THE_FOLDERS[] = {
        { "step", "STEP" }, { "iges", "IGES" },   { "xt", "Parasolid" }, { "sat", "ACIS" }, { "jt", "JT" },     { "ifc", "IFC" },
        { "3dm", "Rhino" }, { "vrml", "VRML" },   { "stl", "STL" },      { "obj", "OBJ" },  { "fbx", "FBX" },   { "dxf", "DXF" },
        { "dae", "Collada" }, { "gltf", "glTF" }, { "x3d", "X3D" },      { "brep", "BRep" },
    };
    int aNbFiles = 0;
    for (const auto& aFolder : THE_FOLDERS) {
        QDirIterator anIt (TornavellTest::DataPath (QLatin1String (aFolder.myFolder)), QDir::Files);
        while (anIt.hasNext()) {
            const QString aPath = anIt.next();
            const QString aFormat = Tornavell_ContentFormat::OfFile (aPath);
            EXPECT_TRUE (aFormat.isEmpty() || aFormat == QLatin1String (aFolder.myFormat))
                << aPath.toStdString() << " shows " << aFormat.toStdString();
            ++aNbFiles;
        }
    }
    ASSERT_GT (aNbFiles, 0) << "no shared test data";

    const struct { const char* myFile; const char* myFormat; } THE_TEXTS[] = {
        { "obj/box.obj", "OBJ" },          { "obj/WusonOBJ.obj", "OBJ" },      { "obj/cube_usemtl.obj", "OBJ" },
        { "stl/Spider_ascii.stl", "STL" }, { "stl/triangle.stl", "STL" },      { "sat/prism.sat", "ACIS" },
        { "obj/spider.mtl", "" },          { "stl/Spider_binary.stl", "STL" }, { "iges/bearing.iges", "IGES" },
        { "iges/PRO20359-L1.igs", "IGES" },
    };
    for (const auto& aText : THE_TEXTS) {
        EXPECT_EQ (Tornavell_ContentFormat::OfFile (TornavellTest::DataPath (QLatin1String (aText.myFile))).toStdString(), aText.myFormat)
            << aText.myFile;
    }
}

// Binary bytes that happen to begin like a text format are no such file;
// binary STL is known by its size alone (84 + 50 bytes a facet).
TEST (TornavellCli_ContentFormatTest, BinaryLookAlikesShowNone)
{
    QByteArray aSolid ("solid binary header");
    aSolid.append (QByteArray (80 - aSolid.size(), ' ')).append (QByteArray ("\x02\0\0\0", 4)).append ("facet normal");
    QByteArray aVertex ("v 1 2 3\n");
    aVertex.append ('\0').append ("f 1 2 3\n");
    for (const QByteArray& aBytes : { aSolid, aVertex, QByteArray ("# only a comment\n"), QByteArray ("1 2 3 4\nx\n") }) {
        EXPECT_TRUE (Tornavell_ContentFormat::OfHead (aBytes).isEmpty()) << aBytes.toStdString();
    }
    QByteArray aStl (80, 'x');
    aStl.append (QByteArray ("\x02\0\0\0", 4)).append (QByteArray (100, '\0'));
    EXPECT_EQ (Tornavell_ContentFormat::OfHead (aStl, aStl.size()).toStdString(), "STL");
    EXPECT_TRUE (Tornavell_ContentFormat::OfHead (aStl, aStl.size() + 1).isEmpty());
    EXPECT_TRUE (Tornavell_ContentFormat::OfHead (aStl).isEmpty()) << "no size, no binary STL";
}
