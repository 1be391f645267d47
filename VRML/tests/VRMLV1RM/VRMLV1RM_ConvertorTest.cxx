// VRML 1.0 trees as X3D trees: state by level, groups, shape builders, and
// transformation chains that equal the product of the nodes in file order.

#include <VRMLV1RM_ConvertorV1ToV2.hxx>
#include <VRMLV1RM_Parser.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGeometry3D_Cone.hxx>
#include <X3DGeometry3D_Cylinder.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGeometry3D_Sphere.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_IndexedLineSet.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>
#include <X3DTexturing_ImageTexture.hxx>

#include <VeltoLogCapture.hxx>
#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

using namespace velto;
using namespace velto::internal;

namespace {

// Feeds short VRML 1.0 texts through the parser and the convertor and compares the X3D trees that
// come out with expectations written by hand. One helper turns text into a root; three walkers
// then reduce that root to a one-line description, a flat list of shapes, or one matrix per shape.
// The walkers go depth first, so a shape's index follows the order of the nodes in the text, and
// the tests address shapes by that index. The matrix helpers work out the expected placements
// here, without the convertor's own arithmetic. Warnings are counted through a log capture, which
// has to be alive before the conversion starts.
typedef opencascade::handle<X3DGrouping_Transform> VRMLV1RM_ConvertorTest_Root;

// The path matters for texture files, which are looked for beside it. The default lies in a
// directory that does not exist, so a texture named in the text is not found unless a test passes
// a real directory.
VRMLV1RM_ConvertorTest_Root VRMLV1RM_ConvertorTest_Convert (const std::string& theText, const std::string& thePath = "/nonexistent/in.wrl")
{
    VRMLV1RM_Parser           aParser (thePath);
    VRMLV1RM_Parser::ViewType aView (theText);
    return VRMLV1RM_ConvertorV1ToV2::Convert (aParser.Parse (aView));
}

template <typename T>
opencascade::handle<T> VRMLV1RM_ConvertorTest_As (const opencascade::handle<Standard_Transient>& theObject)
{
    // DownCast gives a null handle both for a null object and for one of another type. Callers can
    // therefore use the result as a condition, but have to test it before they dereference it.
    return opencascade::handle<T>::DownCast (theObject);
}

//! The tree as one line: Transform [ ... ], Group [ ... ], a shape by its
//! geometry's kind (Box, Sphere, ..., "-" for none), names after "=".
std::string VRMLV1RM_ConvertorTest_Describe (const opencascade::handle<X3DCore_X3DNode>& theNode)
{
    std::string aText;
    // A node that is neither a shape nor a group leaves the text empty. Its parent still adds the
    // separating space, so such a child shows up as a doubled space and the comparison fails.
    if (const auto aShape = VRMLV1RM_ConvertorTest_As<X3DShape_Shape> (theNode)) {
        const auto aGeometry = aShape->Geometry();
        aText                = aGeometry.IsNull() ? std::string ("-") : std::string (aGeometry->DynamicType()->Name());
        // Cuts the package prefix from the type name: X3DGeometry3D_Box becomes Box. For "-" find
        // returns npos, and npos + 1 wraps to 0, so the text stays whole.
        aText                = aText.substr (aText.find ('_') + 1);
    } else if (const auto aGroup = VRMLV1RM_ConvertorTest_As<X3DGrouping_X3DGroupingNode> (theNode)) {
        // A Transform is a grouping node too, so it has to be told apart here; other grouping
        // nodes are written as G.
        aText = VRMLV1RM_ConvertorTest_As<X3DGrouping_Transform> (theNode) ? "T" : "G";
        // Names are written for groups alone. A name on a shape does not show in the tree and has
        // to be checked through DEF().
        if (!theNode->DEF().IsEmpty()) {
            aText += std::string ("=") + theNode->DEF().Data();
        }
        aText += " [";
        for (const auto& aChild : aGroup->Children()) {
            aText += " " + VRMLV1RM_ConvertorTest_Describe (aChild);
        }
        aText += " ]";
    }
    return aText;
}

//! The shapes of the tree, depth first.
void VRMLV1RM_ConvertorTest_Shapes (const opencascade::handle<X3DCore_X3DNode>& theNode, std::vector<opencascade::handle<X3DShape_Shape>>& theShapes)
{
    // Shapes are appended and the list is not cleared, so the caller passes an empty one. A shape
    // ends the descent.
    if (const auto aShape = VRMLV1RM_ConvertorTest_As<X3DShape_Shape> (theNode)) {
        theShapes.push_back (aShape);
    } else if (const auto aGroup = VRMLV1RM_ConvertorTest_As<X3DGrouping_X3DGroupingNode> (theNode)) {
        for (const auto& aChild : aGroup->Children()) {
            VRMLV1RM_ConvertorTest_Shapes (aChild, theShapes);
        }
    }
}

// The root is released when this returns; the shapes live on because the handles in the list count
// as references.
std::vector<opencascade::handle<X3DShape_Shape>> VRMLV1RM_ConvertorTest_Shapes (const std::string& theText)
{
    std::vector<opencascade::handle<X3DShape_Shape>> aShapes;
    VRMLV1RM_ConvertorTest_Shapes (VRMLV1RM_ConvertorTest_Convert (theText), aShapes);
    return aShapes;
}

// 4x4 matrices acting on column vectors, row-major.
typedef std::array<double, 16> VRMLV1RM_ConvertorTest_Matrix;

VRMLV1RM_ConvertorTest_Matrix VRMLV1RM_ConvertorTest_Identity()
{
    // Entry (row, column) lies at 4 * row + column.
    return { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
}

// With column vectors the right factor acts first, so a product read from left to right goes from
// the outermost transformation to the one nearest the shape.
VRMLV1RM_ConvertorTest_Matrix operator* (const VRMLV1RM_ConvertorTest_Matrix& theA, const VRMLV1RM_ConvertorTest_Matrix& theB)
{
    // The braces set the sixteen entries to zero, which the += below relies on.
    VRMLV1RM_ConvertorTest_Matrix aC {};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 4; ++k) {
                aC[4 * i + j] += theA[4 * i + k] * theB[4 * k + j];
            }
        }
    }
    return aC;
}

VRMLV1RM_ConvertorTest_Matrix VRMLV1RM_ConvertorTest_Translation (double theX, double theY, double theZ)
{
    VRMLV1RM_ConvertorTest_Matrix aM = VRMLV1RM_ConvertorTest_Identity();
    // Entries 3, 7 and 11 are the fourth column, where a matrix for column vectors keeps its
    // translation.
    aM[3] = theX, aM[7] = theY, aM[11] = theZ;
    return aM;
}

VRMLV1RM_ConvertorTest_Matrix VRMLV1RM_ConvertorTest_Scale (double theX, double theY, double theZ)
{
    VRMLV1RM_ConvertorTest_Matrix aM = VRMLV1RM_ConvertorTest_Identity();
    aM[0] = theX, aM[5] = theY, aM[10] = theZ;
    return aM;
}

VRMLV1RM_ConvertorTest_Matrix VRMLV1RM_ConvertorTest_Rotation (double theX, double theY, double theZ, double theAngle)
{
    const double aLength = std::sqrt (theX * theX + theY * theY + theZ * theZ);
    // An axis of length zero has no direction, and dividing by it would fill the matrix with NaN.
    // Such a rotation counts as no rotation.
    if (aLength == 0.) {
        return VRMLV1RM_ConvertorTest_Identity();
    }
    const double x = theX / aLength, y = theY / aLength, z = theZ / aLength;
    // The axis-angle formula, with the angle in radians. For the axis 0 0 1 and a quarter turn c =
    // 0, s = 1 and t = 1, so entry 4 is 1 and entry 1 is -1: the x axis goes to the y axis.
    const double c = std::cos (theAngle), s = std::sin (theAngle), t = 1. - c;
    return { t * x * x + c,     t * x * y - s * z, t * x * z + s * y, 0, t * x * y + s * z, t * y * y + c, t * y * z - s * x, 0,
             t * x * z - s * y, t * y * z + s * x, t * z * z + c,     0, 0,                 0,             0,                 1 };
}

//! What an X3D Transform applies: T C R SR S -SR -C.
VRMLV1RM_ConvertorTest_Matrix VRMLV1RM_ConvertorTest_Of (const X3DGrouping_Transform& theNode)
{
    // Rotation and scale orientation are read as four numbers, the axis and then the angle; the
    // other fields as three.
    const double* t  = theNode.Translation();
    const double* c  = theNode.Center();
    const double* r  = theNode.Rotation();
    const double* s  = theNode.Scale();
    const double* so = theNode.ScaleOrientation();
    // The rightmost factor acts first: the centre moves to the origin, the scale is applied along
    // its turned axes, then come the rotation, the way back and the translation. With center 0 1 0
    // and scale 2 2 2 the point (0, 1, 0) goes to the origin, stays there under the scale and
    // returns to (0, 1, 0).
    return VRMLV1RM_ConvertorTest_Translation (t[0], t[1], t[2]) * VRMLV1RM_ConvertorTest_Translation (c[0], c[1], c[2])
         * VRMLV1RM_ConvertorTest_Rotation (r[0], r[1], r[2], r[3]) * VRMLV1RM_ConvertorTest_Rotation (so[0], so[1], so[2], so[3])
         * VRMLV1RM_ConvertorTest_Scale (s[0], s[1], s[2]) * VRMLV1RM_ConvertorTest_Rotation (so[0], so[1], so[2], -so[3])
         * VRMLV1RM_ConvertorTest_Translation (-c[0], -c[1], -c[2]);
}

//! The placement of each shape: the product of the Transforms above it.
void VRMLV1RM_ConvertorTest_Placements (const opencascade::handle<X3DCore_X3DNode>&     theNode,
                                        const VRMLV1RM_ConvertorTest_Matrix&            theAbove,
                                        std::vector<VRMLV1RM_ConvertorTest_Matrix>&     thePlacements)
{
    if (VRMLV1RM_ConvertorTest_As<X3DShape_Shape> (theNode)) {
        // The order is the same as in the list of shapes, so entry i belongs to the i-th shape of
        // the text.
        thePlacements.push_back (theAbove);
    } else if (const auto aGroup = VRMLV1RM_ConvertorTest_As<X3DGrouping_X3DGroupingNode> (theNode)) {
        const auto aTransform = VRMLV1RM_ConvertorTest_As<X3DGrouping_Transform> (theNode);
        // A Transform's own matrix goes on the right because it acts on its children's coordinates
        // before those above do. A plain group passes the matrix on unchanged.
        const auto aHere      = aTransform ? theAbove * VRMLV1RM_ConvertorTest_Of (*aTransform) : theAbove;
        for (const auto& aChild : aGroup->Children()) {
            VRMLV1RM_ConvertorTest_Placements (aChild, aHere, thePlacements);
        }
    }
}

void VRMLV1RM_ConvertorTest_ExpectNear (const VRMLV1RM_ConvertorTest_Matrix& theA, const VRMLV1RM_ConvertorTest_Matrix& theB, const std::string& theWhat)
{
    for (int i = 0; i < 16; ++i) {
        // The tolerance is absolute, so it suits entries of moderate size. EXPECT lets the
        // remaining entries be reported after one has failed.
        EXPECT_NEAR (theA[i], theB[i], 1e-9) << theWhat << " entry " << i;
    }
}

} // namespace

// The expected trees start with "T [ G [": the root Transform and the one group that holds the
// file's top-level nodes. What a case is about lies inside these two.
TEST (VRMLV1RM_ConvertorTest, LevelsGroupsAndState)
{
    // A Switch without whichChild shows nothing, -3 shows its children together, and an index past
    // the last child shows nothing. A Transform is opened by the content that follows a
    // transformation and stays open for the later nodes of its level. In the long Separator case
    // the Cylinder comes after an inner Separator, so it stands under the translation and the
    // rotation but not under the inner scale.
    const struct
    {
        const char* myText;
        const char* myTree;
    } THE_CASES[] = {
        { "Cube { }", "T [ G [ Box ] ]" },
        { "DEF Top Separator { DEF Inner Group { Sphere { } } }", "T [ G [ G=Top [ G=Inner [ Sphere ] ] ] ]" },
        { "Switch { Cube { } Sphere { } }", "T [ G [ G [ ] ] ]" },
        { "Switch { whichChild -3 Cube { } Sphere { } }", "T [ G [ G [ Box Sphere ] ] ]" },
        { "Switch { whichChild 1 Cube { } Sphere { } }", "T [ G [ G [ Sphere ] ] ]" },
        { "Switch { whichChild 2 Cube { } Sphere { } }", "T [ G [ G [ ] ] ]" },
        { "LOD { USE Nowhere\nCube { } Sphere { } }", "T [ G [ Box ] ]" }, // the first present level, at the enclosing level
        { "Translation { translation 1 0 0 } Cube { } Sphere { }", "T [ G [ T [ Box Sphere ] ] ]" },
        { "Translation { translation 1 0 0 } Cube { } Translation { translation 1 0 0 } Sphere { }", "T [ G [ T [ Box T [ Sphere ] ] ] ]" },
        { "Cube { } Translation { translation 1 0 0 }", "T [ G [ Box ] ]" }, // trailing transformations add nothing
        { "Separator { Translation { translation 1 0 0 } Cube { } Rotation { rotation 0 0 1 1 } Sphere { }"
          " Separator { Scale { scaleFactor 2 2 2 } Cone { } } Cylinder { } }",
          "T [ G [ G [ T [ Box T [ Sphere G [ T [ Cone ] ] Cylinder ] ] ] ] ]" },
        { "AsciiText { string \"a\" } FontStyle { } Cube { }", "T [ G [ Box ] ]" },
        // A Group keeps no transformation to itself: one inside it places the
        // nodes after it, and the group then has no X3D node of its own.
        { "Group { Translation { translation 5 0 0 } } Cube { }", "T [ G [ T [ Box ] ] ]" },
        { "Group { Translation { translation 5 0 0 } Sphere { } } Cube { }", "T [ G [ T [ Sphere Box ] ] ]" },
        { "Switch { whichChild 0 Translation { translation 5 0 0 } } Cube { }", "T [ G [ T [ Box ] ] ]" },
        { "Switch { whichChild 1 Translation { translation 5 0 0 } Sphere { } } Cube { }", "T [ G [ G [ Sphere ] Box ] ]" },
        { "DEF A Group { Separator { Translation { translation 5 0 0 } } Sphere { } } Cube { }", "T [ G [ G=A [ G [ ] Sphere ] Box ] ]" },
        { "TransformSeparator { Translation { translation 5 0 0 } Sphere { } } Cube { }", "T [ G [ G [ T [ Sphere ] ] Box ] ]" },
    };
    for (const auto& aCase : THE_CASES) {
        EXPECT_EQ (VRMLV1RM_ConvertorTest_Describe (VRMLV1RM_ConvertorTest_Convert (aCase.myText)), aCase.myTree) << aCase.myText;
    }
    // A root without a tree converts to a null handle.
    EXPECT_TRUE (VRMLV1RM_ConvertorV1ToV2::Convert (VRMLV1RM_Parser::RootType()).IsNull());

    // State ends with the Separator that set it; a Group, a Switch, a
    // TransformSeparator and an LOD's level pass theirs to the nodes after them.
    const auto aShapes = VRMLV1RM_ConvertorTest_Shapes ("Separator { Material { diffuseColor 1 0 0 } } Cube { }\n"
                                                        "LOD { Material { diffuseColor 0 1 0 } Sphere { } } Cube { }\n"
                                                        "LOD { Separator { Material { diffuseColor 0 0 1 } } } Cube { }\n"
                                                        "Group { Material { diffuseColor 0 0.5 0 } Sphere { } } Cube { }\n"
                                                        "Switch { whichChild 0 Material { diffuseColor 0 0.25 0 } } Cube { }\n"
                                                        "TransformSeparator { Material { diffuseColor 0 0.75 0 } } Cube { }\n");
    // Counted by lines of the text: one Cube, then one Cube after each LOD, then the Group's
    // Sphere and the Cube after it, then the Cubes after the Switch and the TransformSeparator.
    // That is 1 + 1 + 1 + 2 + 1 + 1 = 7.
    ASSERT_EQ (aShapes.size(), 7u); // an LOD shows its first level alone: its Material
    // Gives the green channel, or -1 for a shape without a material, a value no colour in the text
    // has. The appearance is dereferenced untested, so a shape has to have one even when it has no
    // material.
    const auto Diffuse = [] (const opencascade::handle<X3DShape_Shape>& theShape) {
        const auto aMaterial = VRMLV1RM_ConvertorTest_As<X3DShape_Material> (
            VRMLV1RM_ConvertorTest_As<X3DShape_Appearance> (theShape->Appearance())->Material());
        return aMaterial.IsNull() ? -1.f : aMaterial->DiffuseColor().G();
    };
    // The -1 shows that the first Separator kept its red to itself. The second 1 shows that the
    // blue set in the Separator inside the LOD ended there and the earlier green came back. These
    // fractions are exact in binary, so they can be compared with EXPECT_EQ.
    const float THE_GREENS[] = { -1.f, 1.f, 1.f, 0.5f, 0.5f, 0.25f, 0.75f };
    for (size_t i = 0; i < aShapes.size(); ++i) {
        EXPECT_EQ (Diffuse (aShapes[i]), THE_GREENS[i]) << "shape " << i;
    }
}

TEST (VRMLV1RM_ConvertorTest, ShapeBuilders)
{
    const auto aShapes = VRMLV1RM_ConvertorTest_Shapes (
        "Separator { Material { diffuseColor 1 0 0 ambientColor 0.3 0.6 0.9 } DEF Box1 Cube { width 1 height 2 depth 3 } Sphere { } }\n"
        "Separator { Material { } Sphere { } }\n"
        "Separator { Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] }\n"
        "  Material { diffuseColor [ 1 0 0, 0 1 0, 0 0 1 ] transparency [ 0.5, 0.25 ] }\n"
        "  MaterialBinding { value PER_FACE_INDEXED }\n"
        "  Normal { vector [ 0 0 1 ] } NormalBinding { value PER_FACE } ShapeHints { vertexOrdering CLOCKWISE }\n"
        "  TextureCoordinate2 { point [ 0 0, 1 1 ] }\n"
        "  IndexedFaceSet { coordIndex [ 0 1 2 3 -1 ] materialIndex [ 2 ] normalIndex [ 0 ] }\n"
        "  MaterialBinding { value OVERALL } NormalBinding { }\n"
        "  IndexedFaceSet { coordIndex [ 0 1 2 -1 ] materialIndex [ 2 ] normalIndex [ 0 ] textureCoordIndex [ 0 1 1 ] }\n"
        "  Sphere { } }\n"
        "Separator { Texture2 { filename \"t.png\" } Cylinder { parts ( SIDES | TOP ) } Cone { parts TOP } }\n"
        "Separator { IndexedLineSet { coordIndex [ 0 1 ] } Coordinate3 { point [ 0 0 0, 1 0 0, 2 0 0, 3 0 0, 4 0 0 ] }\n"
        "  PointSet { } PointSet { startIndex 3 numPoints 10 } PointSet { startIndex 5 } IndexedLineSet { coordIndex [ 0 1 -1 ] } }\n");
    // The indices used below: 0 and 1 are the Cube and Sphere of the first Separator, 2 the Sphere
    // with a default material, 3 to 5 two face sets and a Sphere, 6 and 7 the Cylinder and Cone, 8
    // a line set before there are coordinates, 9 to 11 the point sets, 12 the last line set. A
    // node added to the text shifts those after it.
    ASSERT_EQ (aShapes.size(), 13u);
    // Returns a null handle for an appearance without a material, so the tests below assert it
    // before reading a field.
    const auto MaterialOf = [&] (size_t theIndex) {
        return VRMLV1RM_ConvertorTest_As<X3DShape_Material> (
            VRMLV1RM_ConvertorTest_As<X3DShape_Appearance> (aShapes[theIndex]->Appearance())->Material());
    };

    // A material of single values becomes the X3D material, each shape its own.
    const auto aRed = MaterialOf (0);
    ASSERT_TRUE (aRed);
    EXPECT_EQ (aRed->DiffuseColor().R(), 1.f);
    // The three ambient values 0.3, 0.6 and 0.9 become one intensity, expected at their mean: 1.8
    // / 3 = 0.6.
    EXPECT_NEAR (aRed->AmbientIntensity(), 0.6f, 1e-6);
    // The text gives no shininess; 0.2 is the default of the Material node.
    EXPECT_FLOAT_EQ (aRed->Shininess(), 0.2f);
    // Handles compare by identity. The Cube and the Sphere stand under one Material node with
    // equal values, yet must hold two different objects.
    EXPECT_NE (aRed, MaterialOf (1));
    EXPECT_EQ (aShapes[0]->DEF(), Base_String ("Box1"));
    const auto aBox = VRMLV1RM_ConvertorTest_As<X3DGeometry3D_Box> (aShapes[0]->Geometry());
    ASSERT_TRUE (aBox);
    // The name given to the Cube goes to the shape and to its geometry.
    EXPECT_EQ (aBox->DEF(), Base_String ("Box1"));
    EXPECT_EQ (aBox->Size()[2], 3.f);
    ASSERT_TRUE (MaterialOf (2));
    // An empty Material node still yields a material, with the default diffuse colour of 0.8.
    EXPECT_FLOAT_EQ (MaterialOf (2)->DiffuseColor().R(), 0.8f);

    // Several colours: on a face set, colours by the binding over the
    // material of the first values; bound to the whole shape, those alone.
    const auto aFaces = VRMLV1RM_ConvertorTest_As<X3DGeometry3D_IndexedFaceSet> (aShapes[3]->Geometry());
    ASSERT_TRUE (aFaces);
    ASSERT_TRUE (MaterialOf (3));
    EXPECT_EQ (MaterialOf (3)->DiffuseColor().R(), 1.f);
    EXPECT_FLOAT_EQ (MaterialOf (3)->Transparency(), 0.5f);
    // PER_FACE_INDEXED binds the colours to faces, and being indexed it takes materialIndex as the
    // colour index checked below.
    EXPECT_FALSE (aFaces->ColorPerVertex());
    ASSERT_TRUE (aFaces->HasColors());
    ASSERT_EQ (aFaces->Colors().size(), 3u);
    // Alpha is one minus the transparency: 1 - 0.5 = 0.5 and 1 - 0.25 = 0.75. The third colour has
    // no transparency of its own and is opaque, so the last value is not repeated.
    EXPECT_FLOAT_EQ (aFaces->Colors().Array()[0].A(), 0.5f);
    EXPECT_FLOAT_EQ (aFaces->Colors().Array()[1].A(), 0.75f);
    EXPECT_FLOAT_EQ (aFaces->Colors().Array()[2].A(), 1.f);
    EXPECT_FALSE (aFaces->ColorIndex().IsNull());
    // The CLOCKWISE of the ShapeHints node turns the face set's ccw off.
    EXPECT_FALSE (aFaces->Ccw());
    EXPECT_FALSE (aFaces->NormalPerVertex());
    // The normal binding is PER_FACE without an index, so the normalIndex in the text is not
    // passed on.
    EXPECT_TRUE (aFaces->NormalIndex().IsNull());
    EXPECT_FALSE (aFaces->HasTexCoords()); // no textureCoordIndex
    const auto aSecond = VRMLV1RM_ConvertorTest_As<X3DGeometry3D_IndexedFaceSet> (aShapes[4]->Geometry());
    ASSERT_TRUE (aSecond);
    // Under OVERALL neither the colours nor the materialIndex reach the face set, although both
    // stand in the text.
    EXPECT_TRUE (aSecond->ColorIndex().IsNull());
    EXPECT_FALSE (aSecond->HasColors());
    // The empty NormalBinding node goes back to the default, which binds normals by vertex through
    // normalIndex.
    EXPECT_TRUE (aSecond->NormalPerVertex());
    EXPECT_FALSE (aSecond->NormalIndex().IsNull());
    EXPECT_TRUE (aSecond->HasTexCoords());
    EXPECT_EQ (aSecond->Coord(), aFaces->Coord()); // shared, not copied
    ASSERT_TRUE (MaterialOf (5));
    // The Sphere cannot hold a list of colours and gets the first one, red.
    EXPECT_EQ (MaterialOf (5)->DiffuseColor().R(), 1.f);
    EXPECT_TRUE (VRMLV1RM_ConvertorTest_As<X3DGeometry3D_Sphere> (aShapes[5]->Geometry()));

    // A texture file not found leaves no texture; parts by their words.
    EXPECT_TRUE (VRMLV1RM_ConvertorTest_As<X3DShape_Appearance> (aShapes[6]->Appearance())->Texture().IsNull());
    const auto aCylinder = VRMLV1RM_ConvertorTest_As<X3DGeometry3D_Cylinder> (aShapes[6]->Geometry());
    ASSERT_TRUE (aCylinder);
    EXPECT_TRUE (aCylinder->Side());
    EXPECT_TRUE (aCylinder->Top());
    EXPECT_FALSE (aCylinder->Bottom());
    const auto aCone = VRMLV1RM_ConvertorTest_As<X3DGeometry3D_Cone> (aShapes[7]->Geometry());
    ASSERT_TRUE (aCone);
    // The Cone asks for TOP, a part it does not have, so both its side and its bottom are off.
    EXPECT_FALSE (aCone->Side());
    EXPECT_FALSE (aCone->Bottom());

    // Line and point sets need coordinates; point runs stay inside them.
    EXPECT_TRUE (aShapes[8]->Geometry().IsNull());
    // There are five points. The plain set takes the five; startIndex 3 with numPoints 10 is cut
    // to points 3 and 4; startIndex 5 lies just past the last point and gives none.
    const size_t THE_POINTS[] = { 5, 2, 0 };
    for (size_t i = 0; i < 3; ++i) {
        const auto aSet = VRMLV1RM_ConvertorTest_As<X3DRendering_PointSet> (aShapes[9 + i]->Geometry());
        // A shape without a point set counts as zero points, the result expected for the run that
        // starts past the end.
        EXPECT_EQ (aSet.IsNull() ? 0u : aSet->Coord()->size(), THE_POINTS[i]) << i;
    }
    // The x of a point equals its index, so 3 shows that the run begins at startIndex and not at
    // the first point.
    EXPECT_EQ (VRMLV1RM_ConvertorTest_As<X3DRendering_PointSet> (aShapes[10]->Geometry())->Coord()->Array()[0].X(), 3.);
    EXPECT_TRUE (VRMLV1RM_ConvertorTest_As<X3DRendering_IndexedLineSet> (aShapes[12]->Geometry()));

    // A texture found beside the file, without a material: a default one.
    const std::filesystem::path aDir = VeltoTest::TempDir();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the conversion looks for it. The content is no image: that the file exists has to be
    // enough.
    std::ofstream (aDir / "t.png") << "png";
    std::vector<opencascade::handle<X3DShape_Shape>> aTextured;
    // The file in.wrl itself is not created; its directory is what leads to the texture.
    VRMLV1RM_ConvertorTest_Shapes (VRMLV1RM_ConvertorTest_Convert ("Texture2 { filename \"t.png\" wrapT FALSE } Cube { }",
                                                                   (aDir / "in.wrl").string()),
                                   aTextured);
    ASSERT_EQ (aTextured.size(), 1u);
    const auto anAppearance = VRMLV1RM_ConvertorTest_As<X3DShape_Appearance> (aTextured[0]->Appearance());
    const auto aTexture     = VRMLV1RM_ConvertorTest_As<X3DTexturing_ImageTexture> (anAppearance->Texture());
    ASSERT_TRUE (aTexture);
    // The text sets wrapT alone, so wrapS keeps its default of TRUE.
    EXPECT_FALSE (aTexture->RepeatT());
    EXPECT_TRUE (aTexture->RepeatS());
    EXPECT_FALSE (anAppearance->Material().IsNull());
}

// A material of several values was dropped on every shape but a face set,
// and a face set bound to it as a whole took its colours face by face. Now
// each shape has the material of its first values; a face set takes the
// colours per face or vertex as bound; a cube's faces and a cylinder's or
// cone's parts take theirs (a part its own colour with the others left
// out); lines and points, which cannot hold colours, are told.
TEST (VRMLV1RM_ConvertorTest, MaterialsOfSeveralValuesByTheirBinding)
{
    // Three colours, red, green and blue, meet different bindings. PER_PART splits a Cylinder into
    // sides, top and bottom, one shape for each; with parts ( TOP | BOTTOM ) the top stays green
    // and the bottom blue, since a part's colour goes by its place among the possible parts.
    // PER_FACE turns a Cube into a face set with six colours, one for each side. A binding that
    // the node has no use for, such as PER_FACE on a Cylinder, leaves one shape in red.
    const struct
    {
        // Used twice: as the value of the MaterialBinding node and as the word looked for in the
        // warning.
        const char* myBinding;
        const char* myNode;
        const char* myTree;     //!< as Describe gives it, below the file's group
        const char* myDiffuse;  //!< each shape's material colour, "r g b;" in 0..1
        const char* myColours;  //!< the face set's colours: "", or "face"/"vertex", colours, and the colorIndex
        bool        myIsTold;   //!< a WARNING names the binding
    } THE_CASES[] = {
        { "DEFAULT", "IndexedFaceSet { coordIndex [ 0 1 2 -1 0 2 3 -1 ] }", "IndexedFaceSet", "1 0 0;", "", false },
        { "OVERALL", "IndexedFaceSet { coordIndex [ 0 1 2 -1 0 2 3 -1 ] materialIndex [ 1 2 ] }", "IndexedFaceSet", "1 0 0;", "", false },
        { "PER_FACE", "IndexedFaceSet { coordIndex [ 0 1 2 -1 0 2 3 -1 ] }", "IndexedFaceSet", "1 0 0;", "face 3", false },
        { "PER_PART_INDEXED", "IndexedFaceSet { coordIndex [ 0 1 2 -1 0 2 3 -1 ] materialIndex [ 2 1 ] }", "IndexedFaceSet", "1 0 0;",
          "face 3 2 1", false },
        { "PER_VERTEX", "IndexedFaceSet { coordIndex [ 0 1 2 -1 0 2 3 -1 ] }", "IndexedFaceSet", "1 0 0;", "vertex 3", false },
        { "PER_VERTEX_INDEXED", "IndexedFaceSet { coordIndex [ 0 1 2 -1 ] materialIndex [ 2 2 1 -1 ] }", "IndexedFaceSet", "1 0 0;",
          "vertex 3 2 2 1 -1", false },
        { "PER_FACE", "Cube { }", "IndexedFaceSet", "1 0 0;", "face 6", false },
        { "PER_VERTEX", "Cube { }", "Box", "1 0 0;", "", false },
        { "PER_PART", "Cylinder { }", "G [ Cylinder Cylinder Cylinder ]", "1 0 0;0 1 0;0 0 1;", "", false },
        { "PER_PART", "Cylinder { parts ( TOP | BOTTOM ) }", "G [ Cylinder Cylinder ]", "0 1 0;0 0 1;", "", false },
        { "PER_FACE", "Cylinder { }", "Cylinder", "1 0 0;", "", false },
        { "PER_PART_INDEXED", "Cone { parts BOTTOM }", "G [ Cone ]", "0 1 0;", "", false },
        { "PER_PART", "Sphere { }", "Sphere", "1 0 0;", "", false },
        { "PER_VERTEX", "IndexedLineSet { coordIndex [ 0 1 2 -1 ] }", "IndexedLineSet", "1 0 0;", "", true },
        { "PER_PART", "PointSet { }", "PointSet", "1 0 0;", "", true },
    };
    for (const auto& aCase : THE_CASES) {
        // The node stands in a Separator of its own after coordinates, material and binding,
        // because state reaches only the nodes that follow it. This Separator is the third bracket
        // of the expected tree.
        const std::string aText = std::string ("Separator { Coordinate3 { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ] }\n"
                                               "  Material { diffuseColor [ 1 0 0, 0 1 0, 0 0 1 ] }\n  MaterialBinding { value ")
                                + aCase.myBinding + " }\n  " + aCase.myNode + "\n}\n";
        SCOPED_TRACE (aText);
        VeltoTest::LogCapture aLog;
        const auto            aRoot = VRMLV1RM_ConvertorTest_Convert (aText);
        // The count is compared in both directions, so a warning for a binding that the shape can
        // use fails the test too.
        EXPECT_EQ (aLog.Count (std::string ("bound ") + aCase.myBinding + " (the first binding), which lines and points cannot hold"),
                   aCase.myIsTold ? 1u : 0u);
        const std::string aTree = VRMLV1RM_ConvertorTest_Describe (aRoot);
        EXPECT_EQ (aTree, std::string ("T [ G [ G [ ") + aCase.myTree + " ] ] ]");
        std::vector<opencascade::handle<X3DShape_Shape>> aShapes;
        VRMLV1RM_ConvertorTest_Shapes (aRoot, aShapes);
        std::string aDiffuse, aColours;
        for (const auto& aShape : aShapes) {
            const auto aMaterial = VRMLV1RM_ConvertorTest_As<X3DShape_Material> (
                VRMLV1RM_ConvertorTest_As<X3DShape_Appearance> (aShape->Appearance())->Material());
            // A failed ASSERT leaves the whole test, so the remaining cases are not run.
            // SCOPED_TRACE above tells which text was at fault.
            ASSERT_TRUE (aMaterial);
            const ModelData_Color& aColor = aMaterial->DiffuseColor();
            // The cast to int cuts off fractions. The colours used here are exactly 0 or 1, so
            // nothing is lost.
            aDiffuse += std::to_string (static_cast<int> (aColor.R())) + " " + std::to_string (static_cast<int> (aColor.G())) + " "
                      + std::to_string (static_cast<int> (aColor.B())) + ";";
            const auto aFaces = VRMLV1RM_ConvertorTest_As<X3DGeometry3D_IndexedFaceSet> (aShape->Geometry());
            if (aFaces && aFaces->HasColors()) {
                // Assigned, not appended: a case yields at most one face set with colours.
                aColours = std::string (aFaces->ColorPerVertex() ? "vertex " : "face ") + std::to_string (aFaces->Colors().size());
                // The null test comes first in the condition, so an unindexed face set adds no
                // numbers and its text ends after the count.
                for (size_t i = 0; !aFaces->ColorIndex().IsNull() && i < aFaces->ColorIndex()->size(); ++i) {
                    aColours += " " + std::to_string (aFaces->ColorIndex()->Array()[i]);
                }
                // The colours in the material's order, the first past its last.
                const X3DBase_MFColor::ArrayType& anArray = aFaces->Colors().Array();
                for (size_t i = 0; i < anArray.size(); ++i) {
                    // For the Cube's six colours, entries 3 to 5 are red again. Entry 2 is blue,
                    // so both its red and its green are 0.
                    EXPECT_EQ (anArray[i].R(), i == 0 || i > 2 ? 1.f : 0.f) << i;
                    EXPECT_EQ (anArray[i].G(), i == 1 ? 1.f : 0.f) << i;
                }
            }
        }
        EXPECT_EQ (aDiffuse, aCase.myDiffuse);
        EXPECT_EQ (aColours, aCase.myColours);
    }
}

TEST (VRMLV1RM_ConvertorTest, TransformChainEqualsTheProductInFileOrder)
{
    typedef VRMLV1RM_ConvertorTest_Matrix M;
    // The arc cosine of 0 is a quarter turn in radians.
    const double aHalfPi = std::acos (0.);
    // Each node as text and as the matrix it applies to what follows.
    struct Node
    {
        std::string myText;
        M           myMatrix;
    };
    // Eight nodes, with both uniform and uneven scales: an uneven scale does not commute with a
    // rotation, so a wrong order or a wrong merge shows up in the product. The texts of the
    // MatrixTransforms are written for row vectors and the matrices beside them act on column
    // vectors, so one is the transpose of the other: the row 4 5 6 1 becomes the fourth column.
    const std::vector<Node> THE_NODES = {
        { "Translation { translation 1 2 3 }", VRMLV1RM_ConvertorTest_Translation (1, 2, 3) },
        { "Rotation { rotation 0 0 1 0.5 }", VRMLV1RM_ConvertorTest_Rotation (0, 0, 1, 0.5) },
        { "Rotation { rotation 1 0 0 0.25 }", VRMLV1RM_ConvertorTest_Rotation (1, 0, 0, 0.25) },
        { "Scale { scaleFactor 2 2 2 }", VRMLV1RM_ConvertorTest_Scale (2, 2, 2) },
        { "Scale { scaleFactor 1 3 0.5 }", VRMLV1RM_ConvertorTest_Scale (1, 3, 0.5) },
        { "Transform { translation 1 0 0 rotation 0 1 0 0.3 scaleFactor 2 1 1 scaleOrientation 0 0 1 0.2 center 0 1 0 }",
          VRMLV1RM_ConvertorTest_Translation (1, 0, 0) * VRMLV1RM_ConvertorTest_Translation (0, 1, 0)
              * VRMLV1RM_ConvertorTest_Rotation (0, 1, 0, 0.3) * VRMLV1RM_ConvertorTest_Rotation (0, 0, 1, 0.2)
              * VRMLV1RM_ConvertorTest_Scale (2, 1, 1) * VRMLV1RM_ConvertorTest_Rotation (0, 0, 1, -0.2)
              * VRMLV1RM_ConvertorTest_Translation (0, -1, 0) },
        // Row-vector matrices: a quarter turn about Z (x goes to y) and a
        // translation in the fourth row.
        { "MatrixTransform { matrix 0 1 0 0  -1 0 0 0  0 0 1 0  4 5 6 1 }",
          VRMLV1RM_ConvertorTest_Translation (4, 5, 6) * VRMLV1RM_ConvertorTest_Rotation (0, 0, 1, aHalfPi) },
        { "MatrixTransform { matrix 0 0 -2 0  0 2 0 0  2 0 0 0  0 0 0 1 }",
          VRMLV1RM_ConvertorTest_Rotation (0, 1, 0, aHalfPi) * VRMLV1RM_ConvertorTest_Scale (2, 2, 2) },
    };
    // Every pair and triple of nodes, then the same with content between
    // them, then random runs.
    std::vector<std::vector<size_t>> aRuns;
    for (size_t a = 0; a < THE_NODES.size(); ++a) {
        for (size_t b = 0; b < THE_NODES.size(); ++b) {
            aRuns.push_back ({ a, b });
            // The third node is derived from the first two: a = 3 and b = 6 add node 9 % 8 = 1.
            // With eight nodes that makes 64 pairs and 64 triples.
            aRuns.push_back ({ a, b, (a + b) % THE_NODES.size() });
        }
    }
    // The standard fixes the sequence of mt19937 for a given seed, and a plain remainder is used
    // to pick from it, so a failing run can be repeated.
    std::mt19937 aRandom (42);
    for (int i = 0; i < 200; ++i) {
        // One to seven nodes in a run.
        std::vector<size_t> aRun (1 + aRandom() % 7);
        for (size_t& aNode : aRun) {
            aNode = aRandom() % THE_NODES.size();
        }
        aRuns.push_back (aRun);
    }
    for (const auto& aRun : aRuns) {
        // Without content the whole run stands before a single Sphere, and the convertor may merge
        // as much as it can. With a Cube after each node, what has been gathered so far has to be
        // placed before the next node arrives, and later nodes must not move the earlier Cubes.
        for (const bool withContent : { false, true }) {
            std::string aText;
            M           aProduct = VRMLV1RM_ConvertorTest_Identity();
            std::vector<M> anExpected;
            for (const size_t aNode : aRun) {
                aText += THE_NODES[aNode].myText + "\n";
                // A later node works in the coordinates set up by the earlier ones, so its matrix
                // goes on the right.
                aProduct = aProduct * THE_NODES[aNode].myMatrix;
                if (withContent) {
                    aText += "Cube { }\n";
                    anExpected.push_back (aProduct);
                }
            }
            aText += "Sphere { }\n";
            // With content the Sphere repeats the product of the last Cube, as no transformation
            // stands between them. A run of three nodes then expects four placements.
            anExpected.push_back (aProduct);
            std::vector<M> aPlacements;
            VRMLV1RM_ConvertorTest_Placements (VRMLV1RM_ConvertorTest_Convert (aText), VRMLV1RM_ConvertorTest_Identity(), aPlacements);
            // The loop below indexes both lists, so unequal lengths have to stop the test here.
            ASSERT_EQ (aPlacements.size(), anExpected.size()) << aText;
            for (size_t i = 0; i < aPlacements.size(); ++i) {
                VRMLV1RM_ConvertorTest_ExpectNear (aPlacements[i], anExpected[i], aText + " shape " + std::to_string (i));
            }
        }
    }

    // Merges keep the chain short where the product allows it.
    const struct
    {
        const char* myText;
        const char* myTree;
    } THE_MERGES[] = {
        { "Translation { translation 1 0 0 } Translation { translation 0 2 0 } Cube { }", "T [ G [ T [ Box ] ] ]" },
        { "Rotation { rotation 0 0 1 0.5 } Rotation { rotation 0 0 1 0.25 } Cube { }", "T [ G [ T [ Box ] ] ]" },
        { "Rotation { rotation 0 0 1 0.5 } Rotation { rotation 1 0 0 1 } Cube { }", "T [ G [ T [ T [ Box ] ] ] ]" },
        { "Translation { translation 1 0 0 } Rotation { rotation 0 0 1 0.5 } Cube { }", "T [ G [ T [ Box ] ] ]" },
        { "Scale { scaleFactor 2 2 2 } Scale { scaleFactor 1 3 1 } Cube { }", "T [ G [ T [ Box ] ] ]" },
        // A translation after a rotation would move along the turned axes: nested.
        { "Rotation { rotation 0 0 1 0.5 } Translation { translation 1 0 0 } Cube { }", "T [ G [ T [ T [ Box ] ] ] ]" },
    };
    // Equal placements do not show how many Transforms were used, so the trees are compared as
    // well. Two turns about one axis add up to 0.75 and need one node; turns about different axes
    // are nested. A translation followed by a rotation fits one Transform, which applies the two
    // in just that order.
    for (const auto& aCase : THE_MERGES) {
        EXPECT_EQ (VRMLV1RM_ConvertorTest_Describe (VRMLV1RM_ConvertorTest_Convert (aCase.myText)), aCase.myTree) << aCase.myText;
    }
    const auto aRoot = VRMLV1RM_ConvertorTest_Convert ("Translation { translation 1 0 0 } Translation { translation 0 2 0 } Cube { }");
    // Goes from the root to the file's group and on to its first child, the merged Transform.
    const auto aChain = VRMLV1RM_ConvertorTest_As<X3DGrouping_Transform> (
        VRMLV1RM_ConvertorTest_As<X3DGrouping_Group> (aRoot->Children().front())->Children().front());
    ASSERT_TRUE (aChain);
    // The merged translation is 1 0 0 plus 0 2 0, so y comes from the second node.
    EXPECT_EQ (aChain->Translation()[1], 2.);
    // A matrix of fewer than sixteen numbers applies nothing.
    EXPECT_EQ (VRMLV1RM_ConvertorTest_Describe (VRMLV1RM_ConvertorTest_Convert ("MatrixTransform { matrix 1 0 0 } Cube { }")),
               "T [ G [ Box ] ]");
}

TEST (VRMLV1RM_ConvertorTest, SharedNodesAreBounded)
{
    // Each level uses the one before twice: 2^40 shapes if walked through.
    std::string aText = "DEF L0 Separator { Cube { } }\n";
    for (int i = 1; i <= 40; ++i) {
        // A level names the one before it twice, so the text grows by one line group for each
        // level while the shapes double: L1 shows two Cubes, L2 four, L3 eight.
        aText += "DEF L" + std::to_string (i) + " Separator { USE L" + std::to_string (i - 1) + "\nUSE L" + std::to_string (i - 1) + "\n}\n";
    }
    VeltoTest::LogCapture aLog;
    const auto            aRoot = VRMLV1RM_ConvertorTest_Convert (aText);
    // Reaching the bound must still give a tree, and the warning comes once for the conversion,
    // not once for each node left out.
    ASSERT_FALSE (aRoot.IsNull());
    EXPECT_EQ (aLog.Count ("nodes to convert"), 1u);

    // A USE chain deeper than the parser's nesting bound (defined in a
    // Switch that shows none of them, used once).
    std::string aChain = "Switch { DEF C0 Separator { Cube { } }\n";
    for (int i = 1; i <= 3000; ++i) {
        // In the text a Separator here is only two levels deep, inside the Switch, so parsing
        // stays shallow. The depth arises when the USEs are followed: C3000 leads to C2999 and so
        // on down to C0.
        aChain += "DEF C" + std::to_string (i) + " Separator { USE C" + std::to_string (i - 1) + "\n}\n";
    }
    // The Switch has no whichChild and shows nothing, so this last USE is what makes the convertor
    // walk the chain.
    aChain += "}\nUSE C3000\n";
    VeltoTest::LogCapture aDeepLog;
    EXPECT_FALSE (VRMLV1RM_ConvertorTest_Convert (aChain).IsNull());
    // Stopping at the depth bound is reported once, and the conversion still returns a root.
    EXPECT_EQ (aDeepLog.Count ("nested deeper"), 1u);
}
