// What the VRML readers pass over or replace, told through tornavellconv:
// a VRML 1.0 node of a type the language lacks (and the shape that needed
// it), materialIndex values past the materials, an IS naming no field of
// its PROTO. The files are crafted cases of ../shared/cases/vrml and small
// scenes written here; the VRML written is read back by Coin3D
// (vrml_coin_oracle).

#include <TornavellTest.hxx>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

//! The triangles Coin3D reads in a VRML file (-1 when it does not read
//! it) and the colours of their corners.
struct VRMLBridge_DamageToldTest_Coin
{
    long                  myTriangles = -1;
    std::set<std::string> myColours;
};

VRMLBridge_DamageToldTest_Coin VRMLBridge_DamageToldTest_Read (const QString& thePath)
{
    VRMLBridge_DamageToldTest_Coin aScene;
    const TornavellTest::Result    aRun = TornavellTest::Run (TornavellTest::BuildDir() + QStringLiteral ("/bin/vrml_coin_oracle"), { thePath },
                                                           QProcessEnvironment::systemEnvironment());
    const QJsonObject aRoot = QJsonDocument::fromJson (aRun.myOut.toUtf8()).object();
    if (aRun.myStatus != 0 || aRoot.isEmpty()) {
        return aScene;
    }
    aScene.myTriangles = aRoot.value (QStringLiteral ("triangles")).toInt();
    for (const QJsonValue& aShape : aRoot.value (QStringLiteral ("shapes")).toArray()) {
        for (const QJsonValue& aColour : aShape.toObject().value (QStringLiteral ("colours")).toArray()) {
            aScene.myColours.insert (aColour.toString().toStdString());
        }
    }
    return aScene;
}

} // namespace

TEST (VRMLBridge_DamageToldTest, PassedOverAndReplacedValuesAreTold)
{
    const struct
    {
        const char*           myName;
        QByteArray            myText; //!< empty: the case file of myName
        int                   myStatus;
        const char*           myTold;
        const char*           myError; //!< null: no ERROR
        long                  myTriangles;
        std::set<std::string> myColours;
    } THE_CASES[] = {
        // Coordinate3 misspelt: the face set of the first Separator has no
        // coordinates; the second's triangle stays.
        { "g1_num_0305.wrl", QByteArray(), 3,
          "  WARNING: VRML: 1 node(s) of a type VRML 1.0 does not have (the first: \"Coordinate1e308\") are passed over with all they hold\n",
          "  ERROR: VRML: 1 shape node(s) index coordinates where no Coordinate3 node comes before them (the first: IndexedFaceSet): the "
          "geometry they hold is lost\n",
          1, { "#FF0000" } },
        // Its VRML 2.0 twin: a face set without its coord field.
        { "no_coord.wrl",
          "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coordIndex [0, 1, 2, -1] } }\n"
          "Shape { geometry IndexedFaceSet { coord Coordinate { point [0 0 0, 1 0 0, 0 1 0] } coordIndex [0, 1, 2, -1] } }\n",
          3, nullptr, "  ERROR: VRML: IndexedFaceSet number 1 of the scene has a coordIndex but no coordinates: its faces are lost\n", 1, {} },
        // A node of another program the reader reads (LevelOfDetail, read
        // as an LOD) is no node passed over: nothing is told.
        { "level_of_detail.wrl", "#VRML V1.0 ascii\nSeparator { LevelOfDetail { screenArea [ 10 ] Cube { } Sphere { } } }\n", 0, nullptr,
          nullptr, 12, {} },
        // One material, bound per face by index: 5 and 2147483647 name none.
        { "v1_per_face_short.wrl", QByteArray(), 0,
          "  WARNING: VRML: 1 IndexedFaceSet node(s) have materialIndex values that name no material (the first: 5, of 1 material(s)): "
          "material 0 is taken for them\n",
          nullptr, 2, { "#FF0000" } },
        // Two materials: the face naming 7 takes material 0 (red), the
        // other keeps green; both faces are drawn.
        { "two_materials.wrl",
          "#VRML V1.0 ascii\nSeparator { Material { diffuseColor [ 1 0 0, 0 1 0 ] } MaterialBinding { value PER_FACE_INDEXED }\n"
          " Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] }\n"
          " IndexedFaceSet { coordIndex [ 0, 1, 2, -1, 0, 2, 3, -1 ] materialIndex [ 1, 7 ] } }\n",
          0,
          "  WARNING: VRML: 1 IndexedFaceSet node(s) have materialIndex values that name no material (the first: 7, of 2 material(s)): "
          "material 0 is taken for them\n",
          nullptr, 2, { "#00FF00", "#FF0000" } },
        // The box's size keeps its default (2 2 2): two boxes of 12 triangles.
        { "p7_use_in_field.wrl", QByteArray(), 0,
          "  WARNING: VRML: the body of 1 PROTO(s) names after IS a field its interface does not declare (the first: \"size IS nosuch\" "
          "in PROTO T): the field keeps its default\n",
          nullptr, 24, { "#FF0000" } },
        // An IS of an event the interface declares (on the line of a field)
        // gives no value and is no damage.
        { "event.wrl",
          "#VRML V2.0 utf8\nPROTO T [ field SFVec3f sz 1 1 1 eventIn SFVec3f set_sz ]\n"
          "{ Transform { set_scale IS set_sz children Shape { geometry Box { size IS sz } } } }\nT { }\n",
          0, nullptr, nullptr, 12, {} },
    };
    TornavellTest::User aUser;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        QTemporaryDir aDir;
        const QString anInput = aCase.myText.isEmpty() ? TornavellTest::DataPath (QStringLiteral ("../cases/vrml/") + QLatin1String (aCase.myName))
                                                       : aDir.path() + QLatin1Char ('/') + QLatin1String (aCase.myName);
        if (!aCase.myText.isEmpty()) {
            ASSERT_TRUE (TornavellTest::WriteBytes (anInput, aCase.myText));
        }
        const TornavellTest::Result aRun     = TornavellTest::Convert (aUser.Environment(), aDir.path(), anInput, QStringLiteral ("out.wrl"));
        const std::string           aConsole = (aRun.myOut + aRun.myErr).toStdString();
        EXPECT_EQ (aRun.myStatus, aCase.myStatus) << aConsole;
        if (aCase.myTold) {
            EXPECT_EQ (aRun.myErr.count (QLatin1String (aCase.myTold)), 1) << aConsole;
        } else {
            EXPECT_FALSE (aRun.myErr.contains (QStringLiteral ("WARNING"))) << aConsole;
        }
        if (aCase.myError) {
            EXPECT_EQ (aRun.myErr.count (QLatin1String (aCase.myError)), 1) << aConsole;
        }
        EXPECT_EQ (aRun.myErr.count (QStringLiteral ("ERROR")), aCase.myError ? 1 : 0) << aConsole;
        const VRMLBridge_DamageToldTest_Coin aBack = VRMLBridge_DamageToldTest_Read (aDir.path() + QStringLiteral ("/out.wrl"));
        EXPECT_EQ (aBack.myTriangles, aCase.myTriangles) << aConsole;
        if (!aCase.myColours.empty()) {
            EXPECT_EQ (aBack.myColours, aCase.myColours) << aConsole;
        }
    }
}
