/*
 * Checks the byte record in which a geometry node is stored and read back, first for single arrays
 * and then for whole nodes. Small builders make nodes with known values, Store turns one into a
 * blob that begins with B0 and a kind byte, and Retrieve decodes it under a file version. That
 * version comes from the caller and has to match the layout of the bytes. Indices and counts are
 * checked against the coordinates on reading, which is why broken nodes can be stored here on
 * purpose.
 */
#include <ModelData_X3DStorage.hxx>
#include <ModelData_BinFormatHelper.hxx>

#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DRendering_Color.hxx>
#include <X3DRendering_IndexedLineSet.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DRendering_TextureCoordinate.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace ModelData_X3DStorageTestTools {

using namespace velto;
using namespace velto::internal;

// After the first point the three coordinates differ from each other and from point to point:
// point 3 is (3, 6, -3). A swapped axis or a lost point therefore shows in the Z of the last
// vertex.
opencascade::handle<X3DBase_MFVec3d> Points (int theCount)
{
    opencascade::handle<X3DBase_MFVec3d> aPoints = new X3DBase_MFVec3d();
    for (int i = 0; i < theCount; ++i) {
        aPoints->push_back (ModelData_Point (i, i * 2., -i));
    }
    return aPoints;
}

opencascade::handle<X3DBase_MFInt32> Ints (std::initializer_list<int> theValues)
{
    opencascade::handle<X3DBase_MFInt32> anInts = new X3DBase_MFInt32();
    for (int aValue : theValues) {
        anInts->push_back (aValue);
    }
    return anInts;
}

//! Two triangles with per-vertex normals, colours and texture coordinates.
template <typename TheNode>
opencascade::handle<TheNode> Composed()
{
    opencascade::handle<TheNode> aNode = new TheNode();
    // Four points match the four normals, colours and texture coordinates below, one of each per
    // vertex. The index is left unset, so a caller that needs faces has to add it.
    aNode->SetCoord (Points (4));
    opencascade::handle<X3DBase_MFVec3f> aNormals = new X3DBase_MFVec3f();
    opencascade::handle<X3DBase_MFColor> aColors = new X3DBase_MFColor();
    opencascade::handle<X3DBase_MFVec2f> aUVs = new X3DBase_MFVec2f();
    for (int i = 0; i < 4; ++i) {
        aNormals->push_back (ModelData_BaseVector<float> (0.f, 0.f, 1.f));
        aColors->push_back (ModelData_Color (0.25f * i, 0.5f, 1.f));
        aUVs->push_back (ModelData_Point2d (i, -i));
    }
    aNode->SetNormalNode (new X3DRendering_Normal (aNormals));
    aNode->SetColorNode (new X3DRendering_Color (aColors));
    aNode->SetTexCoordNode (new X3DRendering_TextureCoordinate (aUVs));
    aNode->SetSolid (true);
    return aNode;
}

// A failed write is reported with EXPECT, as ASSERT cannot be used in a function that returns a
// value. The Raw level leaves the record bytes as they are, which the tests that cut or compare
// blobs rely on.
std::string Store (const opencascade::handle<X3DRendering_X3DGeometryNode>& theNode, bool theWithTextures = true)
{
    ModelData_X3DStorage aStorage (theNode, ModelData_DataStorage::Raw, theWithTextures);
    std::string aBlob;
    EXPECT_TRUE (aStorage.Store (aBlob));
    return aBlob;
}

// When failure is expected the result is a null handle and Get is not called. When an expected
// success does not come, the test goes on with whatever Get returns, so check for null before
// using the node.
opencascade::handle<X3DRendering_X3DGeometryNode> Retrieve (const std::string& theBlob, int theVersion, bool theExpectOk = true)
{
    ModelData_X3DStorage aStorage;
    EXPECT_EQ (aStorage.Retrieve (theBlob.data(), theBlob.size(), theVersion), theExpectOk);
    return theExpectOk ? aStorage.Get() : opencascade::handle<X3DRendering_X3DGeometryNode>();
}

TEST (ModelData_X3DStorageTest, AttributeArrayBytes)
{
    opencascade::handle<X3DBase_MFColor> aColors = new X3DBase_MFColor();
    aColors->push_back (ModelData_Color (1.f, 0.f, 0.f));
    aColors->push_back (ModelData_Color (0.f, 1.f, 0.f));
    opencascade::handle<X3DBase_MFVec3f> aNormals = new X3DBase_MFVec3f (2);
    opencascade::handle<X3DBase_MFVec2f> aUVs = new X3DBase_MFVec2f (2);
    struct Case { const char* myName; std::string myBytes; size_t mySize; };
    // An array is a 4-byte count followed by its items: two colours of four 4-byte floats make 32,
    // two normals of three floats 24, two texture pairs of 8-byte reals 32. A null node is the
    // bare count.
    const Case aCases[] = {
        { "colours", [&]() { std::ostringstream s; ModelData_BinFormatHelper::Format (opencascade::handle<X3DRendering_X3DColorNode> (new X3DRendering_Color (aColors)), s); return s.str(); }(), 4 + 32 },
        { "normals", [&]() { std::ostringstream s; ModelData_BinFormatHelper::Format (opencascade::handle<X3DRendering_X3DNormalNode> (new X3DRendering_Normal (aNormals)), s); return s.str(); }(), 4 + 24 },
        { "uvs", [&]() { std::ostringstream s; ModelData_BinFormatHelper::Format (opencascade::handle<X3DRendering_X3DTextureCoordinateNode> (new X3DRendering_TextureCoordinate (aUVs)), s); return s.str(); }(), 4 + 32 },
        { "null colour node", [&]() { std::ostringstream s; ModelData_BinFormatHelper::Format (opencascade::handle<X3DRendering_X3DColorNode>(), s); return s.str(); }(), 4 },
    };
    for (const Case& aCase : aCases) {
        EXPECT_EQ (aCase.myBytes.size(), aCase.mySize) << aCase.myName;
    }
    // Reading the count 0 leaves the handle as it was: no node is made.
    std::istringstream anEmpty (std::string (4, '\0'));
    opencascade::handle<X3DRendering_Color> aNode;
    EXPECT_TRUE (ModelData_BinFormatHelper::Parse (anEmpty, aNode));
    EXPECT_TRUE (aNode.IsNull());
    std::istringstream aTwo (aCases[0].myBytes);
    // The same handle goes in again, still null; with a count of 2 the parser has to create the
    // node itself.
    EXPECT_TRUE (ModelData_BinFormatHelper::Parse (aTwo, aNode));
    ASSERT_FALSE (aNode.IsNull());
    EXPECT_EQ (aNode->Field()->size(), 2u);
}

TEST (ModelData_X3DStorageTest, EveryNodeKindRoundTrips)
{
    opencascade::handle<X3DRendering_PointSet> aPoints = new X3DRendering_PointSet();
    aPoints->SetCoord (Points (3));
    opencascade::handle<X3DRendering_LineSet> aLines = new X3DRendering_LineSet();
    aLines->SetCoord (Points (5));
    // The counts split the points into polylines, here 3 + 2 = 5, which uses up the points given
    // above.
    aLines->SetVertexCount (Ints ({ 3, 2 }));
    opencascade::handle<X3DRendering_IndexedTriangleSet> aTriangles = Composed<X3DRendering_IndexedTriangleSet>();
    aTriangles->SetIndex (Ints ({ 0, 1, 2, 0, 2, 3 }));
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaces = Composed<X3DGeometry3D_IndexedFaceSet>();
    aFaces->SetCoordIndex (Ints ({ 0, 1, 2, 0, 2, 3 }));
    aFaces->SetTexCoordIndex (Ints ({ 0, 1, 2, 0, 2, 3 }));

    const opencascade::handle<X3DRendering_X3DGeometryNode> aNodes[] = { aPoints, aLines, aTriangles, aFaces };
    for (const opencascade::handle<X3DRendering_X3DGeometryNode>& aNode : aNodes) {
        SCOPED_TRACE (aNode->DynamicType()->Name());
        const opencascade::handle<X3DRendering_X3DGeometryNode> aRead = Retrieve (Store (aNode), 510);
        ASSERT_FALSE (aRead.IsNull());
        EXPECT_EQ (aRead->DynamicType(), aNode->DynamicType());
        ASSERT_EQ (aRead->NumberOfVertices(), aNode->NumberOfVertices());
        // The last vertex is the first to go wrong if the array is cut or shifted; for the line
        // set of 5 points its Z is -4.
        EXPECT_EQ (aRead->Coordinate (aRead->NumberOfVertices() - 1).Z(), aNode->Coordinate (aNode->NumberOfVertices() - 1).Z());
        EXPECT_EQ (aRead->NumberOfColors(), aNode->NumberOfColors());
    }
    const opencascade::handle<X3DRendering_IndexedTriangleSet> aTri =
        opencascade::handle<X3DRendering_IndexedTriangleSet>::DownCast (Retrieve (Store (aTriangles), 510));
    EXPECT_TRUE (aTri->Solid());
    EXPECT_EQ (aTri->NumberOfTexCoords(), 4);
    EXPECT_EQ (aTri->Index()->size(), 6u);
}

TEST (ModelData_X3DStorageTest, TextureCoordinatesFollowTheVersion)
{
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaces = Composed<X3DGeometry3D_IndexedFaceSet>();
    aFaces->SetCoordIndex (Ints ({ 0, 1, 2 }));
    aFaces->SetTexCoordIndex (Ints ({ 0, 1, 2 }));

    // Written without textures: the node and the index list are written empty.
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aPlain =
        opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (Retrieve (Store (aFaces, false), 506));
    ASSERT_FALSE (aPlain.IsNull());
    EXPECT_FALSE (aPlain->HasTexCoords());

    // A record of an old file (no texture node, no reserved byte, no texture
    // index list) reads whole with its version and fails with a newer one.
    std::string anOld = Store (aFaces, false);
    // Layout: 'B0', kind, coord (4 + 96), colour (4 + 64), normal (4 + 48), uv count (4), 5 flags.
    const size_t aTexCount = 2 + 1 + 100 + 68 + 52;
    anOld.erase (aTexCount, 4);                 // the texture node
    // The first erase moved the flags from offset 227 to 223, so the fourth of the five now sits
    // at 226. The order matters: done first, this erase would need offset 230.
    anOld.erase (aTexCount + 3, 1);             // the reserved byte
    // An empty list is just its 4-byte count, which is why the blob was stored without textures.
    anOld.erase (anOld.size() - 4, 4);          // the texture index list
    EXPECT_FALSE (Retrieve (anOld, 500).IsNull());
    // Under 506 the parser also expects the 4 + 1 + 4 bytes removed above, so the shortened record
    // cannot satisfy it.
    Retrieve (anOld, 506, false);
}

TEST (ModelData_X3DStorageTest, BadRecordsFail)
{
    opencascade::handle<X3DRendering_IndexedTriangleSet> aTriangles = Composed<X3DRendering_IndexedTriangleSet>();
    // Store accepts this node and the next; Retrieve refuses them. Four vertices allow the indices
    // 0 to 3, so 7 is out of range, and likewise a polyline of 3 vertices does not fit on 2
    // points.
    aTriangles->SetIndex (Ints ({ 0, 1, 7 }));
    opencascade::handle<X3DRendering_LineSet> aLines = new X3DRendering_LineSet();
    aLines->SetCoord (Points (2));
    aLines->SetVertexCount (Ints ({ 3 }));
    const std::string aCases[] = {
        Store (aTriangles),             // an index past the last vertex
        Store (aLines),                 // polylines longer than the points
        std::string ("B0\x09", 3),      // an unknown kind
        std::string ("B0", 2),          // nothing at all
        Store (Composed<X3DRendering_IndexedTriangleSet>()).substr (0, 40), // cut short
    };
    for (const std::string& aBlob : aCases) {
        ModelData_X3DStorage aStorage;
        EXPECT_FALSE (aStorage.Retrieve (aBlob.data(), aBlob.size(), 510));
        EXPECT_TRUE (aStorage.IsEmpty());
    }

    // Nothing to store, or a node the record does not know: no blob at all.
    std::string aBlob ("kept");
    EXPECT_FALSE (ModelData_X3DStorage (opencascade::handle<X3DRendering_X3DGeometryNode>(), ModelData_DataStorage::Raw, true).Store (aBlob));
    EXPECT_FALSE (ModelData_X3DStorage (new X3DRendering_IndexedLineSet(), ModelData_DataStorage::Raw, true).Store (aBlob));
    EXPECT_EQ (aBlob, "kept");
}

// A point set with nothing in it takes 2 + 1 + 4 + 4 = 11 bytes: head, kind and two zero counts.
// An index list of length 0 cannot be told from a missing one after reading, so code that uses the
// node has to expect a null index.
TEST (ModelData_X3DStorageTest, EmptyPointSetAndEmptyIndexList)
{
    // No coordinates: kind 1, count 0, then the absent colour node.
    EXPECT_EQ (Store (new X3DRendering_PointSet()), std::string ("B0\x01", 3) + std::string (8, '\0'));
    opencascade::handle<X3DRendering_IndexedTriangleSet> aTriangles = Composed<X3DRendering_IndexedTriangleSet>();
    aTriangles->SetIndex (new X3DBase_MFInt32());
    const opencascade::handle<X3DRendering_IndexedTriangleSet> aRead =
        opencascade::handle<X3DRendering_IndexedTriangleSet>::DownCast (Retrieve (Store (aTriangles), 510));
    ASSERT_FALSE (aRead.IsNull());
    EXPECT_TRUE (aRead->Index().IsNull()); // read back as absent, not as an empty list
}

} // namespace ModelData_X3DStorageTestTools
