// tornavellconv on FBX and Collada files other programs write, and on
// damaged and hostile ones made here: its exit status, its console, and its
// output as assimp's library reads it.

#include <FBXAssimp.hxx>
#include <TornavellTest.hxx>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <set>

namespace {

class FBXBridge_ConvertTest : public ::testing::Test
{
protected:
    TornavellTest::Result Convert (const QString& theIn, const QString& theOut)
    {
        return TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                   { QStringLiteral ("-i"), theIn, QStringLiteral ("-e"), theOut }, myUser.Environment(), myDir.path());
    }

    QString Path (const QString& theName) const { return myDir.path() + QLatin1Char ('/') + theName; }

    QString Write (const QString& theName, const QByteArray& theBytes) const
    {
        QFile aFile (Path (theName));
        EXPECT_TRUE (aFile.open (QIODevice::WriteOnly));
        aFile.write (theBytes);
        return aFile.fileName();
    }

    static QByteArray Read (const QString& thePath)
    {
        QFile aFile (thePath);
        return aFile.open (QIODevice::ReadOnly) ? aFile.readAll() : QByteArray();
    }

    static QString     Console (const TornavellTest::Result& theResult) { return theResult.myOut + theResult.myErr; }
    static std::string Text (const TornavellTest::Result& theResult) { return Console (theResult).toStdString(); }

    TornavellTest::User myUser;
    QTemporaryDir       myDir;
};

//! A Collada document around theLibraries and a visual scene holding theScene.
QByteArray FBXBridge_ConvertTest_Collada (const QString& theLibraries, const QString& theScene, const QString& theAsset = QString())
{
    return (QStringLiteral ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
                            "<asset>%3<up_axis>Z_UP</up_axis></asset>\n%1\n"
                            "<library_visual_scenes><visual_scene id=\"scene\">%2</visual_scene></library_visual_scenes>\n"
                            "<scene><instance_visual_scene url=\"#scene\"/></scene>\n</COLLADA>\n")
                .arg (theLibraries, theScene, theAsset))
        .toUtf8();
}

//! A geometry "tri" of theTriangles triangles whose positions are
//! thePositions (9 numbers per triangle unless theCount says otherwise);
//! thePrimitive replaces its <triangles> element when given.
QString FBXBridge_ConvertTest_Geometry (const QString& thePositions, int theCount, const QString& theAccessor = QString(),
                                        const QString& thePrimitive = QString())
{
    const QString anAccessor = theAccessor.isEmpty()
                                 ? QStringLiteral ("<accessor source=\"#pos\" count=\"%1\" stride=\"3\">").arg (theCount / 3)
                                 : theAccessor;
    QString aPrimitive = thePrimitive;
    if (aPrimitive.isEmpty()) {
        QString anIndices;
        for (int i = 0; i < theCount / 3; ++i) {
            anIndices += QString::number (i) + QLatin1Char (' ');
        }
        aPrimitive = QStringLiteral ("<triangles count=\"%1\"><input semantic=\"VERTEX\" source=\"#vtx\" offset=\"0\"/><p>%2</p></triangles>")
                         .arg (theCount / 9)
                         .arg (anIndices);
    }
    return QStringLiteral ("<library_geometries><geometry id=\"tri\" name=\"tri\"><mesh>"
                           "<source id=\"src\"><float_array id=\"pos\" count=\"%1\">%2</float_array>"
                           "<technique_common>%3<param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
                           "<param name=\"Z\" type=\"float\"/></accessor></technique_common></source>"
                           "<vertices id=\"vtx\"><input semantic=\"POSITION\" source=\"#src\"/></vertices>%4"
                           "</mesh></geometry></library_geometries>")
        .arg (theCount)
        .arg (thePositions, anAccessor, aPrimitive);
}

const QString THE_FBXBridge_ConvertTest_Triangle = QStringLiteral ("0 0 0 1.5 0 0 0 2.25 0");
const QString THE_FBXBridge_ConvertTest_Placed   = QStringLiteral ("<node id=\"n\"><instance_geometry url=\"#tri\"/></node>");

std::set<std::vector<long> > FBXBridge_ConvertTest_Colours (const FBXAssimp::Scene& theScene)
{
    std::set<std::vector<long> > aColours;
    for (const std::vector<double>& aColour : theScene.myDiffuse) {
        aColours.insert ({ std::lround (1000 * aColour[0]), std::lround (1000 * aColour[1]), std::lround (1000 * aColour[2]) });
    }
    return aColours;
}

} // namespace

// The green and red cubes stay green and red for assimp once written back.
TEST_F (FBXBridge_ConvertTest, WrittenFbxKeepsItsMaterialsForOthers)
{
    const QString aSource = TornavellTest::DataPath (QStringLiteral ("fbx/cubes_with_names.fbx"));
    const auto    aResult = Convert (aSource, Path (QStringLiteral ("cubes.fbx")));
    ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
    const FBXAssimp::Scene aTheirs = FBXAssimp::Read (aSource.toStdString());
    const FBXAssimp::Scene aBack   = FBXAssimp::Read (Path (QStringLiteral ("cubes.fbx")).toStdString());
    ASSERT_TRUE (aTheirs.myIsRead && aBack.myIsRead) << aBack.myError;
    EXPECT_EQ (aBack.myMeshes, aTheirs.myMeshes);
    ASSERT_EQ (FBXBridge_ConvertTest_Colours (aTheirs).size(), 2u);
    EXPECT_EQ (FBXBridge_ConvertTest_Colours (aBack), FBXBridge_ConvertTest_Colours (aTheirs));
}

// The colour is the file's colour times its factor, as assimp reads it.
TEST_F (FBXBridge_ConvertTest, PhongFactorsScaleTheColours)
{
    const QString aSource = TornavellTest::DataPath (QStringLiteral ("fbx/phong_cube.fbx"));
    const auto    aResult = Convert (aSource, Path (QStringLiteral ("phong.obj")));
    ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
    const FBXAssimp::Scene aTheirs = FBXAssimp::Read (aSource.toStdString());
    const FBXAssimp::Scene aBack   = FBXAssimp::Read (Path (QStringLiteral ("phong.obj")).toStdString());
    ASSERT_EQ (aTheirs.myDiffuse.size(), 1u);
    ASSERT_EQ (aBack.myDiffuse.size(), 1u) << aBack.myError;
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR (aBack.myDiffuse[0][k], aTheirs.myDiffuse[0][k], 1e-6) << "channel " << k;
    }
}

// Binary FBX: a 'c' (byte) array, deflated as FBX SDK 2018 writes thumbnails,
// reads as assimp reads it; a value of a type no format version has is
// skipped with its record's remaining values.
TEST_F (FBXBridge_ConvertTest, ByteArraysAndUnknownValueTypes)
{
    const QByteArray aBox = Read (TornavellTest::DataPath (QStringLiteral ("fbx/box.fbx")));
    ASSERT_EQ (aBox.mid (23, 4), QByteArray ("\xe8\x1c\x00\x00", 4)) << "version 7400: 32-bit record fields";
    // The top-level null record: records are chained by their end offsets.
    uint32_t aPos = 27;
    for (uint32_t anEnd = 0; std::memcpy (&anEnd, aBox.constData() + aPos, 4), anEnd != 0;) {
        aPos = anEnd;
    }
    // One top-level record holding theValues and, as FBX SDK writes, a
    // nested "Version"; padded by a raw value so that the footer keeps its
    // alignment.
    const auto anInsert = [&] (const QByteArray& theName, const QByteArray& theValues, int theValueCount) {
        const auto aField = [] (uint32_t theValue) { return QByteArray (reinterpret_cast<const char*> (&theValue), 4); };
        QByteArray aRecord;
        for (uint32_t aPad = 0; aRecord.isEmpty() || aRecord.size() % 16 != 0; ++aPad) {
            const QByteArray aValues = theValues + 'R' + aField (aPad) + QByteArray (static_cast<int> (aPad), 'x');
            const uint32_t   aStart  = aPos + 13 + static_cast<uint32_t> (theName.size()) + static_cast<uint32_t> (aValues.size());
            const QByteArray aChild  = aField (aStart + 13 + 7 + 5) + aField (1) + aField (5) + char (7) + QByteArray ("Version") + 'I' + aField (100);
            const uint32_t   anEnd   = aStart + static_cast<uint32_t> (aChild.size()) + 13;
            aRecord = aField (anEnd) + aField (static_cast<uint32_t> (theValueCount + 1)) + aField (static_cast<uint32_t> (aValues.size()))
                    + char (theName.size()) + theName + aValues + aChild + QByteArray (13, '\0');
        }
        QByteArray aFile = aBox;
        aFile.insert (static_cast<int> (aPos), aRecord);
        return aFile;
    };
    QByteArray anImage;
    for (int i = 0; i < 4096; ++i) {
        anImage += static_cast<char> (i % 7 == 0 ? 0xff : i % 3);
    }
    uLongf     aSize = compressBound (static_cast<uLong> (anImage.size()));
    QByteArray aDeflated (static_cast<int> (aSize), '\0');
    ASSERT_EQ (compress2 (reinterpret_cast<Bytef*> (aDeflated.data()), &aSize, reinterpret_cast<const Bytef*> (anImage.constData()),
                          static_cast<uLong> (anImage.size()), 6),
               Z_OK);
    aDeflated.resize (static_cast<int> (aSize));
    const uint32_t aHead[3] = { static_cast<uint32_t> (anImage.size()), 1, static_cast<uint32_t> (aDeflated.size()) };
    const QString  aBytes   = Write (QStringLiteral ("bytes.fbx"), anInsert ("Thumbnail", 'c' + QByteArray (reinterpret_cast<const char*> (aHead), 12) + aDeflated, 1));
    const int32_t  aSeven   = 7;
    const QString  anOdd    = Write (QStringLiteral ("odd.fbx"), anInsert ("Odd", 'I' + QByteArray (reinterpret_cast<const char*> (&aSeven), 4) + "Z1234", 2));

    const FBXAssimp::Scene aTheirs = FBXAssimp::Read (aBytes.toStdString());
    ASSERT_TRUE (aTheirs.myIsRead) << aTheirs.myError;
    for (const QString& aFile : { aBytes, anOdd }) {
        SCOPED_TRACE (aFile.toStdString());
        const QString anOut    = aFile + QStringLiteral (".obj");
        const auto    aResult  = Convert (aFile, anOut);
        ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
        const FBXAssimp::Scene aBack = FBXAssimp::Read (anOut.toStdString());
        EXPECT_EQ (aBack.myTriangles, aTheirs.myTriangles);
    }
}
