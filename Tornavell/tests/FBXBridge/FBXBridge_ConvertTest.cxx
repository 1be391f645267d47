// tornavellconv on FBX and Collada files other programs write, and on
// damaged and hostile ones made here: its exit status, its console, and its
// output as assimp's library reads it.

#include <FBXAssimp.hxx>
#include <TornavellTest.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <iostream>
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

//! An ASCII FBX 7.4 file whose Objects and Connections blocks hold
//! theObjects and theLinks, each line ending in a newline.
QByteArray FBXBridge_ConvertTest_Fbx (const QString& theObjects, const QString& theLinks)
{
    return QStringLiteral ("; FBX 7.4.0 project file\nFBXHeaderExtension:  {\n\tFBXHeaderVersion: 1003\n\tFBXVersion: 7400\n}\n"
                           "Objects:  {\n%1}\nConnections:  {\n%2}\n")
        .arg (theObjects, theLinks)
        .toUtf8();
}

//! The FBX mesh geometry theId, "Geometry::theName", of one triangle whose
//! nine coordinates are thePoints.
QString FBXBridge_ConvertTest_FbxTriangle (int theId, const QString& theName, const QString& thePoints)
{
    return QStringLiteral ("\tGeometry: %1, \"Geometry::%2\", \"Mesh\" {\n\t\tVertices: *9 {\n\t\t\ta: %3\n\t\t}\n"
                           "\t\tPolygonVertexIndex: *3 {\n\t\t\ta: 0,1,-3\n\t\t}\n\t\tGeometryVersion: 124\n\t}\n")
        .arg (theId)
        .arg (theName, thePoints);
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

//! A unit cube "g" of 12 triangles and the library node "cube" placing it,
//! then the further library nodes of %1.
const QString THE_FBXBridge_ConvertTest_Cube = QStringLiteral (
    "<library_geometries><geometry id=\"g\" name=\"box\"><mesh><source id=\"s\">"
    "<float_array id=\"pos\" count=\"24\">0 0 0 1 0 0 1 1 0 0 1 0 0 0 1 1 0 1 1 1 1 0 1 1</float_array><technique_common>"
    "<accessor source=\"#pos\" count=\"8\" stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
    "<param name=\"Z\" type=\"float\"/></accessor></technique_common></source><vertices id=\"v\"><input semantic=\"POSITION\" source=\"#s\"/>"
    "</vertices><triangles count=\"12\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/>"
    "<p>0 2 1 0 3 2 4 5 6 4 6 7 0 1 5 0 5 4 1 2 6 1 6 5 2 3 7 2 7 6 3 0 4 3 4 7</p></triangles></mesh></geometry>"
    "</library_geometries><library_nodes><node id=\"cube\" name=\"cube\"><instance_geometry url=\"#g\"/></node>%1</library_nodes>");

//! theTargets library nodes of the triangle, all instanced in the first of
//! theScenes visual scenes; the others are empty but for a blank.
QByteArray FBXBridge_ConvertTest_ManyScenes (int theTargets, int theScenes)
{
    QString aNodes, anInstances, aScenes;
    for (int i = 0; i < theTargets; ++i) {
        aNodes += QStringLiteral ("<node id=\"t%1\"><instance_geometry url=\"#tri\"/></node>").arg (i);
        anInstances += QStringLiteral ("<instance_node url=\"#t%1\"/>").arg (i);
    }
    for (int i = 1; i < theScenes; ++i) {
        aScenes += QStringLiteral ("<visual_scene id=\"s%1\"> </visual_scene>").arg (i);
    }
    return QStringLiteral ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                           "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n%1"
                           "<library_nodes>%2</library_nodes><library_visual_scenes><visual_scene id=\"scene\"><node>%3</node></visual_scene>%4"
                           "</library_visual_scenes><scene><instance_visual_scene url=\"#scene\"/></scene>\n</COLLADA>\n")
        .arg (FBXBridge_ConvertTest_Geometry (THE_FBXBridge_ConvertTest_Triangle, 9), aNodes, anInstances, aScenes)
        .toUtf8();
}

std::set<std::vector<long> > FBXBridge_ConvertTest_Colours (const FBXAssimp::Scene& theScene)
{
    std::set<std::vector<long> > aColours;
    for (const std::vector<double>& aColour : theScene.myDiffuse) {
        aColours.insert ({ std::lround (1000 * aColour[0]), std::lround (1000 * aColour[1]), std::lround (1000 * aColour[2]) });
    }
    return aColours;
}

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

// A Z_UP file keeps its height in z: the OBJ's box is the file's box as
// drawn (assimp told to keep the axes), in millimetres.
TEST_F (FBXBridge_ConvertTest, ZUpColladaKeepsItsZ)
{
    const QString aSource = TornavellTest::DataPath (QStringLiteral ("dae/teapot_instancenodes.DAE"));
    const auto    aResult = Convert (aSource, Path (QStringLiteral ("teapot.obj")));
    ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
    const FBXAssimp::Scene aDrawn = FBXAssimp::Read (aSource.toStdString(), false, true);
    const FBXAssimp::Scene aBack  = FBXAssimp::Read (Path (QStringLiteral ("teapot.obj")).toStdString());
    ASSERT_TRUE (aDrawn.myIsRead && aBack.myIsRead) << aBack.myError;
    EXPECT_EQ (aBack.myTriangles, aDrawn.myTriangles);
    double aDiagonal = 0.0;
    for (int k = 0; k < 3; ++k) {
        aDiagonal += std::pow (1000.0 * (aDrawn.myMax[k] - aDrawn.myMin[k]), 2);
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR (aBack.myMin[k], 1000.0 * aDrawn.myMin[k], 1e-3 * std::sqrt (aDiagonal)) << "axis " << k;
        EXPECT_NEAR (aBack.myMax[k], 1000.0 * aDrawn.myMax[k], 1e-3 * std::sqrt (aDiagonal)) << "axis " << k;
    }
}

// UTF-16 (either byte order) reads as the same text in UTF-8 does.
TEST_F (FBXBridge_ConvertTest, Utf16ColladaReadsAsItsUtf8)
{
    const QString aSource = TornavellTest::DataPath (QStringLiteral ("dae/duck.dae"));
    QString       aText   = QString::fromUtf8 (Read (aSource));
    aText.replace (QStringLiteral ("encoding=\"utf-8\""), QStringLiteral ("encoding=\"UTF-16\""));
    const FBXAssimp::Scene aTheirs = FBXAssimp::Read (aSource.toStdString());
    for (const bool isLittle : { true, false }) {
        SCOPED_TRACE (isLittle);
        QByteArray aBytes (isLittle ? "\xff\xfe" : "\xfe\xff", 2);
        for (const QChar aChar : aText) {
            const char aLow = static_cast<char> (aChar.unicode() & 0xff), aHigh = static_cast<char> (aChar.unicode() >> 8);
            aBytes += isLittle ? aLow : aHigh;
            aBytes += isLittle ? aHigh : aLow;
        }
        const QString anIn    = Write (QStringLiteral ("duck16.dae"), aBytes);
        const auto    aResult = Convert (anIn, Path (QStringLiteral ("duck16.obj")));
        ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
        EXPECT_FALSE (Console (aResult).contains (QStringLiteral ("FBX:"))) << Text (aResult);
        EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("duck16.obj")).toStdString()).myTriangles, aTheirs.myTriangles);
    }
}

// Bytes after the document's root element (kuka_experimental's
// lbr_iiwa_14_r820 base_link.dae ends its document, then holds NUL bytes
// and the tail of an older save): the document is read whole, as assimp
// and xmllint read it, and the bytes after it are told; a comment and
// blanks after the root are XML's own and pass silently.
TEST_F (FBXBridge_ConvertTest, BytesAfterTheRootAreToldNotRead)
{
    const QByteArray aDocument = FBXBridge_ConvertTest_Collada (THE_FBXBridge_ConvertTest_Cube.arg (QString()),
                                                                QStringLiteral ("<node><instance_node url=\"#cube\"/></node>"));
    const QByteArray aTail = QByteArray (998, '\0') + "0 1 2</p></triangles></mesh></geometry></library_geometries></COLLADA>\n";
    const struct
    {
        const char* myWhat;
        QByteArray  myBytes;
        bool        myIsTold;
    } THE_CASES[] = {
        { "a tail", aDocument + aTail, true },
        { "a comment", aDocument + "<!-- saved -->\n\n", false },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const auto aResult = Convert (Write (QStringLiteral ("tail.dae"), aCase.myBytes), Path (QStringLiteral ("tail.stl")));
        ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
        EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("tail.stl")).toStdString()).myTriangles, 12u);
        const QString aTold = QStringLiteral ("WARNING: Collada: the document ends at byte %1 with its root element; the %2 bytes after it are "
                                              "no part of it and are not read")
                                  .arg (aDocument.size() - 1)
                                  .arg (aTail.size() + 1);
        EXPECT_EQ (Console (aResult).contains (aTold), aCase.myIsTold) << Text (aResult);
        EXPECT_EQ (Console (aResult).contains (QStringLiteral ("WARNING")), aCase.myIsTold) << Text (aResult);
    }
}

// Decimal commas: read where nothing else can be meant, refused naming the
// element and the text elsewhere.
TEST_F (FBXBridge_ConvertTest, DecimalCommas)
{
    const QString aUnit = QStringLiteral ("<unit meter=\"0,010000\" name=\"centimeter\"/>");
    const QString aGood = QStringLiteral ("0,000000 0,000000 0,000000 1,500000 0,000000 0,000000 0,000000 2,250000 0,000000");
    const auto    aRead = Convert (Write (QStringLiteral ("comma.dae"), FBXBridge_ConvertTest_Collada (FBXBridge_ConvertTest_Geometry (aGood, 9),
                                                                                                   THE_FBXBridge_ConvertTest_Placed, aUnit)),
                                Path (QStringLiteral ("comma.obj")));
    ASSERT_EQ (aRead.myStatus, 0) << Text (aRead);
    const FBXAssimp::Scene aBack = FBXAssimp::Read (Path (QStringLiteral ("comma.obj")).toStdString());
    EXPECT_EQ (aBack.myTriangles, 1u);
    EXPECT_NEAR (aBack.myMax[0], 15.0, 1e-4); // 1.5 centimetres in millimetres
    EXPECT_NEAR (aBack.myMax[1], 22.5, 1e-4);

    const struct
    {
        const char* myPositions;
        const char* myFound;
    } THE_REFUSED[] = {
        { "0,000000 0,000000 0,000000 1,500,000 0,000000 0,000000 0,000000 2,250000 0,000000", "\"1,500,000\"" }, // two commas
        { "0 0 0 1,5 0 0 0 2,25 0", "\"1,5\"" },                                                          // not every number
        { "0,0 0,0 0,0 1,5 0,0 0,0 0,0 2,25 0,0 0,0", "\"0,0\"" },                                         // ten for a count of nine
    };
    for (const auto& aCase : THE_REFUSED) {
        SCOPED_TRACE (aCase.myPositions);
        const auto aResult = Convert (Write (QStringLiteral ("bad.dae"), FBXBridge_ConvertTest_Collada (
                                                                             FBXBridge_ConvertTest_Geometry (QString::fromLatin1 (aCase.myPositions), 9),
                                                                             THE_FBXBridge_ConvertTest_Placed)),
                                      Path (QStringLiteral ("bad.obj")));
        EXPECT_NE (aResult.myStatus, 0);
        EXPECT_TRUE (Console (aResult).contains (QStringLiteral ("a <float_array> element \"pos\" holds something other than numbers: ")
                                             + QString::fromLatin1 (aCase.myFound)))
            << Text (aResult);
    }
}

// Collada the importer would crash on, read garbage from or spend
// gigabytes on is refused before it gets there, saying what and where;
// valid XML that a look at the raw text would misjudge is read.
TEST_F (FBXBridge_ConvertTest, HostileColladaIsRefusedValidReadAsIs)
{
    const QString aGeometry = FBXBridge_ConvertTest_Geometry (THE_FBXBridge_ConvertTest_Triangle, 9);
    // theLevels nodes, each inside the one before, the triangle at the bottom.
    const auto aNested = [] (int theLevels) {
        return QStringLiteral ("<node>").repeated (theLevels) + QStringLiteral ("<instance_geometry url=\"#tri\"/>")
             + QStringLiteral ("</node>").repeated (theLevels);
    };
    // Each level places the one below twice: 2^theLevels triangles.
    const auto aDoubling = [] (int theLevels) {
        QString aNodes = QStringLiteral ("<node id=\"l0\"><instance_geometry url=\"#tri\"/></node>");
        for (int i = 1; i <= theLevels; ++i) {
            aNodes += QStringLiteral ("<node id=\"l%1\"><instance_node url=\"#l%2\"/><instance_node url=\"#l%2\"/></node>").arg (i).arg (i - 1);
        }
        return QStringLiteral ("<library_nodes>") + aNodes + QStringLiteral ("</library_nodes>");
    };
    const auto aPrimitive = [] (const char* theText) {
        return FBXBridge_ConvertTest_Geometry (THE_FBXBridge_ConvertTest_Triangle, 9, QString(), QString::fromLatin1 (theText));
    };
    const auto anAccessor = [] (const char* theText) {
        return FBXBridge_ConvertTest_Geometry (THE_FBXBridge_ConvertTest_Triangle, 9, QString::fromLatin1 (theText));
    };
    const QString aSkin = QStringLiteral (
        "<library_controllers><controller id=\"c\"><skin source=\"#tri\"><vertex_weights count=\"%1\">"
        "<input semantic=\"JOINT\" source=\"#j\" offset=\"0\"/><input semantic=\"WEIGHT\" source=\"#w\" offset=\"1\"/>"
        "<vcount>1</vcount><v>0 0</v></vertex_weights></skin></controller></library_controllers>");
    const struct
    {
        const char* myWhat;
        QByteArray  myFile;
        const char* myMessage; //!< null: read, one triangle or more
    } THE_CASES[] = {
        { "a node instancing itself",
          FBXBridge_ConvertTest_Collada (aGeometry + QStringLiteral ("<library_nodes><node id=\"a\"><instance_node url=\"#a\"/></node></library_nodes>"),
                                         THE_FBXBridge_ConvertTest_Placed + QStringLiteral ("<node><instance_node url=\"#a\"/></node>")),
          "the <node> \"a\" holds itself through <instance_node>" },
        { "a node instancing its ancestor",
          FBXBridge_ConvertTest_Collada (aGeometry, QStringLiteral ("<node id=\"b\"><node><node><instance_node url=\"#b\"/></node></node></node>")),
          "the <node> \"b\" holds itself through <instance_node>" },
        // A target the library lacks is looked for in the scene by name too.
        { "a node instancing its ancestor by name",
          FBXBridge_ConvertTest_Collada (aGeometry, QStringLiteral ("<node name=\"n\"><instance_geometry url=\"#tri\"/><node><instance_node url=\"#n\"/></node></node>")),
          "the <node> named \"n\" holds itself through <instance_node>" },
        { "two library nodes instancing each other",
          FBXBridge_ConvertTest_Collada (aGeometry + QStringLiteral ("<library_nodes><node id=\"p\"><instance_node url=\"#q\"/></node>"
                                                                     "<node id=\"q\"><instance_geometry url=\"#tri\"/><instance_node url=\"#p\"/></node></library_nodes>"),
                                         QStringLiteral ("<node><instance_node url=\"#q\"/></node>")),
          "the <node> \"p\" holds itself through <instance_node>" },
        // Instanced nodes are read once and shared: what counts against the
        // file's size is the distinct nodes, not the placements; the mesh
        // writer that would flatten more than 2^20 nodes refuses. The
        // importer's library keeps the last node of a repeated id: here the
        // one placing 2^20 triangles, not the single triangle before it.
        { "a repeated id whose last node is the larger",
          FBXBridge_ConvertTest_Collada (aGeometry + QStringLiteral ("<library_nodes><node id=\"l20\"><instance_geometry url=\"#tri\"/></node></library_nodes>") + aDoubling (20),
                                         QStringLiteral ("<node><instance_node url=\"#l20\"/></node>")),
          "the model expands to more than 1048576 nodes" },
        { "7,000 nested nodes", FBXBridge_ConvertTest_Collada (aGeometry, aNested (7000)), "<node>s are nested or instanced deeper than 1024 levels" },
        { "1,000 nested nodes", FBXBridge_ConvertTest_Collada (aGeometry, aNested (1000)), nullptr },
        { "instances doubling 21 times", FBXBridge_ConvertTest_Collada (aGeometry + aDoubling (21), QStringLiteral ("<node><instance_node url=\"#l21\"/></node>")),
          "the model expands to more than 1048576 nodes" },
        { "instances doubling 16 times", FBXBridge_ConvertTest_Collada (aGeometry + aDoubling (16), QStringLiteral ("<node><instance_node url=\"#l16\"/></node>")),
          nullptr },
        { "instances doubling 8 times", FBXBridge_ConvertTest_Collada (aGeometry + aDoubling (8), QStringLiteral ("<node><instance_node url=\"#l8\"/></node>")),
          nullptr },
        // Each visual scene gets a copy of every instanced node: 3,000
        // scenes of 40 targets hold more distinct nodes than 35 KB may.
        { "many visual scenes copying every target", FBXBridge_ConvertTest_ManyScenes (40, 3000),
          "distinct nodes (each instanced node counted once), the most a file of " },
        { "an accessor one item past its array", FBXBridge_ConvertTest_Collada (anAccessor ("<accessor source=\"#pos\" count=\"4\" stride=\"3\">"), THE_FBXBridge_ConvertTest_Placed),
          "an <accessor> of \"pos\" (count 4, stride 3, offset 0) reaches past the array's 9 values" },
        { "an accessor's stride past its array", FBXBridge_ConvertTest_Collada (anAccessor ("<accessor source=\"#pos\" count=\"3\" stride=\"4\">"), THE_FBXBridge_ConvertTest_Placed),
          "reaches past the array's 9 values" },
        { "an accessor's offset past its array",
          FBXBridge_ConvertTest_Collada (anAccessor ("<accessor source=\"#pos\" count=\"3\" stride=\"3\" offset=\"1\">"), THE_FBXBridge_ConvertTest_Placed),
          "reaches past the array's 9 values" },
        // Items narrower than their params overlap: a stride of 0 put every
        // point of the shared teapot on the first, written as triangles of
        // no area with status 0.
        { "an accessor's stride of 0", FBXBridge_ConvertTest_Collada (anAccessor ("<accessor source=\"#pos\" count=\"3\" stride=\"0\">"), THE_FBXBridge_ConvertTest_Placed),
          "an <accessor> of \"pos\" has a stride of 0, less than its 3 params" },
        { "an accessor's stride narrower than its params",
          FBXBridge_ConvertTest_Collada (anAccessor ("<accessor source=\"#pos\" count=\"3\" stride=\"2\">"), THE_FBXBridge_ConvertTest_Placed),
          "an <accessor> of \"pos\" has a stride of 2, less than its 3 params" },
        { "the shared teapot's positions of stride 0",
          TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("dae/teapot_instancenodes.DAE")))
              .replace ("count=\"530\" stride=\"3\"", "count=\"530\" stride=\"0\""),
          "an <accessor> of \"Teapot01-mesh-positions-array\" has a stride of 0, less than its 3 params" },
        { "an array declaring more than it holds",
          FBXBridge_ConvertTest_Collada (QString (aGeometry).replace (QStringLiteral ("count=\"9\""), QStringLiteral ("count=\"12\"")), THE_FBXBridge_ConvertTest_Placed),
          "a <float_array> element \"pos\" declares 12 values but holds 9" },
        // The importer reads what the count says: without one, from nowhere.
        { "an array without a count",
          FBXBridge_ConvertTest_Collada (QString (aGeometry).replace (QStringLiteral ("count=\"9\""), QStringLiteral ("cxunt=\"9\"")), THE_FBXBridge_ConvertTest_Placed),
          "a <float_array> element \"pos\" has no count" },
        // Of two arrays of one id the importer keeps the later, empty one.
        { "a later array of the same id holding less",
          FBXBridge_ConvertTest_Collada (QString (aGeometry).replace (QStringLiteral ("<vertices"),
                                                                      QStringLiteral ("<source id=\"src2\"><float_array id=\"pos\" count=\"0\"></float_array></source><vertices")),
                                         THE_FBXBridge_ConvertTest_Placed),
          "reaches past the array's 0 values" },
        { "skin weights counting a billion", FBXBridge_ConvertTest_Collada (aGeometry + aSkin.arg (1000000000), THE_FBXBridge_ConvertTest_Placed),
          "the count 1000000000 of a <vertex_weights> element is more than the file's" },
        { "skin weights counting more than their vcount", FBXBridge_ConvertTest_Collada (aGeometry + aSkin.arg (100), THE_FBXBridge_ConvertTest_Placed),
          "a <vertex_weights> element declares 100 entries but its <vcount> has 1" },
        { "triangles counting more than their indices",
          FBXBridge_ConvertTest_Collada (aPrimitive ("<triangles count=\"2\"><input semantic=\"VERTEX\" source=\"#vtx\" offset=\"0\"/><p>0 1 2</p></triangles>"),
                                         THE_FBXBridge_ConvertTest_Placed),
          "a <triangles> element needs 6 indices for its count but holds 3" },
        // The importer reads what the count says and no further: a count of
        // 0 dropped the shared scene's 6,719 polygons with status 0.
        { "triangles counting fewer than their indices",
          FBXBridge_ConvertTest_Collada (aPrimitive ("<triangles count=\"0\"><input semantic=\"VERTEX\" source=\"#vtx\" offset=\"0\"/><p>0 1 2</p></triangles>"),
                                         THE_FBXBridge_ConvertTest_Placed),
          "a <triangles> element needs 0 indices for its count but holds 3" },
        { "the shared scene's polylist of count 0",
          TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("dae/COLLADA.dae"))).replace ("<polylist count=\"6719\"", "<polylist count=\"0\""),
          "a <polylist> element declares 0 entries but its <vcount> has 6719" },
        { "a word among the indices behind a quoted '>'",
          FBXBridge_ConvertTest_Collada (aPrimitive ("<triangles count=\"1\"><input semantic=\"VERTEX\" source=\"#vtx\" offset=\"0\"/>"
                                                     "<p a=\"x>0 1 2</p>\">0 1 zz 2</p></triangles>"),
                                         THE_FBXBridge_ConvertTest_Placed),
          "a <p> element holds something other than numbers: \"zz\"" },
        { "a comment holding <p>, a character reference and CDATA in a list",
          FBXBridge_ConvertTest_Collada (aPrimitive ("<triangles count=\"1\"><!-- <p>x</p> --><input semantic=\"VERTEX\" source=\"#vtx\" offset=\"0\"/>"
                                                     "<p>0&#32;1<![CDATA[ 2]]></p></triangles>"),
                                         THE_FBXBridge_ConvertTest_Placed),
          nullptr },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const auto aResult = Convert (Write (QStringLiteral ("case.dae"), aCase.myFile), Path (QStringLiteral ("case.obj")));
        if (!aCase.myMessage) {
            EXPECT_EQ (aResult.myStatus, 0) << Text (aResult);
            EXPECT_GE (FBXAssimp::Read (Path (QStringLiteral ("case.obj")).toStdString()).myTriangles, 1u);
        } else {
            EXPECT_NE (aResult.myStatus, 0) << Text (aResult);
            EXPECT_TRUE (Console (aResult).contains (QString::fromUtf8 (aCase.myMessage))) << Text (aResult);
        }
        QFile::remove (Path (QStringLiteral ("case.obj")));
    }
}

//! The points of every mesh of a file as assimp places them, rounded to
//! thousandths of a unit, in the model's Z up (a glTF file is +Y up: its
//! (x, y, z) is the model's (x, -z, y)).
std::set<std::vector<long> > FBXBridge_ConvertTest_Points (const QString& thePath)
{
    const bool isYUp = thePath.endsWith (QStringLiteral (".glb")) || thePath.endsWith (QStringLiteral (".gltf"));
    std::set<std::vector<long> > aPoints;
    Assimp::Importer             anImporter;
    const aiScene*               aScene = anImporter.ReadFile (thePath.toStdString(), aiProcess_PreTransformVertices);
    for (unsigned m = 0; aScene && m < aScene->mNumMeshes; ++m) {
        const aiMesh* aMesh = aScene->mMeshes[m];
        for (unsigned v = 0; v < aMesh->mNumVertices; ++v) {
            const aiVector3D& aPoint = aMesh->mVertices[v];
            const double      aY     = isYUp ? -aPoint.z : aPoint.y;
            const double      aZ     = isYUp ? aPoint.y : aPoint.z;
            aPoints.insert ({ std::lround (1000 * aPoint.x), std::lround (1000 * aY), std::lround (1000 * aZ) });
        }
    }
    return aPoints;
}

// A 16 KB file placing a unit cube 8,100 times through <instance_node>s
// (90 rows of 90) converts whole: every cube is written where its row and
// column place it. A target the file lacks is an ERROR and the rest is
// written; nodes instancing each other are refused (see the hostile cases).
TEST_F (FBXBridge_ConvertTest, InstancedNodesAreWrittenWherePlaced)
{
    const QString aCube = THE_FBXBridge_ConvertTest_Cube;
    QString aRow, aRows;
    for (int i = 0; i < 90; ++i) {
        aRow += QStringLiteral ("<node><translate>%1 0 0</translate><instance_node url=\"#cube\"/></node>").arg (2 * i);
        aRows += QStringLiteral ("<node><translate>0 %1 0</translate><instance_node url=\"#row\"/></node>").arg (3 * i);
    }
    const QByteArray aGrid = FBXBridge_ConvertTest_Collada (aCube.arg (QStringLiteral ("<node id=\"row\">") + aRow + QStringLiteral ("</node>")), aRows);
    ASSERT_LT (aGrid.size(), 16384);
    const QString aGridFile = Write (QStringLiteral ("cubes.dae"), aGrid);
    // STL in millimetres, glTF in metres.
    for (const auto& anOutput : { std::make_pair ("cubes.stl", 1000L), std::make_pair ("cubes.glb", 1L) }) {
        SCOPED_TRACE (anOutput.first);
        const QString anOut   = Path (QString::fromLatin1 (anOutput.first));
        const auto    aResult = Convert (aGridFile, anOut);
        ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
        EXPECT_FALSE (Console (aResult).contains (QStringLiteral ("ERROR"))) << Text (aResult);
        EXPECT_EQ (FBXAssimp::Read (anOut.toStdString()).myTriangles, size_t (8100 * 12));
        const std::set<std::vector<long> > aPoints = FBXBridge_ConvertTest_Points (anOut);
        EXPECT_EQ (aPoints.size(), size_t (8100 * 8)) << "no cube on another";
        const long aUnit = 1000 * anOutput.second;
        // Corners only the cube of that row and column has: the first, the
        // second of the first row, the first of the second row, the last.
        for (const std::vector<long>& aCorner : { std::vector<long> { 0, 0, 0 }, { 2 * aUnit, 0, 0 }, { 0, 3 * aUnit, aUnit }, { 179 * aUnit, 268 * aUnit, aUnit } }) {
            EXPECT_EQ (aPoints.count (aCorner), 1u) << aCorner[0] << " " << aCorner[1] << " " << aCorner[2];
        }
    }

    const auto aLost = Convert (Write (QStringLiteral ("lost.dae"), FBXBridge_ConvertTest_Collada (aCube.arg (QString()),
                                                                                                    QStringLiteral ("<node><instance_node url=\"#cube\"/></node>"
                                                                                                                    "<node><instance_node url=\"#gone\"/></node>"))),
                                Path (QStringLiteral ("lost.stl")));
    EXPECT_EQ (aLost.myStatus, 3) << Text (aLost);
    EXPECT_TRUE (Console (aLost).contains (QStringLiteral ("name a node the file does not have (\"gone\"); they are left out"))) << Text (aLost);
    EXPECT_TRUE (Console (aLost).contains (QStringLiteral ("Done, with losses"))) << Text (aLost);
    EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("lost.stl")).toStdString()).myTriangles, 12u);
}

// A grid of 200 x 200 placements of one cube, each placement a node of
// its own around an <instance_node>, in some 30 KB: the reader counts the
// distinct nodes (the cube and the row once, each placement's node), not
// each placement's copy, and the file converts whole.
TEST_F (FBXBridge_ConvertTest, GridOfOneCubeCountsDistinctNodes)
{
    QString aRow, aRows;
    for (int i = 0; i < 200; ++i) {
        aRow += QStringLiteral ("<node><translate>%1 0 0</translate><instance_node url=\"#cube\"/></node>").arg (2 * i);
        aRows += QStringLiteral ("<node><translate>0 %1 0</translate><instance_node url=\"#row\"/></node>").arg (2 * i);
    }
    const QByteArray aGrid =
        FBXBridge_ConvertTest_Collada (THE_FBXBridge_ConvertTest_Cube.arg (QStringLiteral ("<node id=\"row\">") + aRow + QStringLiteral ("</node>")), aRows);
    ASSERT_LT (aGrid.size(), 32768);
    const QString anOut   = Path (QStringLiteral ("grid.glb"));
    const auto    aResult = Convert (Write (QStringLiteral ("grid.dae"), aGrid), anOut);
    ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
    EXPECT_FALSE (Console (aResult).contains (QStringLiteral ("ERROR"))) << Text (aResult);
    const FBXAssimp::Scene aScene = FBXAssimp::Read (anOut.toStdString());
    ASSERT_TRUE (aScene.myIsRead) << aScene.myError;
    EXPECT_EQ (aScene.myMeshes, 40000u);
    EXPECT_EQ (aScene.myTriangles, size_t (40000 * 12));
    // Metres: the grid spans 399 cube sides in X and Y, one in Z, which is
    // glTF's +Y (the turn there is a quaternion of single precision).
    EXPECT_NEAR (aScene.myMax[0] - aScene.myMin[0], 399., 1e-6);
    EXPECT_NEAR (aScene.myMax[2] - aScene.myMin[2], 399., 1e-4);
    EXPECT_NEAR (aScene.myMax[1] - aScene.myMin[1], 1., 1e-4);
}

// One mesh placed by many nodes (Collada) or models (FBX) becomes one part
// placed as many times: its triangles are converted once (the native file
// holds them once), and every placement reaches the mesh output.
TEST_F (FBXBridge_ConvertTest, SharedMeshIsConvertedOnce)
{
    const int THE_PLACES    = 1000;
    const int THE_TRIANGLES = 2000;
    QString   aPositions, anIndices, aNodes, aVertices, aCorners, aModels, aLinks;
    for (int i = 0; i < THE_TRIANGLES; ++i) {
        aPositions += QStringLiteral ("%1 0 0 %1 1 0 %1 0 1 ").arg (i);
        anIndices += QStringLiteral ("%1 %2 %3 ").arg (3 * i).arg (3 * i + 1).arg (3 * i + 2);
        aVertices += QStringLiteral ("%1%2,0,0,%2,1,0,%2,0,1").arg (i == 0 ? "" : ",").arg (i);
        aCorners += QStringLiteral ("%1%2,%3,%4").arg (i == 0 ? "" : ",").arg (3 * i).arg (3 * i + 1).arg (-(3 * i + 2) - 1);
    }
    for (int i = 0; i < THE_PLACES; ++i) {
        aNodes += QStringLiteral ("<node><translate>0 %1 0</translate><instance_geometry url=\"#tri\"/></node>").arg (2 * i);
        aModels += QStringLiteral ("\tModel: %1, \"Model::m%2\", \"Mesh\" {\n\t\tVersion: 232\n\t\tProperties70:  {\n"
                                   "\t\t\tP: \"Lcl Translation\", \"Lcl Translation\", \"\", \"A\",0,%3,0\n\t\t}\n\t}\n")
                       .arg (1000 + i)
                       .arg (i)
                       .arg (2 * i);
        aLinks += QStringLiteral ("\tC: \"OO\",10,%1\n\tC: \"OO\",%1,0\n").arg (1000 + i);
    }
    const QString aGeometry = FBXBridge_ConvertTest_Geometry (
        aPositions, 9 * THE_TRIANGLES, QString(),
        QStringLiteral ("<triangles count=\"%1\"><input semantic=\"VERTEX\" source=\"#vtx\" offset=\"0\"/><p>%2</p></triangles>").arg (THE_TRIANGLES).arg (anIndices));
    const QString aFbx = QStringLiteral ("; FBX 7.4.0 project file\nFBXHeaderExtension:  {\n\tFBXHeaderVersion: 1003\n\tFBXVersion: 7400\n}\n"
                                         "Objects:  {\n\tGeometry: 10, \"Geometry::shared\", \"Mesh\" {\n\t\tVertices: *%1 {\n\t\t\ta: %2\n\t\t}\n"
                                         "\t\tPolygonVertexIndex: *%3 {\n\t\t\ta: %4\n\t\t}\n\t\tGeometryVersion: 124\n\t}\n%5}\n"
                                         "Connections:  {\n%6}\n")
                             .arg (9 * THE_TRIANGLES)
                             .arg (aVertices)
                             .arg (3 * THE_TRIANGLES)
                             .arg (aCorners, aModels, aLinks);
    for (const QString& anIn : { Write (QStringLiteral ("shared.dae"), FBXBridge_ConvertTest_Collada (aGeometry, aNodes)),
                                 Write (QStringLiteral ("shared.fbx"), aFbx.toUtf8()) }) {
        SCOPED_TRACE (anIn.toStdString());
        const auto aNative = Convert (anIn, Path (QStringLiteral ("shared.xml")));
        ASSERT_EQ (aNative.myStatus, 0) << Text (aNative);
        EXPECT_LT (Read (Path (QStringLiteral ("shared.xml"))).size(), 4 * Read (anIn).size()) << "the triangles are written once";
        const auto aMesh = Convert (anIn, Path (QStringLiteral ("shared.stl")));
        ASSERT_EQ (aMesh.myStatus, 0) << Text (aMesh);
        EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("shared.stl")).toStdString()).myTriangles, size_t (THE_PLACES) * THE_TRIANGLES);
    }
}

// 3,000 materials sharing a layered texture of 3,000 files that are not
// there: each name is looked for once, not once per material (which took
// minutes, past the converter's time limit here).
TEST_F (FBXBridge_ConvertTest, MissingTexturesAreLookedForOncePerName)
{
    const int   THE_COUNT = 3000;
    QStringList anObjects, aLinks;
    anObjects << QStringLiteral ("\tGeometry: 10, \"Geometry::g\", \"Mesh\" {\n\t\tVertices: *9 {\n\t\t\ta: 0,0,0,1,0,0,0,1,0\n\t\t}\n"
                                 "\t\tPolygonVertexIndex: *3 {\n\t\t\ta: 0,1,-3\n\t\t}\n\t}")
              << QStringLiteral ("\tLayeredTexture: 20, \"LayeredTexture::layers\", \"\" {\n\t\tLayeredTexture: 100\n\t}");
    for (int k = 0; k < THE_COUNT; ++k) {
        anObjects << QStringLiteral ("\tTexture: %1, \"Texture::t%2\", \"\" {\n\t\tType: \"TextureVideoClip\"\n"
                                     "\t\tFileName: \"C:/gone/missing_%2.png\"\n\t\tRelativeFilename: \"missing_%2.png\"\n\t}")
                         .arg (100000 + k)
                         .arg (k)
                  << QStringLiteral ("\tMaterial: %1, \"Material::m%2\", \"\" {\n\t\tShadingModel: \"phong\"\n\t}").arg (200000 + k).arg (k)
                  << QStringLiteral ("\tModel: %1, \"Model::n%2\", \"Mesh\" {\n\t\tVersion: 232\n\t}").arg (300000 + k).arg (k);
        aLinks << QStringLiteral ("\tC: \"OO\",%1,20").arg (100000 + k) << QStringLiteral ("\tC: \"OP\",20,%1, \"DiffuseColor\"").arg (200000 + k)
               << QStringLiteral ("\tC: \"OO\",10,%1").arg (300000 + k) << QStringLiteral ("\tC: \"OO\",%1,%2").arg (200000 + k).arg (300000 + k)
               << QStringLiteral ("\tC: \"OO\",%1,0").arg (300000 + k);
    }
    const QByteArray aText = FBXBridge_ConvertTest_Fbx (anObjects.join (QLatin1Char ('\n')) + QLatin1Char ('\n'),
                                                        aLinks.join (QLatin1Char ('\n')) + QLatin1Char ('\n'));
    const auto aResult = Convert (Write (QStringLiteral ("textures.fbx"), aText), Path (QStringLiteral ("textures.stl")));
    ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
    EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("textures.stl")).toStdString()).myTriangles, size_t (THE_COUNT));
}

// NaN and infinities in FBX points, placements and scalings never reach a
// written file: the mesh with them is left out, the placement and scaling
// replaced (each with a WARNING in the log).
TEST_F (FBXBridge_ConvertTest, NonFiniteFbxNumbersAreNotWritten)
{
    const auto aFile = [] (const QString& thePoints, const QStringList& theModels) {
        QString anObjects = QStringLiteral ("\tGeometry: 10, \"Geometry::g\", \"Mesh\" {\n\t\tVertices: *9 {\n\t\t\ta: %1\n\t\t}\n"
                                            "\t\tPolygonVertexIndex: *3 {\n\t\t\ta: 0,1,-3\n\t\t}\n\t}\n")
                                .arg (thePoints);
        QString aLinks;
        for (int i = 0; i < theModels.size(); ++i) {
            anObjects += QStringLiteral ("\tModel: %1, \"Model::m%2\", \"Mesh\" {\n\t\tVersion: 232\n\t\tProperties70:  {\n%3\t\t}\n\t}\n")
                             .arg (20 + i)
                             .arg (i)
                             .arg (theModels[i]);
            aLinks += QStringLiteral ("\tC: \"OO\",10,%1\n\tC: \"OO\",%1,0\n").arg (20 + i);
        }
        return FBXBridge_ConvertTest_Fbx (anObjects, aLinks);
    };
    const QString aPlaced = Write (QStringLiteral ("placed.fbx"),
                                   aFile (QStringLiteral ("0,0,0,1,0,0,0,1,0"),
                                          { QString(), QStringLiteral ("\t\t\tP: \"Lcl Translation\", \"Lcl Translation\", \"\", \"A\",1,nan,0\n"),
                                            QStringLiteral ("\t\t\tP: \"Lcl Scaling\", \"Lcl Scaling\", \"\", \"A\",1,inf,1\n") }));
    const auto aResult = Convert (aPlaced, Path (QStringLiteral ("placed.obj")));
    ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
    const QString anObj = QString::fromUtf8 (Read (Path (QStringLiteral ("placed.obj")))).toLower();
    EXPECT_FALSE (anObj.contains (QStringLiteral ("nan")) || anObj.contains (QStringLiteral ("inf"))) << anObj.toStdString();
    EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("placed.obj")).toStdString()).myTriangles, 3u);

    // The only mesh has a NaN point: nothing is left to write.
    const auto aPointed = Convert (Write (QStringLiteral ("pointed.fbx"), aFile (QStringLiteral ("0,0,0,nan,0,0,0,1,0"), { QString() })),
                                   Path (QStringLiteral ("pointed.obj")));
    EXPECT_NE (aPointed.myStatus, 0) << Text (aPointed);
    EXPECT_FALSE (QString::fromUtf8 (Read (Path (QStringLiteral ("pointed.obj")))).toLower().contains (QStringLiteral ("nan")));
}

// The shared binary box.fbx with one stored number made NaN or an
// infinity: a double of its raw vertex or normal array (found by the array's
// header), or of a Lcl property of its model template (found by the
// property's name). The run names the mesh or the node and what is left
// out; nothing that is not finite reaches the OBJ, and assimp reads from
// it every triangle of the undamaged box where the box is kept.
TEST_F (FBXBridge_ConvertTest, BinaryFbxNumbersThatAreNotFiniteAreTold)
{
    const QByteArray aWhole = Read (TornavellTest::DataPath (QStringLiteral ("fbx/box.fbx")));
    ASSERT_TRUE (aWhole.startsWith ("Kaydara FBX Binary"));
    //! The offset of double theIndex of the raw array named theName.
    const auto anArray = [&aWhole] (const QByteArray& theName, int theIndex) -> int {
        const int aName = aWhole.indexOf (char (theName.size()) + theName);
        if (aName < 0) {
            return -1;
        }
        const int    aHead = aName + 1 + theName.size();
        uint32_t     aCount = 0, anEncoding = 0;
        std::memcpy (&aCount, aWhole.constData() + aHead + 1, 4);
        std::memcpy (&anEncoding, aWhole.constData() + aHead + 5, 4);
        return aWhole.at (aHead) == 'd' && anEncoding == 0 && static_cast<uint32_t> (theIndex) < aCount ? aHead + 13 + 8 * theIndex : -1;
    };
    //! The offset of double theIndex of the first property named theName.
    const auto aProperty = [&aWhole] (const QByteArray& theName, int theIndex) -> int {
        int aPos = aWhole.indexOf (QByteArray ("S") + char (theName.size()) + QByteArray (3, '\0') + theName);
        for (int i = 0; aPos >= 0 && i < 4; ++i) {
            uint32_t aLength = 0;
            std::memcpy (&aLength, aWhole.constData() + aPos + 1, 4);
            aPos = aWhole.at (aPos) == 'S' ? aPos + 5 + static_cast<int> (aLength) : -1;
        }
        for (int i = 0; aPos >= 0 && i < theIndex; ++i) {
            aPos = aWhole.at (aPos) == 'D' ? aPos + 9 : -1;
        }
        return aPos >= 0 && aWhole.at (aPos) == 'D' ? aPos + 1 : -1;
    };
    const auto aClean = Convert (Write (QStringLiteral ("clean.fbx"), aWhole), Path (QStringLiteral ("clean.obj")));
    ASSERT_EQ (aClean.myStatus, 0) << Text (aClean);
    const size_t aTriangles = FBXAssimp::Read (Path (QStringLiteral ("clean.obj")).toStdString()).myTriangles;
    ASSERT_EQ (aTriangles, 12u);
    const double aNaN = std::nan (""), anInf = HUGE_VAL;
    const struct
    {
        const char* myName;
        int         myOffset;
        double      myValue;
        const char* myTold;
        bool        myIsKept;
    } aCases[] = {
        { "vertex x NaN", anArray ("Vertices", 0), aNaN, "FBX: mesh \"mesh_id43\": 1 control point(s) are not finite numbers; the mesh is left out", false },
        { "vertex y -inf", anArray ("Vertices", 4), -anInf, "FBX: mesh \"mesh_id43\": 1 control point(s) are not finite numbers; the mesh is left out", false },
        { "normal NaN", anArray ("Normals", 1), aNaN, "FBX: mesh \"mesh_id43\": normals left out: some are not finite numbers", true },
        { "translation NaN", aProperty ("Lcl Translation", 1), aNaN,
          "FBX: node \"root\" has a placement that is not finite or not invertible; it is placed at its parent's origin", true },
        { "rotation inf", aProperty ("Lcl Rotation", 0), anInf,
          "FBX: node \"root\" has a placement that is not finite or not invertible; it is placed at its parent's origin", true },
        { "scaling NaN", aProperty ("Lcl Scaling", 2), aNaN, "FBX: node \"root\" has a scaling that is not finite; its parent's is kept", true },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        ASSERT_GT (aCase.myOffset, 0);
        QByteArray aBytes = aWhole;
        aBytes.replace (aCase.myOffset, 8, QByteArray (reinterpret_cast<const char*> (&aCase.myValue), 8)); // little-endian file, host
        QFile::remove (Path (QStringLiteral ("damaged.obj")));
        const auto aRun = Convert (Write (QStringLiteral ("damaged.fbx"), aBytes), Path (QStringLiteral ("damaged.obj")));
        // A mesh left out is a loss, an ERROR; what is kept is a WARNING.
        const QString aLevel = aCase.myIsKept ? QStringLiteral ("  WARNING: ") : QStringLiteral ("  ERROR: ");
        EXPECT_EQ (aRun.myErr.count (aLevel + QLatin1String (aCase.myTold) + QLatin1Char ('\n')), 1) << Text (aRun);
        const QString anObj = QString::fromUtf8 (Read (Path (QStringLiteral ("damaged.obj")))).toLower();
        EXPECT_FALSE (anObj.contains (QStringLiteral ("nan")) || anObj.contains (QStringLiteral ("inf"))) << Text (aRun);
        if (aCase.myIsKept) {
            EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
            EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("damaged.obj")).toStdString()).myTriangles, aTriangles) << Text (aRun);
        } else {
            // the only mesh is left out: nothing is left to write
            EXPECT_NE (aRun.myStatus, 0) << Text (aRun);
            EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("ERROR: the model holds no shape this format can write"))) << Text (aRun);
        }
    }
}

// "nan" and "inf" written as bare words in a placement of the shared ASCII
// file were read as text, and so as 0: a scale of them flattened the cube
// into triangles of no area, a translation moved it, with no word. The run
// now names the node, and the STL, as assimp reads it, holds every
// triangle of the undamaged file's.
TEST_F (FBXBridge_ConvertTest, PlacementWordsThatAreNoNumbersAreTold)
{
    const QByteArray aWhole = Read (TornavellTest::DataPath (QStringLiteral ("fbx/cubes_with_names.fbx")));
    const struct
    {
        const char* myText;  //!< the property as the file has it
        const char* myNode;  //!< the node it places
        const char* myWord;
    } THE_CASES[] = {
        { "\"Lcl Scaling\", \"\", \"A\",0.77384837213491,0.77384837213491", "\xD0\x9A\xD1\x83\xD0\xB1" "1", "nan" },
        { "\"Lcl Scaling\", \"\", \"A\",0.77384837213491,0.77384837213491", "\xD0\x9A\xD1\x83\xD0\xB1" "1", "inf" },
        { "\"Lcl Translation\", \"\", \"A\",-1.04023893373156,0.998288783259251", "Cube2", "NaN" },
    };
    const auto aWholeRun = Convert (Write (QStringLiteral ("whole.fbx"), aWhole), Path (QStringLiteral ("whole.stl")));
    ASSERT_EQ (aWholeRun.myStatus, 0) << Text (aWholeRun);
    const size_t aTriangles = FBXAssimp::Read (Path (QStringLiteral ("whole.stl")).toStdString()).myTriangles;
    ASSERT_GT (aTriangles, 0u);
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.myText) + " " + aCase.myWord);
        const QByteArray aText (aCase.myText);
        ASSERT_EQ (aWhole.count (aText), 1);
        // The second number of the property made the word.
        const QByteArray aDamaged = QByteArray (aWhole).replace (aText, aText.left (aText.lastIndexOf (',') + 1) + aCase.myWord);
        const auto aRun = Convert (Write (QStringLiteral ("damaged.fbx"), aDamaged), Path (QStringLiteral ("damaged.stl")));
        EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("  WARNING: FBX: node \"%1\" has a placement that is not finite or not invertible; it is placed at "
                                                          "its parent's origin\n")
                                              .arg (QString::fromUtf8 (aCase.myNode))))
            << Text (aRun);
        EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("of no area"))) << Text (aRun);
        EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("damaged.stl")).toStdString()).myTriangles, aTriangles) << Text (aRun);
    }
}

// The first cube of the shared ASCII file (6 quads, placed once) damaged in
// its points or corners loses its polygons; that was a WARNING and status
// 0 with "Done.". It is a loss now: an ERROR naming the geometry, status 3,
// and the STL, as assimp reads it, holds every other triangle. The same for
// the floor (2 triangles) of the shared Collada scene with a point at INF.
// A corner index made -1 (an end mark, on control point 0) cuts its quad
// into polygons of fewer than 3 corners, one of a single point, which no
// exporter writes: that was a WARNING, status 0, as for loose edges.
TEST_F (FBXBridge_ConvertTest, MeshLostToDamageIsALoss)
{
    const QByteArray aCubes    = Read (TornavellTest::DataPath (QStringLiteral ("fbx/cubes_with_names.fbx")));
    const QByteArray aScene    = Read (TornavellTest::DataPath (QStringLiteral ("dae/COLLADA.dae")));
    const QByteArray aCorners  = "a: 0,1,3,-3,2,3,5,-5";
    const QByteArray aPoints   = "a: -0.5,-0.5,0.5,0.5,-0.5,0.5";
    const QByteArray aFloor    = "<float_array id=\"floor-lib-positions-array\" count=\"12\">-400 0";
    // The first of three cubes that hold the same lists.
    const auto aFirst = [] (const QByteArray& theWhole, const QByteArray& theText, const QByteArray& theDamaged) {
        return QByteArray (theWhole).replace (theWhole.indexOf (theText), theText.size(), theDamaged);
    };
    const struct
    {
        const char* myWhat;
        QByteArray  myWhole;
        QByteArray  myFile;
        const char* mySuffix;
        const char* myError;
        size_t      myLost; //!< triangles
    } THE_CASES[] = {
        { "a corner past the points", aCubes, aFirst (aCubes, aCorners, "a: 0,1,999999999,-3,2,3,5,-5"), "fbx",
          "FBX: Geometry 2358377979296 \"\": polygon corner names control point 999999999 of 8; its polygons are dropped", 12 },
        { "a corner of a fraction", aCubes, aFirst (aCubes, aCorners, "a: 0,1,2.5,-3,2,3,5,-5"), "fbx",
          "FBX: Geometry 2358377979296 \"\": its polygon vertex indices are not whole numbers; its polygons are dropped", 12 },
        { "a point short", aCubes, aFirst (aCubes, "Vertices: *24 {\n\t\t\t" + aPoints, "Vertices: *22 {\n\t\t\ta: -0.5,0.5,-0.5,0.5"), "fbx",
          "FBX: Geometry 2358377979296 \"\": its vertex array does not hold whole points; its polygons are dropped", 12 },
        { "an end mark at the second corner", aCubes, aFirst (aCubes, aCorners, "a: 0,-1,3,-3,2,3,5,-5"), "fbx",
          "FBX: mesh \"\": 2 polygon(s) of fewer than 3 corners left out, 1 of them of a single point: the polygon list is damaged, "
          "and faces are lost there", 2 },
        { "an end mark at the first corner", aCubes, aFirst (aCubes, aCorners, "a: -1,1,3,-3,2,3,5,-5"), "fbx",
          "FBX: mesh \"\": 1 polygon(s) of fewer than 3 corners left out, 1 of them of a single point: the polygon list is damaged, "
          "and faces are lost there", 1 },
        { "a point of nan", aCubes, aFirst (aCubes, aPoints, "a: nan,-0.5,0.5,0.5,-0.5,0.5"), "fbx",
          "FBX: mesh \"\": 1 control point(s) are not finite numbers; the mesh is left out", 12 },
        { "a Collada point at INF", aScene, aFirst (aScene, aFloor, "<float_array id=\"floor-lib-positions-array\" count=\"12\">INF 0"), "dae",
          "Collada: mesh \"floor\" has 1 vertices whose coordinates are not finite numbers; the mesh is left out", 2 },
    };
    ASSERT_EQ (aCubes.count (aCorners), 3);
    ASSERT_EQ (aCubes.count (aPoints), 3);
    ASSERT_EQ (aScene.count (aFloor), 1);
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const QString aSuffix   = QString::fromLatin1 (aCase.mySuffix);
        const auto    aWholeRun = Convert (Write (QStringLiteral ("whole.") + aSuffix, aCase.myWhole), Path (QStringLiteral ("whole.stl")));
        ASSERT_EQ (aWholeRun.myStatus, 0) << Text (aWholeRun);
        const size_t aTriangles = FBXAssimp::Read (Path (QStringLiteral ("whole.stl")).toStdString()).myTriangles;
        ASSERT_GT (aTriangles, aCase.myLost);
        QFile::remove (Path (QStringLiteral ("damaged.stl")));
        const auto aRun = Convert (Write (QStringLiteral ("damaged.") + aSuffix, aCase.myFile), Path (QStringLiteral ("damaged.stl")));
        EXPECT_EQ (aRun.myStatus, 3) << Text (aRun);
        EXPECT_EQ (aRun.myErr.count (QStringLiteral ("  ERROR: ") + QString::fromUtf8 (aCase.myError) + QLatin1Char ('\n')), 1) << Text (aRun);
        EXPECT_TRUE (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << Text (aRun);
        EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("damaged.stl")).toStdString()).myTriangles, aTriangles - aCase.myLost) << Text (aRun);
    }
}

// A text array holding another number of values than its "*N" declares
// was cut, ran on into what follows it, or has its count damaged. The
// points of the shared file's fourth mesh running on into its corners left
// the mesh without polygons, and 384 of its 420 triangles were lost with
// status 0 and no word (a swap of two pieces of the file did it). Now the
// array is named as an ERROR, the values it holds are read, and the run
// ends with losses; the STL, as assimp reads it, holds what was read.
TEST_F (FBXBridge_ConvertTest, TextArrayOfAnotherCountThanDeclaredIsALoss)
{
    const QByteArray aWhole = Read (TornavellTest::DataPath (QStringLiteral ("fbx/cubes_with_names.fbx")));
    const QByteArray aJoint = "} \n\t\tPolygonVertexIndex: *768 {\n\t\t\ta: ";
    const QByteArray aCount = "Vertices: *588 {";
    ASSERT_EQ (aWhole.count (aJoint), 1);
    ASSERT_EQ (aWhole.count (aCount), 1);
    const struct
    {
        const char* myWhat;
        QByteArray  myFile;
        const char* myArray;
        const char* myError;
        size_t      myTriangles;
    } THE_CASES[] = {
        { "points running on into the corners", QByteArray (aWhole).replace (aJoint, ","), "Vertices", "declares 588 values but holds 1356", 36 },
        { "a count of points damaged", QByteArray (aWhole).replace (aCount, "Vertices: *65536 {"), "Vertices", "declares 65536 values but holds 588", 420 },
    };
    const QRegularExpression aTold (QStringLiteral ("  ERROR: FBX: the array of \"(\\w+)\" at byte \\d+ (.*); the values it holds are read\n"));
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        QFile::remove (Path (QStringLiteral ("damaged.stl")));
        const auto aRun = Convert (Write (QStringLiteral ("damaged.fbx"), aCase.myFile), Path (QStringLiteral ("damaged.stl")));
        EXPECT_EQ (aRun.myStatus, 3) << Text (aRun);
        const QRegularExpressionMatch aMatch = aTold.match (aRun.myErr);
        ASSERT_TRUE (aMatch.hasMatch()) << Text (aRun);
        EXPECT_EQ (aMatch.captured (1), QLatin1String (aCase.myArray));
        EXPECT_EQ (aMatch.captured (2), QLatin1String (aCase.myError));
        EXPECT_TRUE (aRun.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << Text (aRun);
        EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("damaged.stl")).toStdString()).myTriangles, aCase.myTriangles) << Text (aRun);
    }
}

// A material colour of "nan" or "inf" in the shared ASCII file was clamped
// into black without a word. The run names the material and the property,
// and the colours assimp reads from the written OBJ are those of the file
// without that property.
TEST_F (FBXBridge_ConvertTest, MaterialColourThatIsNoNumberIsTold)
{
    const QByteArray aWhole  = Read (TornavellTest::DataPath (QStringLiteral ("fbx/cubes_with_names.fbx")));
    const QByteArray aColour = "\t\t\tP: \"DiffuseColor\", \"Color\", \"\", \"A\",0,1,0\n";
    ASSERT_EQ (aWhole.count (aColour), 1);
    const auto aWithout = Convert (Write (QStringLiteral ("without.fbx"), QByteArray (aWhole).replace (aColour, "")), Path (QStringLiteral ("without.obj")));
    ASSERT_EQ (aWithout.myStatus, 0) << Text (aWithout);
    const auto aColours = FBXBridge_ConvertTest_Colours (FBXAssimp::Read (Path (QStringLiteral ("without.obj")).toStdString()));
    ASSERT_FALSE (aColours.empty());
    for (const char* aWord : { "nan", "inf", "-inf" }) {
        SCOPED_TRACE (aWord);
        const QByteArray aDamaged = QByteArray (aWhole).replace (aColour, "\t\t\tP: \"DiffuseColor\", \"Color\", \"\", \"A\",0," + QByteArray (aWord) + ",0\n");
        const auto       aRun     = Convert (Write (QStringLiteral ("damaged.fbx"), aDamaged), Path (QStringLiteral ("damaged.obj")));
        EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("  WARNING: FBX: material \"Mat_Green\": \"DiffuseColor\" holds a number that is not finite; "
                                                          "the material keeps its default\n")))
            << Text (aRun);
        EXPECT_EQ (FBXBridge_ConvertTest_Colours (FBXAssimp::Read (Path (QStringLiteral ("damaged.obj")).toStdString())), aColours) << Text (aRun);
    }
}

// The shared ASCII file with its first normal made (0, 0, 1e300), beyond
// single precision, or its first texture coordinate "nan". The normal
// became infinite, and was written as a made-up direction; the texture
// coordinate was written as it is: both without a word. Now the normal
// keeps its direction and the texture coordinates of that mesh are left
// out, each told with a WARNING, status 0; assimp reads from the FBX file
// written unit normals only and the meshes' texture coordinates but those.
TEST_F (FBXBridge_ConvertTest, NormalOrTextureCoordinateNoFloatHoldsIsTold)
{
    const QByteArray aWhole  = Read (TornavellTest::DataPath (QStringLiteral ("fbx/cubes_with_names.fbx")));
    const QByteArray aNormal = "Normals: *72 {\n\t\t\t\ta: 0,0,1,";
    const QByteArray anUV    = "UV: *28 {\n\t\t\t\ta: 0.375,0,";
    ASSERT_EQ (aWhole.count (aNormal), 3);
    ASSERT_EQ (aWhole.count (anUV), 3);
    const auto aWholeRun = Convert (Write (QStringLiteral ("whole.fbx"), aWhole), Path (QStringLiteral ("whole_out.fbx")));
    ASSERT_EQ (aWholeRun.myStatus, 0) << Text (aWholeRun);
    const FBXAssimp::Scene aWholeRead = FBXAssimp::Read (Path (QStringLiteral ("whole_out.fbx")).toStdString());
    ASSERT_TRUE (aWholeRead.myIsRead) << aWholeRead.myError;
    ASSERT_GT (aWholeRead.myTexturedMeshes, 0u);
    ASSERT_EQ (aWholeRead.myOffNormals, 0u);
    const struct
    {
        const char* myWhat;
        QByteArray  myText, myDamaged;
        const char* myWarning;
        size_t      myUntextured;
    } THE_CASES[] = {
        { "a normal of 1e300", aNormal, "Normals: *72 {\n\t\t\t\ta: 0,0,1e300,",
          "FBX: mesh \"\": 1 normal(s) too large for single precision, held by their direction", 0 },
        { "a texture coordinate of nan", anUV, "UV: *28 {\n\t\t\t\ta: nan,0,",
          "FBX: mesh \"\": texture coordinates left out: some are not finite numbers", 1 },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myWhat);
        const QByteArray aDamaged = QByteArray (aWhole).replace (aWhole.indexOf (aCase.myText), aCase.myText.size(), aCase.myDamaged);
        QFile::remove (Path (QStringLiteral ("damaged_out.fbx")));
        const auto aRun = Convert (Write (QStringLiteral ("damaged.fbx"), aDamaged), Path (QStringLiteral ("damaged_out.fbx")));
        EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
        EXPECT_EQ (aRun.myErr.count (QStringLiteral ("  WARNING: ") + QString::fromUtf8 (aCase.myWarning) + QLatin1Char ('\n')), 1) << Text (aRun);
        const FBXAssimp::Scene aRead = FBXAssimp::Read (Path (QStringLiteral ("damaged_out.fbx")).toStdString());
        EXPECT_TRUE (aRead.myIsRead) << aRead.myError;
        EXPECT_EQ (aRead.myTriangles, aWholeRead.myTriangles) << Text (aRun);
        EXPECT_EQ (aRead.myOffNormals, 0u) << Text (aRun);
        EXPECT_EQ (aRead.myTexturedMeshes + aCase.myUntextured, aWholeRead.myTexturedMeshes) << Text (aRun);
    }
}

// A texture coordinate of "nan" or "inf" in the shared duck was read as 0,
// a texture mapped at a made-up place, without a word. The run names the
// mesh whose texture coordinates are dropped, and the mesh itself is kept:
// assimp reads from the written OBJ every triangle it reads from the duck.
TEST_F (FBXBridge_ConvertTest, ColladaTextureCoordinateThatIsNoNumberIsTold)
{
    const QByteArray aWhole = Read (TornavellTest::DataPath (QStringLiteral ("dae/duck.dae")));
    const QByteArray aFirst = "0.245158 0.423975 0.25011";
    ASSERT_EQ (aWhole.count (aFirst), 1);
    const FBXAssimp::Scene aTheirs = FBXAssimp::Read (TornavellTest::DataPath (QStringLiteral ("dae/duck.dae")).toStdString());
    ASSERT_GT (aTheirs.myTriangles, 0u);
    for (const char* aWord : { "nan", "-inf" }) {
        SCOPED_TRACE (aWord);
        const QByteArray aDamaged = QByteArray (aWhole).replace (aFirst, "0.245158 " + QByteArray (aWord) + " 0.25011");
        const auto       aRun     = Convert (Write (QStringLiteral ("duck.dae"), aDamaged), Path (QStringLiteral ("duck.obj")));
        EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("  WARNING: Collada: mesh \"LOD3spShape\" has texture coordinates that are not finite numbers; "
                                                          "they are dropped\n")))
            << Text (aRun);
        EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("duck.obj")).toStdString()).myTriangles, aTheirs.myTriangles) << Text (aRun);
    }
}

// The shared Collada files' lights and cameras went with "Done." and no
// word. Each kind is now told once with the number assimp's library reads
// from the file, the geometry beside them kept: assimp reads from the
// written OBJ every triangle it reads from the source.
TEST_F (FBXBridge_ConvertTest, ColladaLightsAndCamerasAreToldAsNotRead)
{
    const struct
    {
        const char* myFile;
        const char* myFirstLight;  //!< the first light's node, when the file has lights
        const char* myFirstCamera;
    } THE_FILES[] = {
        { "dae/lights.dae", "Lamp", nullptr },
        { "dae/cameras.dae", nullptr, "Camera" },
        { "dae/duck.dae", "directionalLight1", "camera1" },
        { "dae/COLLADA.dae", "Light", "Camera" },
        { "dae/teapot_instancenodes.DAE", nullptr, nullptr },
    };
    for (const auto& aFile : THE_FILES) {
        SCOPED_TRACE (aFile.myFile);
        const QString          aSource = TornavellTest::DataPath (QString::fromLatin1 (aFile.myFile));
        const FBXAssimp::Scene aTheirs = FBXAssimp::Read (aSource.toStdString(), false);
        ASSERT_TRUE (aTheirs.myIsRead) << aTheirs.myError;
        ASSERT_EQ (aTheirs.myLights > 0, aFile.myFirstLight != nullptr);
        ASSERT_EQ (aTheirs.myCameras > 0, aFile.myFirstCamera != nullptr);
        const auto aRun = Convert (aSource, Path (QStringLiteral ("out.obj")));
        const struct
        {
            const char* myKind;
            size_t      myNb;
            const char* myFirst;
        } THE_KINDS[] = { { "light", aTheirs.myLights, aFile.myFirstLight }, { "camera", aTheirs.myCameras, aFile.myFirstCamera } };
        for (const auto& aKind : THE_KINDS) {
            const QString aWarning = QStringLiteral ("  WARNING: Collada: %1 %2(s) of the scene are not read").arg (aKind.myNb).arg (QLatin1String (aKind.myKind));
            EXPECT_EQ (Console (aRun).count (QStringLiteral ("%1(s) of the scene are not read").arg (QLatin1String (aKind.myKind))), aKind.myNb > 0 ? 1 : 0)
                << Text (aRun);
            if (aKind.myNb > 0) {
                EXPECT_TRUE (aRun.myErr.contains (aWarning + QStringLiteral (", the first \"%1\"\n").arg (QLatin1String (aKind.myFirst)))) << Text (aRun);
            }
        }
        if (aTheirs.myTriangles > 0) {
            EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
            EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("out.obj")).toStdString()).myTriangles, aTheirs.myTriangles) << Text (aRun);
        } else {
            // Nothing but lights or cameras: the writer says it has nothing to write.
            EXPECT_EQ (aRun.myStatus, 1) << Text (aRun);
        }
        QFile::remove (Path (QStringLiteral ("out.obj")));
    }
}

// An FBX scene's lights and cameras went with "Done." and no word: each
// kind is told with the number assimp's library reads from the file, and
// the triangle beside them reaches the written OBJ as assimp reads it.
TEST_F (FBXBridge_ConvertTest, FbxLightsAndCamerasAreToldAsNotRead)
{
    const QByteArray aFbx = FBXBridge_ConvertTest_Fbx (
        FBXBridge_ConvertTest_FbxTriangle (10, QStringLiteral ("tri"), QStringLiteral ("0,0,0,1,0,0,0,1,0"))
            + QStringLiteral ("\tModel: 11, \"Model::tri\", \"Mesh\" {\n\t}\n"
                              "\tNodeAttribute: 20, \"NodeAttribute::lamp\", \"Light\" {\n\t\tTypeFlags: \"Light\"\n\t}\n"
                              "\tModel: 21, \"Model::lamp\", \"Light\" {\n\t}\n"
                              "\tNodeAttribute: 30, \"NodeAttribute::sun\", \"Light\" {\n\t\tTypeFlags: \"Light\"\n\t}\n"
                              "\tModel: 31, \"Model::sun\", \"Light\" {\n\t}\n"
                              "\tNodeAttribute: 40, \"NodeAttribute::eye\", \"Camera\" {\n\t\tTypeFlags: \"Camera\"\n\t}\n"
                              "\tModel: 41, \"Model::eye\", \"Camera\" {\n\t}\n"),
        QStringLiteral ("\tC: \"OO\",10,11\n\tC: \"OO\",11,0\n\tC: \"OO\",20,21\n\tC: \"OO\",21,0\n"
                        "\tC: \"OO\",30,31\n\tC: \"OO\",31,0\n\tC: \"OO\",40,41\n\tC: \"OO\",41,0\n"));
    const QString          anIn    = Write (QStringLiteral ("lit.fbx"), aFbx);
    const FBXAssimp::Scene aTheirs = FBXAssimp::Read (anIn.toStdString(), false);
    ASSERT_TRUE (aTheirs.myIsRead) << aTheirs.myError;
    ASSERT_EQ (aTheirs.myLights, 2u);
    ASSERT_EQ (aTheirs.myCameras, 1u);
    const auto aRun = Convert (anIn, Path (QStringLiteral ("lit.obj")));
    EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
    EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("  WARNING: FBX: %1 light(s) of the scene are not read, the first \"lamp\"\n").arg (aTheirs.myLights)))
        << Text (aRun);
    EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("  WARNING: FBX: %1 camera(s) of the scene are not read, the first \"eye\"\n").arg (aTheirs.myCameras)))
        << Text (aRun);
    EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("lit.obj")).toStdString()).myTriangles, aTheirs.myTriangles) << Text (aRun);
    EXPECT_EQ (aTheirs.myTriangles, 1u);
}

// A hidden node's triangle went with "Done." and no word: the converter
// tells it, and the OBJ it writes holds the visible triangle only, while
// assimp's library (which shows hidden nodes too) reads both from the file.
TEST_F (FBXBridge_ConvertTest, FbxHiddenNodesAreToldAsNotRead)
{
    const QByteArray aFbx = FBXBridge_ConvertTest_Fbx (
        FBXBridge_ConvertTest_FbxTriangle (10, QStringLiteral ("tri"), QStringLiteral ("0,0,0,1,0,0,0,1,0"))
            + FBXBridge_ConvertTest_FbxTriangle (20, QStringLiteral ("tri2"), QStringLiteral ("0,0,5,1,0,5,0,1,5"))
            + QStringLiteral ("\tModel: 11, \"Model::shown\", \"Mesh\" {\n\t}\n"
                              "\tModel: 21, \"Model::ghost\", \"Mesh\" {\n\t\tProperties70:  {\n"
                              "\t\t\tP: \"Visibility\", \"Visibility\", \"\", \"A\",0\n\t\t}\n\t}\n"),
        QStringLiteral ("\tC: \"OO\",10,11\n\tC: \"OO\",11,0\n\tC: \"OO\",20,21\n\tC: \"OO\",21,0\n"));
    const QString          anIn    = Write (QStringLiteral ("hidden.fbx"), aFbx);
    const FBXAssimp::Scene aTheirs = FBXAssimp::Read (anIn.toStdString(), false);
    ASSERT_TRUE (aTheirs.myIsRead) << aTheirs.myError;
    ASSERT_EQ (aTheirs.myTriangles, 2u);
    const auto aRun = Convert (anIn, Path (QStringLiteral ("hidden.obj")));
    EXPECT_EQ (aRun.myStatus, 0) << Text (aRun);
    EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("  WARNING: FBX: 1 hidden node(s) are not read, the first \"ghost\"\n"))) << Text (aRun);
    EXPECT_EQ (FBXAssimp::Read (Path (QStringLiteral ("hidden.obj")).toStdString()).myTriangles, aTheirs.myTriangles - 1) << Text (aRun);
}

// The crafted Collada and FBX inputs of the fuzz seeds through the
// converter into the native format and STL: each ends (converted, converted
// with losses or refused), none crashes; the time and peak memory of each are printed.
TEST_F (FBXBridge_ConvertTest, CraftedInputsEndWithinTheirBounds)
{
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    ASSERT_FALSE (aTests.isEmpty());
    ASSERT_TRUE (QFile::exists (QStringLiteral ("/usr/bin/time"))) << "GNU time is missing: run scripts/install-deps.sh";
    const QDir  aRoot (QString::fromLocal8Bit (aTests) + QStringLiteral ("/../.."));
    QStringList aFiles;
    for (const char* aSeeds : { "Collada/fuzz/seeds", "FBX/fuzz/seeds" }) {
        const QDir aDir (aRoot.filePath (QString::fromLatin1 (aSeeds)));
        for (const QString& aName : aDir.entryList (QDir::Files, QDir::Name)) {
            aFiles << aDir.filePath (aName);
        }
    }
    ASSERT_GE (aFiles.size(), 20);
    std::cout << "seconds  peak KB  exit  file -> output\n";
    for (const QString& aFile : aFiles) {
        for (const char* anOutput : { "out.xml", "out.stl" }) {
            SCOPED_TRACE (aFile.toStdString() + " -> " + anOutput);
            const auto aResult = TornavellTest::Run (QStringLiteral ("/usr/bin/time"),
                                                     { QStringLiteral ("-f"), QStringLiteral ("%e %M"), TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                       QStringLiteral ("-i"), aFile, QStringLiteral ("-e"), Path (QString::fromLatin1 (anOutput)) },
                                                     myUser.Environment(), myDir.path());
            const QStringList aFigures = aResult.myErr.trimmed().split (QLatin1Char ('\n')).last().split (QLatin1Char (' '));
            std::cout << aFigures.value (0).toStdString() << "  " << aFigures.value (1).toStdString() << "  " << aResult.myStatus << "  "
                      << QFileInfo (aFile).fileName().toStdString() << " -> " << anOutput << "\n";
            // 3: read, but for an <instance_node> naming a node the file lacks.
            EXPECT_TRUE (aResult.myStatus == 0 || aResult.myStatus == 1 || aResult.myStatus == 3) << Text (aResult);
            QFile::remove (Path (QString::fromLatin1 (anOutput)));
        }
    }
}


// The readers read meshes and lines: FBX NURBS curves, surfaces and patches,
// and Collada <spline> and <brep> geometry, went with "Done." and no word,
// the curves of three.js's nurbs.fbx as "the model holds no shape this
// format can write", the two NURBS teeth of its xsi_man.fbx not at all. Each
// kind is an ERROR with its number and the first's name, and the rest is
// written: the STL holds as many triangles as assimp reads from the source,
// which reads none of them either. The FBX fixtures are cut to the records
// nurbs.fbx and xsi_man.fbx use; the two files (three.js example models,
// MIT) are read in place from the public corpora.
TEST_F (FBXBridge_ConvertTest, GeometryOtherThanMeshesIsToldAsLeftOut)
{
    const QString aMeshGeometry = FBXBridge_ConvertTest_Geometry (THE_FBXBridge_ConvertTest_Triangle, 9);
    const QString aMeshes       = aMeshGeometry.left (aMeshGeometry.size() - int (std::strlen ("</library_geometries>")));
    const QString aCurveNode    = QStringLiteral ("<node id=\"c\"><instance_geometry url=\"#curve\"/></node>");
    const QString aTriangle = FBXBridge_ConvertTest_FbxTriangle (10, QStringLiteral ("tri"), QStringLiteral ("0,0,0,1.5,0,0,0,2.25,0"))
                            + QStringLiteral ("\tModel: 11, \"Model::triangle\", \"Mesh\" {\n\t}\n");
    const QString aPlaced = QStringLiteral ("\tC: \"OO\",10,11\n\tC: \"OO\",11,0\n");
    const QString aCurve  = QStringLiteral ("\tGeometry: 20, \"Geometry::arc\", \"NurbsCurve\" {\n\t\tType: \"NurbsCurve\"\n\t\tOrder: 3\n"
                                            "\t\tDimension: 3\n\t\tForm: \"Open\"\n\t\tRational: 1\n\t\tPoints: *12 {\n\t\t\ta: 10,20,0,1,10,20,10,1,0,20,10,1\n"
                                            "\t\t}\n\t\tKnotVector: *6 {\n\t\t\ta: 0,0,0,1,1,1\n\t\t}\n\t}\n"
                                            "\tModel: 21, \"Model::arc\", \"NurbsCurve\" {\n\t}\n");
    const QString aSurface = QStringLiteral ("\tGeometry: 30, \"Geometry::teeth\", \"Nurb\" {\n\t\tType: \"Nurb\"\n\t\tNurbVersion: 100\n\t}\n"
                                             "\tModel: 31, \"Model::teeth\", \"Nurb\" {\n\t}\n");
    const QString aModels = TornavellTest::CorpusPath (QStringLiteral ("threejs/examples/models/fbx/"));
    const struct
    {
        const char* myName;
        QString     mySource;
        int         myStatus;
        QString     myError; //!< empty: no ERROR at all
    } THE_CASES[] = {
        { "a mesh alone", Write (QStringLiteral ("plain.fbx"), FBXBridge_ConvertTest_Fbx (aTriangle, aPlaced)), 0, QString() },
        { "a NURBS curve beside a mesh",
          Write (QStringLiteral ("curve.fbx"), FBXBridge_ConvertTest_Fbx (aTriangle + aCurve, aPlaced + QStringLiteral ("\tC: \"OO\",20,21\n\tC: \"OO\",21,0\n"))), 3,
          QStringLiteral ("ERROR: FBX: 1 NURBS curve(s) of the scene are left out, the first \"arc\": the reader reads meshes and lines") },
        { "a NURBS surface beside a mesh",
          Write (QStringLiteral ("surface.fbx"), FBXBridge_ConvertTest_Fbx (aTriangle + aSurface, aPlaced + QStringLiteral ("\tC: \"OO\",30,31\n\tC: \"OO\",31,0\n"))), 3,
          QStringLiteral ("ERROR: FBX: 1 NURBS surface(s) of the scene are left out, the first \"teeth\": the reader reads meshes and lines") },
        { "a Collada <spline> beside a mesh",
          Write (QStringLiteral ("spline.dae"),
                 FBXBridge_ConvertTest_Collada (aMeshes
                                                    + QStringLiteral ("<geometry id=\"curve\" name=\"arc\"><spline closed=\"false\"><source id=\"cp\">"
                                                                      "<float_array id=\"cpa\" count=\"9\">0 0 0 1 1 0 2 0 0</float_array><technique_common>"
                                                                      "<accessor source=\"#cpa\" count=\"3\" stride=\"3\"><param name=\"X\" type=\"float\"/>"
                                                                      "<param name=\"Y\" type=\"float\"/><param name=\"Z\" type=\"float\"/></accessor>"
                                                                      "</technique_common></source><control_vertices><input semantic=\"POSITION\" "
                                                                      "source=\"#cp\"/></control_vertices></spline></geometry></library_geometries>"),
                                                THE_FBXBridge_ConvertTest_Placed + aCurveNode)),
          3, QStringLiteral ("ERROR: Collada: 1 <spline> or <brep> geometry(s) are left out, the first \"arc\": the reader reads <mesh> geometry alone") },
        { "a Collada <brep> beside a mesh",
          Write (QStringLiteral ("brep.dae"),
                 FBXBridge_ConvertTest_Collada (aMeshes + QStringLiteral ("<geometry id=\"curve\"><brep><curves/></brep></geometry></library_geometries>"),
                                                THE_FBXBridge_ConvertTest_Placed + aCurveNode)),
          3, QStringLiteral ("ERROR: Collada: 1 <spline> or <brep> geometry(s) are left out, the first \"curve\": the reader reads <mesh> geometry alone") },
        { "three.js nurbs.fbx", aModels + QStringLiteral ("nurbs.fbx"), 1,
          QStringLiteral ("ERROR: FBX: 5 NURBS curve(s) of the scene are left out: the reader reads meshes and lines") },
        { "three.js xsi_man.fbx", aModels + QStringLiteral ("xsi_man.fbx"), 3,
          QStringLiteral ("ERROR: FBX: 2 NURBS surface(s) of the scene are left out, the first \"_ncl1_74\": the reader reads meshes and lines") },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        if (!QFileInfo::exists (aCase.mySource)) {
            ADD_FAILURE() << "no " << aCase.mySource.toStdString();
            continue;
        }
        const QString anOut = Path (QStringLiteral ("out.stl"));
        QFile::remove (anOut);
        const auto aResult = Convert (aCase.mySource, anOut);
        EXPECT_EQ (aResult.myStatus, aCase.myStatus) << Text (aResult);
        if (aCase.myError.isEmpty()) {
            EXPECT_FALSE (Console (aResult).contains (QStringLiteral ("ERROR"))) << Text (aResult);
        } else {
            EXPECT_TRUE (Console (aResult).contains (aCase.myError)) << Text (aResult);
        }
        const size_t aTheirs = FBXAssimp::Read (aCase.mySource.toStdString()).myTriangles;
        if (aTheirs == 0) {
            EXPECT_TRUE (Console (aResult).contains (QStringLiteral ("the model holds no shape this format can write"))) << Text (aResult);
            EXPECT_FALSE (QFileInfo::exists (anOut));
        } else {
            EXPECT_EQ (FBXAssimp::Read (anOut.toStdString()).myTriangles, aTheirs) << Text (aResult);
        }
    }
}

//! The names of the nodes of a file as assimp reads it.
std::set<std::string> FBXBridge_ConvertTest_NodeNames (const QString& thePath)
{
    std::set<std::string> aNames;
    Assimp::Importer      anImporter;
    const aiScene*        aScene = anImporter.ReadFile (thePath.toStdString(), 0);
    std::vector<const aiNode*> aStack;
    if (aScene && aScene->mRootNode) {
        aStack.push_back (aScene->mRootNode);
    }
    while (!aStack.empty()) {
        const aiNode* aNode = aStack.back();
        aStack.pop_back();
        aNames.insert (aNode->mName.C_Str());
        aStack.insert (aStack.end(), aNode->mChildren, aNode->mChildren + aNode->mNumChildren);
    }
    return aNames;
}

// A Collada node with an id and no name came out named "$ColladaAutoName$_0"
// (the importer, asked for the names users give, makes one up): three.js's
// polygons_concave.dae among others (examples/models/collada/test/ of
// mrdoob/three.js, MIT; kept whole in the tests' data folder). Its id is its name now, entities
// decoded and quotes kept; a node's own name stays its name. Judged by assimp reading the
// FBX written.
TEST_F (FBXBridge_ConvertTest, ColladaNodeWithoutANameIsNamedByItsId)
{
    const QString aGeometry = FBXBridge_ConvertTest_Geometry (THE_FBXBridge_ConvertTest_Triangle, 9);
    const struct
    {
        const char* myName;
        QString     mySource;
        std::string myNode;
        std::string myNotNode;
    } THE_CASES[] = {
        { "id alone", Write (QStringLiteral ("id.dae"), FBXBridge_ConvertTest_Collada (aGeometry, THE_FBXBridge_ConvertTest_Placed)), "n", "" },
        { "id with an entity",
          Write (QStringLiteral ("entity.dae"), FBXBridge_ConvertTest_Collada (aGeometry, QStringLiteral ("<node id=\"a&amp;b\"><instance_geometry url=\"#tri\"/></node>"))),
          "a&b", "a&amp;b" },
        { "id in single quotes, with a double quote",
          Write (QStringLiteral ("quote.dae"), FBXBridge_ConvertTest_Collada (aGeometry, QStringLiteral ("<node id='say\"hi'><instance_geometry url=\"#tri\"/></node>"))),
          "say\"hi", "" },
        { "id and name",
          Write (QStringLiteral ("named.dae"), FBXBridge_ConvertTest_Collada (aGeometry, QStringLiteral ("<node id=\"n\" name=\"Named\"><instance_geometry url=\"#tri\"/></node>"))),
          "Named", "n" },
        { "three.js polygons_concave.dae", TornavellTest::Fixture (QStringLiteral ("data/FBXBridge/polygons_concave.dae")),
          "ConcaveNode", "" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        if (!QFileInfo::exists (aCase.mySource)) {
            ADD_FAILURE() << "no " << aCase.mySource.toStdString();
            continue;
        }
        const QString anOut   = Path (QStringLiteral ("out.fbx"));
        const auto    aResult = Convert (aCase.mySource, anOut);
        ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
        EXPECT_FALSE (Console (aResult).contains (QStringLiteral ("ERROR"))) << Text (aResult);
        const std::set<std::string> aNames = FBXBridge_ConvertTest_NodeNames (anOut);
        EXPECT_EQ (aNames.count (aCase.myNode), 1u) << Text (aResult);
        if (!aCase.myNotNode.empty()) {
            EXPECT_EQ (aNames.count (aCase.myNotNode), 0u);
        }
        for (const std::string& aName : aNames) {
            EXPECT_EQ (aName.find ("$ColladaAutoName$"), std::string::npos) << aName;
        }
        EXPECT_EQ (FBXAssimp::Read (anOut.toStdString()).myTriangles, FBXAssimp::Read (aCase.mySource.toStdString()).myTriangles);
    }
}

} // namespace
