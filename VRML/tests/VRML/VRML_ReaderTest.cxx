// The VRML reader: the version check, the conversion of polygon sets into
// triangles, the unit scaling, and real files against the kernel's reader.

#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Model.hxx>
#include <VRMLBase_IndexedGeometryModifier.hxx>
#include <VRMLRM_Parser.hxx>
#include <STEP_Reader.hxx>
#include <VRML_Reader.hxx>
#include <X3D_Reader.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DShape_Shape.hxx>

#include <MeshTestSummary.hxx>
#include <VeltoLogCapture.hxx>
#include <VeltoTest.hxx>

#include <BRepBndLib.hxx>
#include <STEPControl_Reader.hxx>
#include <VrmlData_Scene.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <sstream>

using namespace velto;
using namespace velto::internal;

namespace {

std::string WriteFile (const std::string& theName, const std::string& theText)
{
    const std::string aPath = (std::filesystem::path (VeltoTest::TempDir()) / theName).string();
    MeshTest::WriteText (aPath, theText);
    return aPath;
}

//! The face set of the first shape of a text, after the conversion.
opencascade::handle<X3DRendering_X3DGeometryNode> Converted (const std::string& theText)
{
    VRMLRM_Parser                      aParser ("/nonexistent/in.wrl");
    VRMLRM_Parser::ViewType           aView (theText);
    const VRMLRM_Parser::RootType      aRoot = aParser.Parse (aView);
    VRMLBase_IndexedGeometryModifier().Apply (aRoot);
    const auto aShape = opencascade::handle<X3DShape_Shape>::DownCast (aRoot->Children().front());
    return aShape.IsNull() ? opencascade::handle<X3DRendering_X3DGeometryNode>() : aShape->Geometry();
}

std::vector<int> Indices (const opencascade::handle<X3DBase_MFInt32>& theList)
{
    return theList.IsNull() ? std::vector<int>() : std::vector<int> (theList->begin(), theList->end());
}

double Area (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theSet)
{
    double anArea = 0.;
    for (int f = 0; f < theSet->NumberOfFaces(); ++f) {
        const ModelData_Point& a = theSet->Coordinate (f, 0);
        const ModelData_Point& b = theSet->Coordinate (f, 1);
        const ModelData_Point& c = theSet->Coordinate (f, 2);
        // Signed in z: the faces of these fixtures lie in z = 0.
        anArea += 0.5 * ((b.X() - a.X()) * (c.Y() - a.Y()) - (b.Y() - a.Y()) * (c.X() - a.X()));
    }
    return anArea;
}

ModelData_Box ModelBox (const ModelData_Model& theModel)
{
    ModelData_Box aBox;
    ModelAlgo_BoundingBox::Compute (theModel, aBox, true);
    return aBox;
}

//! The box of a model read from VRML in the file's own axes.
ModelData_Box FileBox (const ModelData_Model& theModel)
{
    return MeshTest::InYUpFile (ModelBox (theModel));
}

} // namespace

TEST (VRML_ReaderTest, VersionHeader)
{
    const struct { const char* myText; bool myRead; const char* myMessage; } THE_CASES[] = {
        { "#VRML V2.0 utf8\nGroup {}\n", true, "" },
        { "#VRML V2.0\nGroup {}\n", true, "" },
        { "\n\n   #VRML V2.0 utf8\n", true, "" },
        { "#VRML V3.0 utf8\n", false, "Unknown version VRML" },
        { "#VRMLV2.0 utf8\n", false, "Header information do not exist" },
        { "#vrml V2.0 utf8\n", false, "Header information do not exist" },
        { "\xEF\xBB\xBF#VRML V2.0 utf8\n", true, "" },
        { "", false, "VRML: the file is empty" },
        { "#VRML V1.0 ascii\nSeparator {}\n", true, "" },
        { "#VRML V1.0 ascii\n", true, "" },
    };
    for (const auto& aCase : THE_CASES) {
        const std::string     aPath = WriteFile ("header.wrl", aCase.myText);
        VeltoTest::LogCapture aLog;
        VRML_Reader           aReader;
        EXPECT_EQ (aReader.ReadFile (Base_UTF16String (aPath.c_str())), aCase.myRead) << aCase.myText;
        if (*aCase.myMessage) {
            EXPECT_EQ (aLog.Count (aCase.myMessage), 1u) << "[" << aCase.myText << "]";
        }
    }
    VRML_Reader     aReader;
    ModelData_Model aModel;
    EXPECT_FALSE (aReader.Transfer (aModel)); // nothing read yet
}

TEST (VRML_ReaderTest, LengthsInMetresByDefault)
{
    const std::string aPath = WriteFile ("box.wrl", "#VRML V2.0 utf8\n"
                                                    "Transform { translation 1 0 0 children Shape { geometry IndexedFaceSet {\n"
                                                    "  coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] }\n"
                                                    "  coordIndex [ 0 1 2 3 -1 ] } } }\n");
    {
        VRML_Reader     aReader;
        ModelData_Model aModel;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())));
        ASSERT_TRUE (aReader.Transfer (aModel));
        const ModelData_Box aBox = FileBox (aModel);
        EXPECT_NEAR (aBox.MinCorner().X(), 1000., 1e-9);
        EXPECT_NEAR (aBox.MaxCorner().Y(), 1000., 1e-9);
        // A second Transfer adds the same scene, not scaled a second time.
        ModelData_Model aSecond;
        ASSERT_TRUE (aReader.Transfer (aSecond));
        EXPECT_NEAR (FileBox (aSecond).MaxCorner().X(), 2000., 1e-9);
    }
    {
        VRML_Reader aReader;
        aReader.Parameters().SetLengthUnit (Base_LU_Millimeter);
        ModelData_Model aModel;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())));
        ASSERT_TRUE (aReader.Transfer (aModel));
        EXPECT_NEAR (FileBox (aModel).MaxCorner().X(), 2., 1e-9);
        EXPECT_EQ (MeshTest::Summarize (aModel).myTotal, 2u);
    }
}

TEST (VRML_ReaderTest, FacesBecomeTriangles)
{
    // A square: a fan of two triangles.
    const auto aSquare = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (
        Converted ("Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] } coordIndex [ 0 1 2 3 ] } }"));
    ASSERT_TRUE (aSquare);
    EXPECT_EQ (Indices (aSquare->CoordIndex()), (std::vector<int> { 0, 1, 2, 0, 2, 3 }));

    // An L of six corners is concave: ear clipping covers its area exactly
    // (a fan from the reflex corner's neighbour would overlap).
    const auto anL = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (
        Converted ("Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 2 0 0, 2 1 0, 1 1 0, 1 2 0, 0 2 0 ] }\n"
                   " coordIndex [ 1 2 3 4 5 0 -1 ] } }"));
    ASSERT_TRUE (anL);
    EXPECT_EQ (anL->NumberOfFaces(), 4);
    EXPECT_NEAR (Area (anL), 3., 1e-12);

    // Clockwise faces are turned over: the triangles run counter-clockwise.
    const auto aClockwise = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (
        Converted ("Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 0 1 0, 1 1 0, 1 0 0 ] }\n"
                   " coordIndex [ 0 1 2 3 -1 ]\n ccw FALSE\n solid TRUE } }"));
    ASSERT_TRUE (aClockwise);
    EXPECT_NEAR (Area (aClockwise), 1., 1e-12);
    EXPECT_TRUE (aClockwise->Ccw());
    EXPECT_FALSE (aClockwise->Solid());

    // A pentagon with one colour and no colour index: the colour for each triangle.
    const auto aPentagon = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (
        Converted ("Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 2 0 0, 3 1 0, 1 2 0, -1 1 0 ] }\n"
                   " coordIndex [ 0 1 2 3 4 -1 ] color Color { color [ 1 0 0 ] }\n colorPerVertex FALSE } }"));
    ASSERT_TRUE (aPentagon);
    EXPECT_EQ (aPentagon->NumberOfFaces(), 3);
    EXPECT_FALSE (aPentagon->ColorPerVertex());
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ (aPentagon->Color (aPentagon->ColorIndex (f, 0)).R(), 1.f);
    }

    // Faces naming points that do not exist are left out, with one warning;
    // points and lines are no faces.
    VeltoTest::LogCapture aLog;
    const auto            aBad = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (
        Converted ("Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0 ] }\n"
                   " coordIndex [ 0 1 2 -1 0 1 7 -1 0 -5 2 -1 0 1 -1 2 -1 0 1 2 ] } }"));
    ASSERT_TRUE (aBad);
    EXPECT_EQ (aBad->NumberOfFaces(), 2);
    EXPECT_EQ (aLog.Count ("faces naming values that do not exist"), 1u);

    // Without points or faces a shape keeps no geometry.
    EXPECT_TRUE (Converted ("Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0 ] } coordIndex [ ] } }").IsNull());

    // Polylines split at -1.
    const auto aLines = opencascade::handle<X3DRendering_LineSet>::DownCast (
        Converted ("Shape { geometry IndexedLineSet { coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 0 0 1 ] }\n"
                   " coordIndex [ 0 1 2 -1 3 4 ] } }"));
    ASSERT_TRUE (aLines);
    ASSERT_EQ (aLines->NumberOfPolylines(), 2);
    EXPECT_EQ (aLines->NumberOfVertices (0), 3);
    EXPECT_EQ (aLines->NumberOfVertices (1), 2);
}

namespace {

//! A face set of one concave face: the centre, a quarter arc in the first
//! quadrant and one in the third, theCorners corners in all.
std::string TwoArcs (int theCorners, double& theArea)
{
    const int    k = (theCorners - 1) / 2;
    const double aHalfPi = std::acos (0.);
    std::vector<std::pair<double, double>> aPoints { { 0., 0. } };
    for (int aQuadrant : { 0, 2 }) {
        for (int i = 0; i < k; ++i) {
            const double anAngle = aQuadrant * aHalfPi + aHalfPi * i / (k - 1);
            aPoints.emplace_back (10. * std::cos (anAngle), 10. * std::sin (anAngle));
        }
    }
    std::ostringstream aText;
    aText.precision (17);
    aText << "Shape { geometry IndexedFaceSet { coord Coordinate { point [";
    theArea = 0.;
    for (size_t i = 0; i < aPoints.size(); ++i) {
        const auto& p = aPoints[i];
        const auto& q = aPoints[(i + 1) % aPoints.size()];
        theArea += 0.5 * (p.first * q.second - q.first * p.second);
        aText << ' ' << p.first << ' ' << p.second << " 0,";
    }
    aText << " ] } coordIndex [";
    for (size_t i = 0; i < aPoints.size(); ++i) {
        aText << ' ' << i;
    }
    aText << " -1 ] } }";
    return aText.str();
}

} // namespace

// Large concave faces: ear clipping covers the face exactly (no overlap:
// the signed area is the face's); beyond the documented corner count the
// face is fanned, with a warning.
TEST (VRML_ReaderTest, LargeConcaveFaces)
{
    for (const int aCorners : { 4001, 10001 }) {
        double                   anArea = 0.;
        VeltoTest::LogCapture    aLog;
        const auto aSet = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (Converted (TwoArcs (aCorners, anArea)));
        ASSERT_TRUE (aSet) << aCorners;
        EXPECT_EQ (aSet->NumberOfFaces(), aCorners - 2);
        EXPECT_NEAR (Area (aSet), anArea, 1e-9 * anArea) << aCorners;
        EXPECT_EQ (aLog.Count ("split as fans"), 0u);
    }
    const int             aMany = VRMLBase_IndexedGeometryModifier::THE_MAX_CLIPPED_CORNERS + 1;
    double                anArea = 0.;
    VeltoTest::LogCapture aLog;
    const auto aFan = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (Converted (TwoArcs (aMany, anArea)));
    ASSERT_TRUE (aFan);
    EXPECT_EQ (aFan->NumberOfFaces(), aMany - 2);
    EXPECT_EQ (aLog.Count ("1 concave faces of more than " + std::to_string (aMany - 1) + " corners are split as fans"), 1u);
}

// Coordinates that are no finite numbers (1e309 overflows to infinity) never
// reach a triangle: the faces using them are left out with one error, as
// are line vertices, whose lines break there; the other faces stay.
TEST (VRML_ReaderTest, NonFiniteCoordinatesDropTheirFaces)
{
    const struct { const char* myPoint; } THE_CASES[] = { { "1e309 0 0" }, { "0 -1e309 0" }, { "nan 1 1" }, { "1 inf 0" }, { "0 0 -inf" } };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myPoint);
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        const std::string     aPoints = std::string ("point [ 0 0 0, 1 0 0, 0 1 0, ") + aCase.myPoint + " ]";
        const auto aSet = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (Converted (
            "Shape { geometry IndexedFaceSet { coord Coordinate { " + aPoints + " } coordIndex [ 0 1 2 -1 0 3 2 -1 3 1 2 -1 ] } }"));
        ASSERT_TRUE (aSet);
        EXPECT_EQ (aSet->NumberOfFaces(), 1);
        EXPECT_EQ (aLog.Count ("2 faces using coordinates that are not finite numbers are left out"), 1u);
        const auto aLines = opencascade::handle<X3DRendering_LineSet>::DownCast (
            Converted ("Shape { geometry IndexedLineSet { coord Coordinate { " + aPoints + " } coordIndex [ 0 1 3 2 ] } }"));
        ASSERT_TRUE (aLines);
        // The line breaks at the vertex left out: 0-1 stays, 2 alone goes.
        ASSERT_EQ (aLines->NumberOfPolylines(), 1);
        EXPECT_EQ (aLines->NumberOfVertices (0), 2);
        EXPECT_EQ (aLog.Count ("line vertices whose coordinates are not finite numbers"), 1u);
    }
}

// A file cut short (inside a node, a list or a string) is read up to the
// cut with an error that says so; brackets in comments and strings of a
// whole file do not count. Both VRML versions.
TEST (VRML_ReaderTest, TruncatedFilesAreReadWithAnError)
{
    const std::string aV2 = "#VRML V2.0 utf8\n";
    const std::string aTriangle =
        "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 2 ] } }\n";
    const std::string aV1Triangle = "#VRML V1.0 ascii\nSeparator { Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }"
                                    " IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] } }\n";
    const struct { std::string myText; bool myIsCut; } THE_CASES[] = {
        { aV2 + aTriangle, false },
        { aV2 + "# a comment { [ \"\n" + aTriangle + "WorldInfo { title \"a } ] { \\\" b\" }\n", false },
        { aV2 + aTriangle + "Transform { children [ " + aTriangle, true },
        { aV2 + aTriangle + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0", true },
        { aV2 + aTriangle + "WorldInfo { title \"a title cut", true },
        { aV1Triangle, false },
        { aV1Triangle + "Separator { Coordinate3 { point [ 0 0 0,", true },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myText.substr (aCase.myText.size() > 60 ? aCase.myText.size() - 60 : 0));
        const std::string     aPath = WriteFile ("truncated.wrl", aCase.myText);
        VeltoTest::LogCapture aLog;
        velto::VRML_Reader    aReader;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())));
        EXPECT_EQ (aLog.Count ("it looks truncated"), aCase.myIsCut ? 1u : 0u);
        ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        EXPECT_GE (MeshTest::Summarize (aModel).myTotal, 1u);
    }
}

// Transforms whose scale differs by direction: the placement keeps what it
// can hold and the meshes below take the rest, so the read model has the
// scaled extents (once a box scaled 1 2 3 read as a cube). Boxes and face
// sets, a scale orientation, a rotated transform below a scaled one, and a
// shape shared by a scaled and an unscaled transform.
TEST (VRML_ReaderTest, NonUniformScalesReachTheMeshes)
{
    const std::string aCube = "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0,"
                              " 0 0 1, 1 0 1, 1 1 1, 0 1 1 ] } coordIndex [ 0 3 2 1 -1 4 5 6 7 -1 0 1 5 4 -1 1 2 6 5 -1"
                              " 2 3 7 6 -1 3 0 4 7 -1 ] } }";
    const std::string aBox = "Shape { geometry Box { size 2 2 2 } }";
    const struct { std::string myScene; double myMin[3]; double myMax[3]; } THE_CASES[] = {
        { "Transform { scale 1 2 3 children " + aBox + " }", { -1., -2., -3. }, { 1., 2., 3. } },
        { "Transform { scale 1 2 3 children " + aCube + " }", { 0., 0., 0. }, { 1., 2., 3. } },
        { "Transform { scale 1 2 3 scaleOrientation 0 0 1 0.78539816339744831 children " + aBox + " }", { -2., -2., -3. }, { 2., 2., 3. } },
        { "Transform { scale 1 2 3 center 1 1 1 translation 5 0 0 children " + aCube + " }", { 5., -1., -2. }, { 6., 1., 1. } },
        { "Transform { scale 1 2 3 children Transform { rotation 0 0 1 1.5707963267948966 translation 1 0 0 children " + aCube
              + " } }",
          { 0., 0., 0. }, { 1., 2., 3. } },
        { "Transform { scale 1 2 3 children DEF S " + aCube + " } Transform { translation 5 0 0 children USE S }", { 0., 0., 0. },
          { 6., 2., 3. } },
        { "Transform { scale 2 2 2 children " + aCube + " }", { 0., 0., 0. }, { 2., 2., 2. } },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myScene.substr (0, 90));
        const std::string  aPath = WriteFile ("scaled.wrl", "#VRML V2.0 utf8\n" + aCase.myScene + "\n");
        velto::VRML_Reader aReader;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())));
        ModelData_Model aModel;
        ASSERT_TRUE (aReader.Transfer (aModel));
        const ModelData_Box aBoxOf = FileBox (aModel);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR (aBoxOf.MinCorner().Coord (k), 1000. * aCase.myMin[k], 1e-6) << k;
            EXPECT_NEAR (aBoxOf.MaxCorner().Coord (k), 1000. * aCase.myMax[k], 1e-6) << k;
        }
    }
}

TEST (VRML_ReaderTest, RealFilesAgainstTheKernelReader)
{
    // The kernel reads these two of the shared files; lengths there are in
    // file units, ours in millimetres.
    const struct { const char* myName; size_t myTriangles; } THE_FILES[] = {
        { "Wuson.wrl", 3732 },
        { "R_0603_1608Metric.wrl", 276 },
    };
    for (const auto& aFile : THE_FILES) {
        const std::string aPath = VeltoTest::DataPath (std::string ("vrml/") + aFile.myName);
        VRML_Reader       aReader;
        ModelData_Model   aModel;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str()))) << aFile.myName;
        ASSERT_TRUE (aReader.Transfer (aModel)) << aFile.myName;
        EXPECT_EQ (MeshTest::Summarize (aModel).myTotal, aFile.myTriangles) << aFile.myName;

        VrmlData_Scene aScene;
        std::ifstream  aStream (aPath);
        aScene << aStream;
        VrmlData_DataMapOfShapeAppearance aMap;
        Bnd_Box                           aKernelBox;
        BRepBndLib::Add (aScene.GetShape (aMap), aKernelBox, true);
        double k[6];
        aKernelBox.Get (k[0], k[1], k[2], k[3], k[4], k[5]);
        const ModelData_Box aBox = FileBox (aModel);
        const double        anOurs[6] = { aBox.MinCorner().X(), aBox.MinCorner().Y(), aBox.MinCorner().Z(),
                                          aBox.MaxCorner().X(), aBox.MaxCorner().Y(), aBox.MaxCorner().Z() };
        double              aSize = 0.;
        for (int i = 0; i < 3; ++i) {
            aSize = std::max (aSize, 1000. * (k[i + 3] - k[i]));
        }
        for (int i = 0; i < 6; ++i) {
            // The kernel's box carries its tolerance gap.
            EXPECT_NEAR (anOurs[i], 1000. * k[i], 1e-6 * aSize + 1000. * aKernelBox.GetGap()) << aFile.myName << " bound " << i;
        }
    }
    for (const char* aName : { "HelloWorld.wrl", "MotionCaptureROM.WRL", "Infineon_EasyPIM-2B.wrl", "face.vrml" }) {
        VRML_Reader     aReader;
        ModelData_Model aModel;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (VeltoTest::DataPath (std::string ("vrml/") + aName).c_str()))) << aName;
        EXPECT_TRUE (aReader.Transfer (aModel)) << aName;
    }
}

TEST (VRML_ReaderTest, VRML1FilesThroughTheReader)
{
    // face.vrml: one face set of 81 triangles and six line sets in z = 0,
    // the box of the points they use (from the file's numbers), in metres;
    // the camera transformations stand in their own TransformSeparators.
    {
        VRML_Reader     aReader;
        ModelData_Model aModel;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (VeltoTest::DataPath ("vrml/face.vrml").c_str())));
        ASSERT_TRUE (aReader.Transfer (aModel));
        EXPECT_EQ (MeshTest::Summarize (aModel).myTotal, 81u);
        const ModelData_Box aBox = FileBox (aModel);
        EXPECT_NEAR (aBox.MinCorner().X(), 98735.3, 1e-3);
        EXPECT_NEAR (aBox.MaxCorner().X(), 338735., 1e-3);
        EXPECT_NEAR (aBox.MinCorner().Y(), 97470.6, 1e-3);
        EXPECT_NEAR (aBox.MaxCorner().Y(), 157471., 1e-3);
        EXPECT_NEAR (aBox.MinCorner().Z(), 0., 1e-9);
        EXPECT_NEAR (aBox.MaxCorner().Z(), 0., 1e-9);
    }

    // A quarter turn as a row-vector matrix (x goes to y), and a rotation
    // followed by a translation (which moves along the turned x axis).
    const std::string aText = "#VRML V1.0 ascii\n"
                              "Separator {\n"
                              "  Separator { MatrixTransform { matrix 0 1 0 0  -1 0 0 0  0 0 1 0  0 0 0 1 }\n"
                              "    Coordinate3 { point [ 0 0 0, 2 0 0, 2 1 0 ] } IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] } }\n"
                              "  Separator { Rotation { rotation 0 0 1 1.5707963267948966 } Translation { translation 10 0 0 }\n"
                              "    Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] } IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] } }\n"
                              "  Separator { Translation { translation 100 0 0 } Cube { } }\n"
                              "}\n";
    const std::string aPath = WriteFile ("v1.wrl", aText);
    VRML_Reader       aReader;
    aReader.Parameters().SetLengthUnit (Base_LU_Millimeter);
    ModelData_Model aModel;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())));
    ASSERT_TRUE (aReader.Transfer (aModel));
    const ModelData_Box aBox = FileBox (aModel);
    EXPECT_NEAR (aBox.MinCorner().X(), -1., 1e-9);
    EXPECT_NEAR (aBox.MaxCorner().X(), 101., 1e-9);
    EXPECT_NEAR (aBox.MinCorner().Y(), -1., 1e-9);
    EXPECT_NEAR (aBox.MaxCorner().Y(), 11., 1e-9);
    EXPECT_NEAR (aBox.MinCorner().Z(), -1., 1e-9);
    EXPECT_NEAR (aBox.MaxCorner().Z(), 1., 1e-9);

    // Cut at every byte: each prefix reads without a crash or a hang.
    for (size_t i = 0; i < aText.size(); ++i) {
        const std::string aCut = WriteFile ("cut.wrl", aText.substr (0, i));
        VeltoTest::LogCapture aLog;
        VRML_Reader           aCutReader;
        ModelData_Model       aCutModel;
        if (aCutReader.ReadFile (Base_UTF16String (aCut.c_str()))) {
            aCutReader.Transfer (aCutModel);
        }
    }
}

// A Switch shows one child (VRML 1.0: all of them for whichChild -3): the
// others are left out and told once with their number, in both languages;
// the model's box is that of what is shown.
TEST (VRML_ReaderTest, HiddenSwitchChoicesAreTold)
{
    const struct
    {
        const char* myText;
        size_t      myHidden;
        double      myMaxX; //!< of the model box, millimetres
    } THE_CASES[] = {
        { "#VRML V2.0 utf8\nShape { geometry Box { } }\n"
          "Switch { whichChoice 1 choice [ Shape { geometry Box { size 8 8 8 } } Shape { geometry Box { size 4 4 4 } } ] }\n",
          1, 2. },
        { "#VRML V2.0 utf8\nShape { geometry Box { } }\nSwitch { choice Shape { geometry Box { size 10 10 10 } } }\n", 1, 1. },
        { "#VRML V2.0 utf8\nShape { geometry Box { } }\nSwitch { whichChoice 0 choice Shape { geometry Box { size 6 6 6 } } }\n", 0, 3. },
        { "#VRML V2.0 utf8\nShape { geometry Box { } }\n"
          "Switch { whichChoice 7 choice [ Shape { geometry Box { size 8 8 8 } } Shape { geometry Box { size 4 4 4 } } ] }\n",
          2, 1. },
        { "#VRML V1.0 ascii\nSeparator { Cube { } Switch { whichChild -1 Cube { width 10 } } }\n", 1, 1. },
        { "#VRML V1.0 ascii\nSeparator { Cube { } Switch { whichChild -3 Cube { width 6 } Cube { width 8 } } }\n", 0, 4. },
        { "#VRML V1.0 ascii\nSeparator { Cube { } Switch { whichChild 1 Cube { width 8 } Cube { width 4 } } }\n", 1, 2. },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myText);
        const std::string     aPath = WriteFile ("switch.wrl", aCase.myText);
        VeltoTest::LogCapture aLog;
        VRML_Reader           aReader;
        aReader.Parameters().SetLengthUnit (Base_LU_Millimeter);
        ModelData_Model aModel;
        ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())));
        ASSERT_TRUE (aReader.Transfer (aModel));
        EXPECT_EQ (aLog.Count ("hidden Switch choice"), aCase.myHidden ? 1u : 0u) << aLog.All();
        if (aCase.myHidden) {
            EXPECT_EQ (aLog.Count ("VRML: " + std::to_string (aCase.myHidden) + " hidden Switch choice(s) are not read"), 1u) << aLog.All();
        }
        EXPECT_NEAR (FileBox (aModel).MaxCorner().X(), aCase.myMaxX, 1e-9);
    }
}

TEST (VRML_ReaderTest, FilesTheKernelDoesNotReadAgainstTovrmlx3d)
{
    // tovrmlx3d (view3dscene) writes the file as X3D XML, which the X3D
    // reader turns into the model: the same triangles and box as ours.
    if (std::system ("command -v tovrmlx3d > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "tovrmlx3d is not installed";
    }
    const std::string aSource = VeltoTest::DataPath ("vrml/MotionCaptureROM.WRL");
    const std::string anX3D   = (std::filesystem::path (VeltoTest::TempDir()) / "motion.x3d").string();
    ASSERT_EQ (std::system (("tovrmlx3d '" + aSource + "' --encoding xml > '" + anX3D + "' 2> /dev/null").c_str()), 0);

    VRML_Reader     aReader;
    ModelData_Model aModel;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aSource.c_str())));
    ASSERT_TRUE (aReader.Transfer (aModel));
    X3D_Reader      anX3DReader;
    ModelData_Model anX3DModel;
    ASSERT_TRUE (anX3DReader.ReadFile (Base_UTF16String (anX3D.c_str())));
    ASSERT_TRUE (anX3DReader.Transfer (anX3DModel));

    const MeshTest::Summary aOurs  = MeshTest::Summarize (aModel);
    const MeshTest::Summary aTheirs = MeshTest::Summarize (anX3DModel);
    EXPECT_GT (aOurs.myTotal, 0u);
    EXPECT_EQ (aOurs.myTotal, aTheirs.myTotal);
    const ModelData_Box aBox = FileBox (aModel), anOther = FileBox (anX3DModel);
    const double        aSize = std::max ({ aBox.MaxCorner().X() - aBox.MinCorner().X(), aBox.MaxCorner().Y() - aBox.MinCorner().Y(),
                                            aBox.MaxCorner().Z() - aBox.MinCorner().Z() });
    EXPECT_NEAR (aBox.MinCorner().X(), anOther.MinCorner().X(), 1e-6 * aSize);
    EXPECT_NEAR (aBox.MinCorner().Y(), anOther.MinCorner().Y(), 1e-6 * aSize);
    EXPECT_NEAR (aBox.MinCorner().Z(), anOther.MinCorner().Z(), 1e-6 * aSize);
    EXPECT_NEAR (aBox.MaxCorner().X(), anOther.MaxCorner().X(), 1e-6 * aSize);
    EXPECT_NEAR (aBox.MaxCorner().Y(), anOther.MaxCorner().Y(), 1e-6 * aSize);
    EXPECT_NEAR (aBox.MaxCorner().Z(), anOther.MaxCorner().Z(), 1e-6 * aSize);
}

// KiCad writes its models twice: as STEP in millimetres and as VRML in
// units of 0.1 inch. Read as metres (the VRML default) the VRML box is
// 1000 / 2.54 times the STEP box, by our STEP reader and by the kernel's.
// KiCad draws its VRML models Z up, as its STEP ones, against VRML's +Y up:
// the box compared is the VRML file's own, before the reader's turn.
TEST (VRML_ReaderTest, KiCadFileAgainstItsStepTwin)
{
    VRML_Reader     aReader;
    ModelData_Model aModel;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (VeltoTest::DataPath ("vrml/R_0603_1608Metric.wrl").c_str())));
    ASSERT_TRUE (aReader.Transfer (aModel));
    const ModelData_Box aBox   = FileBox (aModel);
    const double        aScale = 2.54 / 1000.;

    const std::string aStepPath = VeltoTest::DataPath ("step/R_0603_1608Metric.step");
    STEP_Reader       aStepReader;
    ModelData_Model   aStepModel;
    ASSERT_TRUE (aStepReader.ReadFile (Base_UTF16String (aStepPath.c_str())));
    ASSERT_TRUE (aStepReader.Transfer (aStepModel));
    const ModelData_Box aStepBox = ModelBox (aStepModel);

    STEPControl_Reader aKernel;
    ASSERT_EQ (aKernel.ReadFile (aStepPath.c_str()), IFSelect_RetDone);
    ASSERT_GT (aKernel.TransferRoots(), 0);
    Bnd_Box aKernelBox;
    BRepBndLib::AddOptimal (aKernel.OneShape(), aKernelBox, false, false);
    double k[6];
    aKernelBox.Get (k[0], k[1], k[2], k[3], k[4], k[5]);

    const double anOurs[6] = { aBox.MinCorner().X() * aScale, aBox.MinCorner().Y() * aScale, aBox.MinCorner().Z() * aScale,
                               aBox.MaxCorner().X() * aScale, aBox.MaxCorner().Y() * aScale, aBox.MaxCorner().Z() * aScale };
    const double aStep[6]  = { aStepBox.MinCorner().X(), aStepBox.MinCorner().Y(), aStepBox.MinCorner().Z(),
                               aStepBox.MaxCorner().X(), aStepBox.MaxCorner().Y(), aStepBox.MaxCorner().Z() };
    // The VRML file holds a mesh of the solids, written with five digits.
    const double aTolerance = 1e-3 * (k[3] - k[0]);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR (anOurs[i], aStep[i], aTolerance) << "bound " << i;
        EXPECT_NEAR (aStep[i], k[i], aTolerance) << "bound " << i;
    }
}

// HelloWorld.wrl holds a Sphere and a Text; tovrmlx3d keeps both as they
// are. Ours meshes the sphere (its radius as tovrmlx3d gives it) and reads
// no Text.
TEST (VRML_ReaderTest, HelloWorldAgainstTovrmlx3d)
{
    if (std::system ("command -v tovrmlx3d > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "tovrmlx3d is not installed";
    }
    const std::string aSource = VeltoTest::DataPath ("vrml/HelloWorld.wrl");
    const std::string anX3D   = (std::filesystem::path (VeltoTest::TempDir()) / "hello.x3d").string();
    ASSERT_EQ (std::system (("tovrmlx3d '" + aSource + "' --encoding xml > '" + anX3D + "' 2> /dev/null").c_str()), 0);
    const std::string aText   = MeshTest::FileText (anX3D);
    const size_t      aSphere = aText.find ("<Sphere");
    ASSERT_NE (aSphere, std::string::npos);
    ASSERT_NE (aText.find ("<Text"), std::string::npos);
    const size_t aClose  = aText.find ('>', aSphere);
    const size_t aRadius = aText.find ("radius=\"", aSphere);
    const double r       = aRadius < aClose ? std::stod (aText.substr (aRadius + 8)) : 1.; // X3D's default radius

    VRML_Reader     aReader;
    ModelData_Model aModel;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aSource.c_str())));
    ASSERT_TRUE (aReader.Transfer (aModel));
    const MeshTest::Summary aSummary = MeshTest::Summarize (aModel);
    EXPECT_EQ (aSummary.myTriangles.size(), 1u); // the sphere
    const ModelData_Box aBox    = FileBox (aModel);
    const double        aBounds[6] = { -aBox.MinCorner().X(), -aBox.MinCorner().Y(), -aBox.MinCorner().Z(),
                                       aBox.MaxCorner().X(),  aBox.MaxCorner().Y(),  aBox.MaxCorner().Z() };
    for (const double aBound : aBounds) {
        // A mesh of the sphere lies inside it and close to it.
        EXPECT_LE (aBound, 1000. * r * (1. + 1e-9));
        EXPECT_GE (aBound, 1000. * r * 0.98);
    }
}
