// VRML scenes through tornavellconv as their authors drew them: the
// converter's output read back by Coin3D (vrml_coin_oracle) and compared
// with Coin's reading of the input, and the console text checked.
//
// Fixtures in data/: g1.wrl and g2.wrl are written by hand;
// graz_lamps_and_walls.wrl, fountain_columns.wrl, vrml1_face_set_colours.wrl
// vrml1_part_colours.wrl, proto_other.wrl and proto_nested_table.wrl are cut from
// castle-engine/demo-models (GNU GPL 2 or later), as their first lines say;
// v2_script_route_token_0244.wrl is a crafted case of ../shared/cases.

#include <TornavellTest.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

//! What Coin3D reads in a VRML file.
struct VRMLBridge_SceneTest_Coin
{
    bool                       myIsRead = false;
    QString                    myError;
    long                       myTriangles = 0;
    long                       myLines     = 0;
    double                     myArea      = 0.0;
    std::vector<double>        myBox;
    std::multiset<std::string> myColours; // each shape's diffuse colour, "none" without one
    std::multiset<std::string> myCorners; // each shape's colours of its triangles' corners, "#RRGGBB ..."
    std::set<std::string>      myAllCorners; // the colours of every corner
};

VRMLBridge_SceneTest_Coin VRMLBridge_SceneTest_ReadWithCoin (const QString& thePath)
{
    VRMLBridge_SceneTest_Coin   aScene;
    const TornavellTest::Result aRun = TornavellTest::Run (TornavellTest::BuildDir() + QStringLiteral ("/bin/vrml_coin_oracle"), { thePath },
                                                           QProcessEnvironment::systemEnvironment());
    aScene.myError = aRun.myErr;
    if (aRun.myStatus != 0) {
        return aScene;
    }
    const QJsonObject aRoot = QJsonDocument::fromJson (aRun.myOut.toUtf8()).object();
    aScene.myIsRead         = !aRoot.isEmpty();
    aScene.myTriangles      = aRoot.value (QStringLiteral ("triangles")).toInt();
    aScene.myLines          = aRoot.value (QStringLiteral ("lines")).toInt();
    aScene.myArea           = aRoot.value (QStringLiteral ("area")).toDouble();
    for (const QJsonValue& aValue : aRoot.value (QStringLiteral ("box")).toArray()) {
        aScene.myBox.push_back (aValue.toDouble());
    }
    for (const QJsonValue& aShape : aRoot.value (QStringLiteral ("shapes")).toArray()) {
        const QJsonArray aDiffuse = aShape.toObject().value (QStringLiteral ("diffuse")).toArray();
        std::string      aText    = aDiffuse.isEmpty() ? "none" : "";
        for (const QJsonValue& aValue : aDiffuse) {
            // Colours pass through 8-bit forms on the way: compare them so.
            aText += (aText.empty() ? "" : ",") + std::to_string (static_cast<int> (std::lround (aValue.toDouble() * 255.)));
        }
        aScene.myColours.insert (aText);
        std::string aCorners;
        for (const QJsonValue& aValue : aShape.toObject().value (QStringLiteral ("colours")).toArray()) {
            aCorners += (aCorners.empty() ? "" : " ") + aValue.toString().toStdString();
            aScene.myAllCorners.insert (aValue.toString().toStdString());
        }
        aScene.myCorners.insert (aCorners);
    }
    return aScene;
}

std::string VRMLBridge_SceneTest_Text (const TornavellTest::Result& theResult)
{
    return theResult.myOut.toStdString() + theResult.myErr.toStdString();
}

QString VRMLBridge_SceneTest_Fixture (const QString& theName)
{
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    return QString::fromLocal8Bit (aTests) + QStringLiteral ("/VRMLBridge/data/") + theName;
}

} // namespace

class VRMLBridge_SceneTest : public ::testing::Test, protected TornavellTest::Workspace
{
protected:
    //! named.stl in the workspace: four one-triangle solids whose names no
    //! reader takes as they are.
    void WriteNamedStl() const
    {
        QByteArray aStl;
        int        aLevel = 0;
        for (const char* aName : { "Exported from Blender-2.76 (sub 0)", "Exported from Blender-2.76 [sub 0]", "TRUE", "2nd part" }) {
            aStl += QByteArray ("solid ") + aName + "\nfacet normal 0 0 1\nouter loop\n";
            for (const char* aCorner : { "0 0 ", "1 0 ", "0 1 " }) {
                aStl += QByteArray ("vertex ") + aCorner + QByteArray::number (aLevel) + "\n";
            }
            aStl += "endloop\nendfacet\nendsolid\n";
            ++aLevel;
        }
        Write (QStringLiteral ("named.stl"), aStl);
    }

    //! Converts theInput to theOutput in the workspace.
    TornavellTest::Result ConvertTo (const QString& theInput, const QString& theOutput) const
    {
        return Convert ({ QStringLiteral ("-i"), theInput, QStringLiteral ("-e"), Path (theOutput) });
    }

    //! theInput converted to VRML and read back by Coin beside Coin's
    //! reading of theReference: the same triangles, area, box and colours;
    //! the run's console in theResult when given.
    void ExpectSameScene (const QString& theInput, const QString& theReference, const QString& theOutput,
                          TornavellTest::Result* theResult = nullptr) const
    {
        const TornavellTest::Result aResult = ConvertTo (theInput, theOutput);
        if (theResult) {
            *theResult = aResult;
        }
        const std::string           aText   = VRMLBridge_SceneTest_Text (aResult);
        EXPECT_EQ (aResult.myStatus, 0) << aText;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aText;
        const VRMLBridge_SceneTest_Coin aDrawn = VRMLBridge_SceneTest_ReadWithCoin (theReference);
        const VRMLBridge_SceneTest_Coin aBack  = VRMLBridge_SceneTest_ReadWithCoin (Path (theOutput));
        ASSERT_TRUE (aDrawn.myIsRead) << aDrawn.myError.toStdString();
        ASSERT_TRUE (aBack.myIsRead) << aBack.myError.toStdString() << aText;
        EXPECT_EQ (aBack.myTriangles, aDrawn.myTriangles);
        EXPECT_EQ (aBack.myLines, aDrawn.myLines);
        EXPECT_NEAR (aBack.myArea, aDrawn.myArea, 1e-5 * aDrawn.myArea);
        ASSERT_EQ (aBack.myBox.size(), aDrawn.myBox.size());
        for (size_t k = 0; k < aDrawn.myBox.size(); ++k) {
            EXPECT_NEAR (aBack.myBox[k], aDrawn.myBox[k], 1e-5) << "box entry " << k;
        }
        EXPECT_EQ (aBack.myColours, aDrawn.myColours);
        EXPECT_EQ (aBack.myCorners, aDrawn.myCorners);
    }

    //! theInput converted to VRML with status 0, "Done." and no WARNING or
    //! ERROR; Coin's reading of it in theDrawn, of the output in theBack
    //! (both read, or the test fails).
    void ConvertCleanly (const QString& theInput, const QString& theOutput, VRMLBridge_SceneTest_Coin& theDrawn,
                         VRMLBridge_SceneTest_Coin& theBack) const
    {
        const TornavellTest::Result aResult = ConvertTo (theInput, theOutput);
        const std::string           aText   = VRMLBridge_SceneTest_Text (aResult);
        EXPECT_EQ (aResult.myStatus, 0) << aText;
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Done."))) << aText;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR")) || aResult.myErr.contains (QStringLiteral ("WARNING"))) << aText;
        theDrawn = VRMLBridge_SceneTest_ReadWithCoin (theInput);
        theBack  = VRMLBridge_SceneTest_ReadWithCoin (Path (theOutput));
        ASSERT_TRUE (theDrawn.myIsRead) << theDrawn.myError.toStdString();
        ASSERT_TRUE (theBack.myIsRead) << theBack.myError.toStdString() << aText;
    }
};

// VRML 1.0: a Group keeps no state to itself. A Translation inside one
// moved nothing after it (g2: the triangle at x 0..1, not 5..6), a Material
// DEF'd in a Group and USE'd elsewhere coloured nothing (g1), and graz.wrl's
// lamps and walls, coloured that way, came out with no colour at all.
TEST_F (VRMLBridge_SceneTest, Vrml1GroupsPassTheirStateOn)
{
    for (const char* aName : { "g2.wrl", "g1.wrl", "graz_lamps_and_walls.wrl" }) {
        SCOPED_TRACE (aName);
        const QString aFixture = VRMLBridge_SceneTest_Fixture (QString::fromLatin1 (aName));
        ExpectSameScene (aFixture, aFixture, QStringLiteral ("out_") + QString::fromLatin1 (aName));
    }
}

// VRML 1.0 materials of several diffuse colours: a face set bound to one
// as a whole took its colours face by face, every shape lost the rest of
// the material (Coin read no colour of a shape's own), and a primitive
// lost its colours altogether. Each shape now has the material's first
// values; a face set its colours per face or vertex as bound; a cube's
// faces and a cylinder's or cone's parts their own colours (a part is a
// shape of its own in the output). Lines, which hold no colours, take the
// first, and a WARNING names the binding.
TEST_F (VRMLBridge_SceneTest, Vrml1MaterialColoursByTheirBinding)
{
    // Face sets and lines: Coin reads the same scene back.
    {
        const QString anInput = VRMLBridge_SceneTest_Fixture (QStringLiteral ("vrml1_face_set_colours.wrl"));
        TornavellTest::Result aResult;
        ExpectSameScene (anInput, anInput, QStringLiteral ("out_face_set_colours.wrl"), &aResult);
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("WARNING"))) << VRMLBridge_SceneTest_Text (aResult);
        const QString aLines = Path (QStringLiteral ("lines.wrl"));
        ASSERT_TRUE (TornavellTest::WriteText (aLines, QStringLiteral ("#VRML V1.0 ascii\nSeparator {\n"
                                                                       "  Material { diffuseColor [ 0 0 1, 1 0 0, 0 1 0 ] }\n"
                                                                       "  MaterialBinding { value PER_VERTEX }\n"
                                                                       "  Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0 ] }\n"
                                                                       "  IndexedLineSet { coordIndex [ 0 1 2 -1 ] }\n"
                                                                       "  IndexedFaceSet { coordIndex [ 0 1 2 -1 ] }\n}\n")));
        ExpectSameScene (aLines, aLines, QStringLiteral ("out_lines.wrl"), &aResult);
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral (
            "  WARNING: VRML: 1 IndexedLineSet or PointSet node(s) have their material's colours bound PER_VERTEX (the first binding), "
            "which lines and points cannot hold: they are drawn in its first colour\n")))
            << VRMLBridge_SceneTest_Text (aResult);
    }
    // Primitives: Coin meshes them its own way, so the same colours over
    // nearly the same area, each part in its own.
    VRMLBridge_SceneTest_Coin aDrawn, aBack;
    ConvertCleanly (VRMLBridge_SceneTest_Fixture (QStringLiteral ("vrml1_part_colours.wrl")), QStringLiteral ("out_part_colours.wrl"), aDrawn,
                    aBack);
    EXPECT_NEAR (aBack.myArea, aDrawn.myArea, 0.01 * aDrawn.myArea);
    EXPECT_EQ (aBack.myAllCorners, aDrawn.myAllCorners);
    const std::multiset<std::string> THE_PARTS = { "#FF0000", "#FFFF00", "#FFFFFF", // the cylinder's sides, top, bottom
                                                   "#FF0000", "#FFFF00",            // the cone's sides, bottom
                                                   "#0000FF #808080 #FF0000 #FF00FF #FFFF00 #FFFFFF" };
    EXPECT_EQ (aBack.myCorners, THE_PARTS);
}

// proto_other.wrl: the instance SomeSpheres { } was lost (its body ends
// with a Material, which made the whole instance an appearance), and the
// USE MySphere after it was coloured by the MySphere the PROTO's body
// DEFs, yellow instead of blue. The body's names are its own: Coin's seven
// shapes, three blue and four yellow, in the same places. Coin meshes the
// spheres its own way: nearly the same area.
TEST_F (VRMLBridge_SceneTest, ProtoBodyKeepsItsNamesAndEveryInstanceExpands)
{
    VRMLBridge_SceneTest_Coin aDrawn, aBack;
    ConvertCleanly (VRMLBridge_SceneTest_Fixture (QStringLiteral ("proto_other.wrl")), QStringLiteral ("out_proto_other.wrl"), aDrawn, aBack);
    EXPECT_EQ (aBack.myColours, aDrawn.myColours);
    EXPECT_NEAR (aBack.myArea, aDrawn.myArea, 0.02 * aDrawn.myArea);
    ASSERT_EQ (aBack.myBox.size(), aDrawn.myBox.size());
    for (size_t k = 0; k < aDrawn.myBox.size(); ++k) {
        EXPECT_NEAR (aBack.myBox[k], aDrawn.myBox[k], 0.01) << "box entry " << k;
    }
}

// The names a PROTO body defines were found by the word after each "DEF"
// of its text, so the words "DEF Ball" in a string or a comment of the
// body hid the Ball an instance's field value DEFs (the USE after it got
// the file's earlier Ball, or nothing, with a WARNING), and so did a body
// that DEFs the name itself or a default the instance replaces. A name is
// now the body's where the body defines it. Coin reads the same scene.
TEST_F (VRMLBridge_SceneTest, ProtoFieldValuesDefineTheFilesNames)
{
    const char* const THE_BALL = "Shape { geometry Box { size 2 1 1 } appearance Appearance { material Material { diffuseColor 1 0 0 } } }";
    const char* const THE_CUBE = "Shape { geometry Box { size 1 1 1 } appearance Appearance { material Material { diffuseColor 0 1 0 } } }";
    const char* const THE_CONE = "Shape { geometry Box { size 1 3 1 } appearance Appearance { material Material { diffuseColor 1 1 0 } } }";
    const char* const THE_BLUE = "Shape { geometry Box { size 1 1 4 } appearance Appearance { material Material { diffuseColor 0 0 1 } } }";
    const struct
    {
        const char* myName;
        QString     myBody; // the PROTO's, whose field kids the instance gives
        QString     myField; // another field, set by the instance to a Cube
    } THE_CASES[] = {
        { "in_strings.wrl", QStringLiteral ("WorldInfo { info [ \"DEF Ball\" ] title \"DEF Cube\" } # DEF Cone\n"), QString() },
        { "in_body.wrl", QStringLiteral ("DEF Ball %1\n").arg (QLatin1String (THE_BLUE)), QString() },
        { "in_default.wrl", QString(), QStringLiteral ("field SFNode extra DEF Cube %1").arg (QLatin1String (THE_BLUE)) },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const bool    hasExtra = !aCase.myField.isEmpty();
        const QString aText =
            QStringLiteral ("#VRML V2.0 utf8\n"
                            "PROTO Holder [ exposedField MFNode kids [ ]\n%1\n] {\n"
                            "  Group { children [\n    %2    Group { children IS kids }\n%3  ] }\n}\n"
                            "DEF Ball %4\n"
                            "Holder {\n  kids [\n    DEF Ball %5\n    DEF Cone %6\n%7  ]\n%8}\n"
                            "Transform { translation 4 0 0 children [\n  USE Ball\n  USE Cube\n  USE Cone\n] }\n")
                .arg (aCase.myField, aCase.myBody, hasExtra ? QStringLiteral ("    Group { children IS extra }\n") : QString(),
                      QLatin1String (THE_BLUE), QLatin1String (THE_BALL), QLatin1String (THE_CONE),
                      hasExtra ? QString() : QStringLiteral ("    DEF Cube %1\n").arg (QLatin1String (THE_CUBE)),
                      hasExtra ? QStringLiteral ("  extra DEF Cube %1\n").arg (QLatin1String (THE_CUBE)) : QString());
        const QString anInput = Path (QString::fromLatin1 (aCase.myName));
        ASSERT_TRUE (TornavellTest::WriteText (anInput, aText));
        TornavellTest::Result aResult;
        ExpectSameScene (anInput, anInput, QStringLiteral ("out_") + QString::fromLatin1 (aCase.myName), &aResult);
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("WARNING"))) << VRMLBridge_SceneTest_Text (aResult);
    }
}

// A PROTO declared inside another's body, Table's Leg, was cut at its own
// IS as if they named Table's fields: every leg took the table's colour
// (yellow, or red), not legColor. And the values of an instance on one
// line ("color 1 0 0 legColor 1 1 1") ran together into the first field,
// so legColor was lost. Coin reads the same scene: blue legs, white ones.
TEST_F (VRMLBridge_SceneTest, NestedProtoTakesItsOwnFieldValues)
{
    const QString anInput = VRMLBridge_SceneTest_Fixture (QStringLiteral ("proto_nested_table.wrl"));
    TornavellTest::Result aResult;
    ExpectSameScene (anInput, anInput, QStringLiteral ("out_proto_nested_table.wrl"), &aResult);
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("WARNING"))) << VRMLBridge_SceneTest_Text (aResult);
}

// A node's name is one word: a USE took the rest of its line for the name
// ("A USE B", "G appearance USE AP", "AP}"), which named no node, and the
// shapes went with a WARNING and status 0; a ROUTE took the rest of its
// line, the node after it and the brace closing its group; a brace
// touching a node's type ("Transform{") made it a type no driver knows.
// And a USE in a field value of a PROTO instance names the file's node,
// though the body DEFs the name too: the body is a scope of its own.
// Coin reads each scene: the same one back.
// Part names written as DEF names other readers take: Coin3D refuses a
// whole file whose DEF name holds "-", "(" or ")" (as the name of the
// binary STL Menger_sponge-Binary.stl of create3000/x_ite-tests,
// "Exported from Blender-2.76 (sub 0)"), which the grammar allows. Names
// are made of letters, digits and underscores, kept unique, and a word of
// the language gets an underscore: Coin3D reads every triangle.
// A VRML file read and written back, again and again, is written with the
// same tree every time: the names the writer makes up ("__1") are no names
// read back, and the group of no name the writer wraps a scene in is no
// level read back (before, each trip added a Group). Coin3D reads the same
// triangles.
TEST_F (VRMLBridge_SceneTest, RoundTripsWriteTheSameTree)
{
    Write (QStringLiteral ("in.wrl"), QByteArray ("#VRML V2.0 utf8\n"
                                                  "Transform { translation 1 0 0 children [ DEF named Group { children [\n"
                                                  "  Shape { geometry IndexedFaceSet { coord Coordinate { point [0 0 0, 1 0 0, 1 10 0, 0 10 0] } coordIndex [0 1 2 3 -1] } }\n"
                                                  "  Shape { geometry IndexedFaceSet { coord Coordinate { point [0 0 1, 1 0 1, 1 1 1] } coordIndex [0 1 2 -1] } } ] } ] }\n"));
    QString    anInput = Path (QStringLiteral ("in.wrl"));
    QByteArray aFirst;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE (i);
        const QString               anOutput = QStringLiteral ("trip%1.wrl").arg (i);
        const TornavellTest::Result aResult  = ConvertTo (anInput, anOutput);
        ASSERT_EQ (aResult.myStatus, 0) << VRMLBridge_SceneTest_Text (aResult);
        const VRMLBridge_SceneTest_Coin aBack = VRMLBridge_SceneTest_ReadWithCoin (Path (anOutput));
        ASSERT_TRUE (aBack.myIsRead) << aBack.myError.toStdString();
        EXPECT_EQ (aBack.myTriangles, 3);
        QFile aFile (Path (anOutput));
        ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
        const QString aText = QString::fromUtf8 (aFile.readAll());
        // The tree: its groups, transforms and shapes, by name, in order.
        QByteArray                      aTree;
        const QRegularExpression        aNode (QStringLiteral ("DEF (\\S+) (Transform|Group|Shape) "));
        for (QRegularExpressionMatchIterator anIt = aNode.globalMatch (aText); anIt.hasNext();) {
            const QRegularExpressionMatch aMatch = anIt.next();
            aTree += (aMatch.captured (1) + QLatin1Char (' ') + aMatch.captured (2) + QLatin1Char ('\n')).toUtf8();
        }
        if (i == 1) {
            aFirst = aTree;
            EXPECT_TRUE (aText.contains (QStringLiteral ("DEF named "))) << aText.toStdString();
        } else {
            EXPECT_EQ (aTree.toStdString(), aFirst.toStdString());
        }
        anInput = Path (anOutput);
    }
}

TEST_F (VRMLBridge_SceneTest, NamesAreWordsEveryReaderTakes)
{
    WriteNamedStl();
    const TornavellTest::Result aResult = ConvertTo (Path (QStringLiteral ("named.stl")), QStringLiteral ("named.wrl"));
    ASSERT_EQ (aResult.myStatus, 0) << VRMLBridge_SceneTest_Text (aResult);
    const VRMLBridge_SceneTest_Coin aBack = VRMLBridge_SceneTest_ReadWithCoin (Path (QStringLiteral ("named.wrl")));
    ASSERT_TRUE (aBack.myIsRead) << aBack.myError.toStdString();
    EXPECT_EQ (aBack.myTriangles, 4);
    QFile aFile (Path (QStringLiteral ("named.wrl")));
    ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
    const QString aText = QString::fromUtf8 (aFile.readAll());
    for (const char* aDef : { "DEF Exported_from_Blender_2_76__sub_0_ ", "DEF Exported_from_Blender_2_76__sub_0__2 ", "DEF TRUE_ ",
                              "DEF _nd_part " }) {
        EXPECT_TRUE (aText.contains (QString::fromLatin1 (aDef))) << aDef << "\n" << aText.toStdString();
    }
    const QRegularExpression aPortable (QStringLiteral ("DEF [A-Za-z_][A-Za-z0-9_]* "));
    EXPECT_EQ (aText.count (QStringLiteral ("DEF ")), aText.count (aPortable)) << aText.toStdString();
}

// The X3D writer names nodes by the VRML writer's rule: a DEF is an XML ID,
// which no space nor bracket may be in ("Exported from Blender-2.76 (sub
// 0)" was written as it is) and no digit may start (a node used again that
// had no name was DEF "2"). xmllint lists the names of the X3D of the named
// solids and of an assembly whose parts are used again: each is made of
// letters, digits and underscores, starts with none of the digits and is
// unique, and each USE names a DEF.
TEST_F (VRMLBridge_SceneTest, X3DNamesAreThoseOfTheVrmlWriter)
{
    WriteNamedStl();
    const auto anAttributes = [this] (const QString& theFile, const char* theName) {
        const TornavellTest::Result aRun = TornavellTest::Run (
            QStringLiteral ("xmllint"), { QStringLiteral ("--xpath"), QStringLiteral ("//@%1").arg (QLatin1String (theName)), Path (theFile) },
            QProcessEnvironment::systemEnvironment());
        QStringList aValues;
        const QRegularExpression anAttribute (QStringLiteral ("%1=\"([^\"]*)\"").arg (QLatin1String (theName)));
        for (QRegularExpressionMatchIterator anIt = anAttribute.globalMatch (aRun.myOut); anIt.hasNext();) {
            aValues << anIt.next().captured (1);
        }
        return aValues;
    };
    const struct { QString myInput; const char* myOutput; QStringList myNames; bool myHasUse; } THE_CASES[] = {
        { Path (QStringLiteral ("named.stl")), "named.x3d",
          { QStringLiteral ("Exported_from_Blender_2_76__sub_0_"), QStringLiteral ("Exported_from_Blender_2_76__sub_0__2"), QStringLiteral ("TRUE_"),
            QStringLiteral ("_nd_part") }, false },
        { TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp")), "as1.x3d", { QStringLiteral ("nut"), QStringLiteral ("rod_assembly") },
          true },
    };
    const QRegularExpression aPortable (QStringLiteral ("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myOutput);
        const TornavellTest::Result aResult = ConvertTo (aCase.myInput, QLatin1String (aCase.myOutput));
        ASSERT_EQ (aResult.myStatus, 0) << VRMLBridge_SceneTest_Text (aResult);
        const QStringList aDefs = anAttributes (QLatin1String (aCase.myOutput), "DEF");
        const QStringList aUses = anAttributes (QLatin1String (aCase.myOutput), "USE");
        ASSERT_FALSE (aDefs.isEmpty());
        EXPECT_EQ (aDefs.size(), QSet<QString> (aDefs.begin(), aDefs.end()).size()) << aDefs.join (' ').toStdString();
        for (const QString& aDef : aDefs) {
            EXPECT_TRUE (aPortable.match (aDef).hasMatch()) << aDef.toStdString();
        }
        for (const QString& aName : aCase.myNames) {
            EXPECT_TRUE (aDefs.contains (aName)) << aName.toStdString() << ": " << aDefs.join (' ').toStdString();
        }
        if (aCase.myHasUse) {
            EXPECT_FALSE (aUses.isEmpty());
        }
        for (const QString& aUse : aUses) {
            EXPECT_TRUE (aDefs.contains (aUse)) << aUse.toStdString();
        }
    }
}

TEST_F (VRMLBridge_SceneTest, NamesAreOneWordAndUseTheirOwnScope)
{
    const struct
    {
        const char* myName;
        const char* myText;
    } THE_CASES[] = {
        { "use_on_one_line.wrl",
          "#VRML V2.0 utf8\n"
          "DEF A Shape { geometry Box { size 1 1 1 } }\n"
          "DEF B Transform { translation 3 0 0 children Shape { geometry Box { size 1 2 1 } } }\n"
          "Transform { translation 0 5 0 children [ USE A USE B ] }\n"
          "Transform { translation 0 -5 0 children [ USE A, USE B ] }\n"
          "Transform { translation 0 9 0 children [ USE A USE B] }\n" },
        { "use_in_node_fields.wrl",
          "#VRML V2.0 utf8\n"
          "Shape { appearance DEF AP Appearance { material Material { diffuseColor 1 0 0 } } geometry DEF G Box { size 1 2 3 } }\n"
          "Transform { translation 4 0 0 children Shape { geometry USE G appearance USE AP } }\n"
          "Transform { translation 8 0 0 children Shape { geometry USE G appearance USE AP} }\n"
          "Transform { translation 16 0 0 children Shape { appearance Appearance { material DEF M Material { diffuseColor 0 0 1 } } "
          "geometry Box { } } }\n"
          "Transform { translation 12 0 0 children Shape { appearance Appearance { material USE M } geometry USE G}}\n" },
        { "vrml1_use_on_one_line.wrl",
          "#VRML V1.0 ascii\n"
          "Separator { DEF a Cube { width 1 height 1 depth 1 } }\n"
          "DEF b Separator { Translation { translation 3 0 0 } Cube { width 1 height 2 depth 1 } }\n"
          "Separator { Translation { translation 0 5 0 } USE a USE b }\n"
          "Separator { Translation { translation 0 -5 0 } USE a}\n" },
        { "routes_on_one_line.wrl",
          "#VRML V2.0 utf8\n"
          "DEF T TimeSensor { } DEF P PositionInterpolator { key [ 0 1 ] keyValue [ 0 0 0, 1 1 1 ] }\n"
          "DEF X Transform { children Shape { geometry Box { } } }\n"
          "Group { children [ Shape { geometry Box { size 3 1 1 } } ] ROUTE T.fraction_changed TO P.set_fraction "
          "ROUTE P.value_changed TO X.set_translation }\n"
          "ROUTE T.fraction_changed TO P.set_fraction Transform { translation 5 0 0 children Shape { geometry Box { size 1 2 3 } } }\n" },
        { "brace_touching_the_type.wrl",
          "#VRML V2.0 utf8\n"
          "DEF T Transform{ translation 1 0 0 children Shape{ geometry Box{ size 1 2 3 } } }\n"
          "Transform { translation 5 0 0 children USE T}\n" },
        { "use_in_instance_values.wrl",
          "#VRML V2.0 utf8\n"
          "DEF X Shape { geometry DEF G Box { size 1 1 1 } appearance Appearance { material Material { diffuseColor 1 0 0 } } }\n"
          "PROTO Holder [ exposedField MFNode kids [ ] field SFNode one NULL field SFNode geo NULL ] {\n"
          "  Group { children [\n"
          "    DEF X Shape { geometry DEF G Box { size 5 1 1 } appearance Appearance { material Material { diffuseColor 0 0 1 } } }\n"
          "    Transform { translation 0 3 0 children IS kids }\n"
          "    Transform { translation 0 6 0 children IS one }\n"
          "    Transform { translation 0 9 0 children Shape { geometry IS geo } }\n"
          "  ] }\n"
          "}\n"
          "PROTO Outer [ ] {\n" // an instance in a body: its values name the body's nodes
          "  Transform { translation 10 0 0 children [\n"
          "    DEF X Shape { geometry Box { size 1 1 3 } appearance Appearance { material Material { diffuseColor 0 1 0 } } }\n"
          "    Holder { kids USE X }\n"
          "  ] }\n"
          "}\n"
          "Holder {\n  kids [ USE X ]\n  one USE X\n  geo USE G\n}\n"
          "Outer { }\n"
          "Transform { translation 0 -3 0 children USE X }\n" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const QString anInput = Path (QString::fromLatin1 (aCase.myName));
        ASSERT_TRUE (TornavellTest::WriteText (anInput, QString::fromLatin1 (aCase.myText)));
        TornavellTest::Result aResult;
        ExpectSameScene (anInput, anInput, QStringLiteral ("out_") + QString::fromLatin1 (aCase.myName), &aResult);
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("WARNING"))) << VRMLBridge_SceneTest_Text (aResult);
    }
}

// Geometry the reader leaves out went with a WARNING and status 0. Now an
// Extrusion, a Text (VRML 1.0's AsciiText too) and a primitive of
// impossible sizes are an ERROR (status 3, "Done, with losses"); an
// ElevationGrid is read, and so is an Inline whose file lies in the
// model's folder (one whose file is not there gets a WARNING naming it). A
// VRML 1.0 file whose Texture2 names its file unquoted, and a VRML 2.0
// IndexedLineSet with a Color node (which went with an ERROR, "after
// Color, which names no node"), read whole. A USE of a name no DEF gave is
// told, in VRML 2.0 and 1.0.
TEST_F (VRMLBridge_SceneTest, GeometryLeftOutIsAnErrorWhatIsReadIsWhole)
{
    const struct
    {
        const char* myName;
        const char* myText; // written to the workspace; null: the fixture myName
        int         myStatus;
        const char* myMessage;
        bool        myIsCompared; // Coin reads the input: the same scene back
    } THE_CASES[] = {
        { "extrusion_concave_cap.wrl", nullptr, 3, "  ERROR: VRML: 2 Extrusion node(s) are not read: the geometry they hold is lost\n", false },
        { "text.wrl", "#VRML V2.0 utf8\nShape { geometry Text { string \"Hello\" } }\nShape { geometry Box { } }\n", 3,
          "  ERROR: VRML: 1 Text node(s) are not read: the geometry they hold is lost\n", false },
        { "asciitext.wrl", "#VRML V1.0 ascii\nSeparator { AsciiText { string \"Hello\" } Cube { } }\n", 3,
          "  ERROR: VRML: 1 AsciiText node(s) are not read: the geometry they hold is lost\n", false },
        { "cylinder.wrl", "#VRML V1.0 ascii\nSeparator { Cylinder { radius -0.479119 height 1.14572 } Cube { } }\n", 3,
          "  ERROR: Cylinder of sizes -479.119 1145.72 is left out: its sizes must be finite numbers above zero", false },
        { "inline_grid.wrl", nullptr, 0, nullptr, true },
        { "missing.wrl", "#VRML V2.0 utf8\nInline { url [ \"nowhere.wrl\" ] }\nShape { geometry Box { } }\n", 0,
          "  WARNING: VRML: 1 Inline node(s) are not read: no file they name is in the model's folder (the first: \"nowhere.wrl\")\n", true },
        { "castle_hall_button.wrl", nullptr, 0, nullptr, true },
        { "use.wrl", "#VRML V2.0 utf8\nShape { geometry Box { } }\nTransform { translation 5 0 0 children USE Nowhere }\n", 0,
          "  WARNING: VRML: 1 USE reference(s) name no node a DEF gave (the first: \"Nowhere\"): they are left out\n", false },
        { "indexed_line_set.wrl", nullptr, 0,
          "  WARNING: VRML: the colours of 4 IndexedLineSet node(s) are not read: their lines take their material's colour\n", true },
        { "use1.wrl", "#VRML V1.0 ascii\nSeparator { Cube { } }\nSeparator { Translation { translation 5 0 0 } USE Nowhere }\n", 0,
          "  WARNING: VRML: 1 USE reference(s) name no node a DEF gave (the first: \"Nowhere\"): they are left out\n", false },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const QString aName  = QString::fromLatin1 (aCase.myName);
        QString       anInput = VRMLBridge_SceneTest_Fixture (aName);
        if (aCase.myText) {
            anInput = Path (aName);
            ASSERT_TRUE (TornavellTest::WriteText (anInput, QString::fromLatin1 (aCase.myText)));
        }
        const QString               anOutput = QStringLiteral ("out_") + aName;
        const TornavellTest::Result aResult  = ConvertTo (anInput, anOutput);
        const std::string           aText    = VRMLBridge_SceneTest_Text (aResult);
        EXPECT_EQ (aResult.myStatus, aCase.myStatus) << aText;
        EXPECT_EQ (aResult.myOut.contains (QStringLiteral ("Done, with losses")), aCase.myStatus == 3) << aText;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("unexpected character"))) << aText;
        if (aCase.myMessage) {
            EXPECT_TRUE (aResult.myErr.contains (QString::fromLatin1 (aCase.myMessage))) << aText;
        } else {
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aText;
        }
        if (aCase.myStatus == 3) {
            EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aText;
        }
        if (aCase.myIsCompared) {
            ExpectSameScene (anInput, anInput, anOutput);
        }
    }
}

// An index past the 32-bit range (4294967295 in a coordIndex) ended the
// list there: the faces after it went without a word, 5 of 12 triangles at
// status 0. The list is read on, and the face with that index, which names
// no coordinate, is left out as an ERROR with the count. Coin reads the
// rest as the file without that face gives it (Coin itself takes
// 4294967295 for -1, the end of a face).
TEST_F (VRMLBridge_SceneTest, IndexPastTheRangeLosesItsFaceAlone)
{
    const struct
    {
        const char* myName;
        QString     myText;
        const char* myFace; //!< the face with the index, as written
    } THE_CASES[] = {
        { "v2_script_route_token_0244.wrl", TornavellTest::ReadText (VRMLBridge_SceneTest_Fixture (QStringLiteral ("v2_script_route_token_0244.wrl"))),
          "0 1 5 4294967295 -1, " },
        { "v1_index.wrl",
          QStringLiteral ("#VRML V1.0 ascii\nSeparator {\n  Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 0 0 1, 1 0 1 ] }\n"
                          "  IndexedFaceSet { coordIndex [ 0 1 2 -1, 0 2 -4294967295 -1, 0 1 5 -1, 1 5 4 -1 ] }\n}\n"),
          "0 2 -4294967295 -1, " },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        ASSERT_TRUE (aCase.myText.contains (QLatin1String (aCase.myFace)));
        const QString anInput    = Path (QString::fromLatin1 (aCase.myName));
        const QString aReference = Path (QStringLiteral ("without_") + QString::fromLatin1 (aCase.myName));
        ASSERT_TRUE (TornavellTest::WriteText (anInput, aCase.myText));
        ASSERT_TRUE (TornavellTest::WriteText (aReference, QString (aCase.myText).remove (QLatin1String (aCase.myFace))));
        const QString               anOutput = QStringLiteral ("out_") + QString::fromLatin1 (aCase.myName);
        const TornavellTest::Result aResult  = ConvertTo (anInput, anOutput);
        const std::string           aText    = VRMLBridge_SceneTest_Text (aResult);
        EXPECT_EQ (aResult.myStatus, 3) << aText;
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Done, with losses"))) << aText;
        EXPECT_TRUE (aResult.myErr.contains (QRegularExpression (
            QStringLiteral ("  ERROR: VRML: IndexedFaceSet number 1 of the scene \\(\\d+ faces\\): 1 faces naming values that do not exist are left out\n"))))
            << aText;
        const VRMLBridge_SceneTest_Coin aDrawn = VRMLBridge_SceneTest_ReadWithCoin (aReference);
        const VRMLBridge_SceneTest_Coin aBack  = VRMLBridge_SceneTest_ReadWithCoin (Path (anOutput));
        ASSERT_TRUE (aDrawn.myIsRead) << aDrawn.myError.toStdString();
        ASSERT_TRUE (aBack.myIsRead) << aBack.myError.toStdString() << aText;
        EXPECT_EQ (aBack.myTriangles, aDrawn.myTriangles);
        EXPECT_NEAR (aBack.myArea, aDrawn.myArea, 1e-5 * aDrawn.myArea);
    }
}

// fountain.wrl declares EXTERNPROTO EditableTransform, whose body lies in
// a file the reader does not fetch; its instances were read as the
// reader's own EditableTransform (a Transform) without a word. They still
// are, and the EXTERNPROTO's WARNING says so. Coin reads the same columns
// with the body the prototype's file gives (a Transform of the instance's
// fields), declared as a PROTO: the reader reads that file through the
// PROTO, and tells nothing.
TEST_F (VRMLBridge_SceneTest, ExternprotoOfAKnownNameIsToldAndReadAsATransform)
{
    const QString aFixture = VRMLBridge_SceneTest_Fixture (QStringLiteral ("fountain_columns.wrl"));
    QString       aText    = TornavellTest::ReadText (aFixture);
    // The declaration's own line, not the words of the file's first lines.
    const int     aStart   = aText.indexOf (QStringLiteral ("\nEXTERNPROTO EditableTransform [")) + 1;
    const QString anUrlEnd = QStringLiteral ("#EditableTransform\" ]");
    const int     anEnd    = aText.indexOf (anUrlEnd, aStart);
    ASSERT_TRUE (aStart > 0 && anEnd > aStart);
    aText.replace (aStart, anEnd + anUrlEnd.size() - aStart,
                   QStringLiteral ("PROTO EditableTransform [ exposedField MFNode children [ ] exposedField SFVec3f translation 0 0 0\n"
                                   "  exposedField SFVec3f scale 1 1 1 exposedField SFVec3f center 0 0 0 exposedField SFRotation rotation 0 1 0 0\n"
                                   "  exposedField SFString description \"\" exposedField SFVec2f minPosition -10 -10\n"
                                   "  exposedField SFVec2f maxPosition 10 10 ] {\n"
                                   "  Transform { children [ Transform { translation IS translation scale IS scale rotation IS rotation\n"
                                   "    children IS children center IS center } ] }\n}"));
    const QString aDeclared = Path (QStringLiteral ("fountain_proto.wrl"));
    ASSERT_TRUE (TornavellTest::WriteText (aDeclared, aText));
    const QString aWarning = QStringLiteral (
        "  WARNING: VRML: 2 instance(s) of EXTERNPROTO EditableTransform are read as a Transform of their fields: its body lies in "
        "another file (\"../prototypes/useful_prototypes.x3dv#EditableTransform\"), which is not fetched\n");
    for (const QString& anInput : { aFixture, aDeclared }) {
        SCOPED_TRACE (anInput.toStdString());
        TornavellTest::Result aResult;
        ExpectSameScene (anInput, aDeclared, QStringLiteral ("out_") + QFileInfo (anInput).fileName(), &aResult);
        EXPECT_EQ (aResult.myErr.contains (aWarning), anInput == aFixture) << VRMLBridge_SceneTest_Text (aResult);
        EXPECT_EQ (aResult.myErr.contains (QStringLiteral ("WARNING")), anInput == aFixture) << VRMLBridge_SceneTest_Text (aResult);
    }
}

// An X3D file in the classic encoding, named .wrl, is X3D: refused as
// content of another format (status 101) naming X3D, as an X3D file in XML
// is, not "Header information do not exist". The first lines of
// castle-engine/demo-models shadow_maps/trees_river.wrl.
TEST_F (VRMLBridge_SceneTest, ClassicX3DNamedWrlIsToldAsX3D)
{
    ASSERT_TRUE (TornavellTest::WriteText (Path (QStringLiteral ("trees_river.wrl")),
                                           QStringLiteral ("#X3D V3.2 utf8\nPROFILE Interchange\n\nShape { geometry Box { } }\n")));
    const TornavellTest::Result aResult = ConvertTo (Path (QStringLiteral ("trees_river.wrl")), QStringLiteral ("trees_river.stl"));
    EXPECT_EQ (aResult.myStatus, 101) << VRMLBridge_SceneTest_Text (aResult);
    EXPECT_TRUE (aResult.myErr.contains (
        QStringLiteral ("ERROR: The content of trees_river.wrl is that of an X3D file, while its extension says VRML")))
        << VRMLBridge_SceneTest_Text (aResult);
    EXPECT_FALSE (QFile::exists (Path (QStringLiteral ("trees_river.stl"))));
}
