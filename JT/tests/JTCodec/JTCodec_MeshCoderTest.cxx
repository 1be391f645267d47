// The topological mesh coder: symbols of small meshes, encode-then-decode on
// meshed solids and on real meshes read by the kit's readers, and streams
// that describe no mesh.

#include <JT/tests/JTCodec/JTCodec_MeshFixture.hxx>
#include <JTCodec_DualVFMesh.hxx>
#include <JTCodec_MeshCoderDriver.hxx>
#include <JTCodec_MeshEncoder.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <OBJ_Reader.hxx>
#include <STL_Reader.hxx>
#include <Velto/tests/common/VeltoTest.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGeometry3D_IndexedFaceSetBuilder.hxx>
#include <X3DGeometry3D_VFMesh.hxx>
#include <X3DGeometry3D_VFMeshHelper.hxx>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <tuple>

using namespace velto::internal::jtspec;
using JTCodecTest::Close;
using JTCodecTest::MakeMesh;
using JTCodecTest::Polygons;

namespace {

//! Triangles of a meshed solid, nodes welded by their coordinates.
Polygons Triangles (const TopoDS_Shape& theShape, int32_t& theVertices, std::vector<velto::ModelData_Point>* thePoints = nullptr)
{
    // The mesher stores its result in the faces of the shape itself, so this must run before the
    // loop reads Triangulation from each face. The deflections are 0.05 in absolute units and 0.3
    // radians.
    BRepMesh_IncrementalMesh (theShape, 0.05, false, 0.3);
    // The key is the exact coordinate triple with no tolerance. Faces are meshed with their own
    // node lists, so nodes on a shared edge merge only where their doubles compare equal.
    std::map<std::tuple<double, double, double>, int32_t> aNodes;
    Polygons                                               aTriangles;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face&               aFace = TopoDS::Face (anExp.Current());
        TopLoc_Location                  aLocation;
        const Handle (Poly_Triangulation) aPoly = BRep_Tool::Triangulation (aFace, aLocation);
        // A face without a triangulation adds nothing and raises no error here; the tests that
        // list cases assert afterwards that the polygon list is not empty.
        if (aPoly.IsNull()) {
            continue;
        }
        // Poly_Triangulation numbers its nodes from 1, hence the extra element; slot 0 is never
        // read.
        std::vector<int32_t> anIndex (static_cast<size_t> (aPoly->NbNodes()) + 1);
        for (int i = 1; i <= aPoly->NbNodes(); ++i) {
            const gp_Pnt aP = aPoly->Node (i);
            // The candidate index is the map size before insertion, so new nodes get 0, 1, 2 and
            // so on. For coordinates already seen, emplace inserts nothing and returns the old
            // entry with its earlier index.
            const auto   anIt = aNodes.emplace (std::make_tuple (aP.X(), aP.Y(), aP.Z()), static_cast<int32_t> (aNodes.size()));
            // Points are appended just when a new index is handed out. If the vector was empty on
            // entry, element i is therefore the position of welded vertex i.
            if (anIt.second && thePoints != nullptr) {
                thePoints->push_back (velto::ModelData_Point (aP.X(), aP.Y(), aP.Z()));
            }
            anIndex[static_cast<size_t> (i)] = anIt.first->second;
        }
        for (int t = 1; t <= aPoly->NbTriangles(); ++t) {
            int a, b, c;
            aPoly->Triangle (t).Get (a, b, c);
            // A triangulation follows the surface of the face, not its orientation in the solid.
            // Swapping two corners on reversed faces makes neighbouring triangles run along their
            // shared edge in opposite directions, which MakeMesh needs to find twins.
            if (aFace.Orientation() == TopAbs_REVERSED) {
                std::swap (b, c);
            }
            std::vector<int32_t> aTriangle = {anIndex[static_cast<size_t> (a)], anIndex[static_cast<size_t> (b)], anIndex[static_cast<size_t> (c)]};
            // Welding can merge two corners of one triangle, for example where a surface shrinks
            // to a pole. Such a triangle would have an edge from a vertex to itself, so it is
            // dropped.
            if (aTriangle[0] != aTriangle[1] && aTriangle[1] != aTriangle[2] && aTriangle[0] != aTriangle[2]) {
                aTriangles.push_back (aTriangle);
            }
        }
    }
    theVertices = static_cast<int32_t> (aNodes.size());
    return aTriangles;
}

//! Welded triangles of every triangle set of a model.
Polygons ModelTriangles (const velto::ModelData_Model& theModel, std::vector<velto::ModelData_Point>& thePoints)
{
    // The visitor writes through references to the caller's lists but owns the node map. One
    // visitor serves the whole traversal, so equal coordinates are welded across triangle sets and
    // across parts as well.
    class Visitor : public velto::ModelData_Model::VoidElementVisitor
    {
    public:
        Visitor (Polygons& theTriangles, std::vector<velto::ModelData_Point>& thePoints) : myTriangles (theTriangles), myPoints (thePoints) {}
        void operator() (const velto::ModelData_Part& thePart) override
        {
            const velto::ModelData_PolyRepresentation aRep = thePart.PolyRepresentation (velto::ModelData_RM_Any);
            if (aRep.IsNull()) {
                return;
            }
            const velto::ModelData_PolyShapeList& aList = aRep.Get();
            for (size_t i = 0; i < aList.Size(); ++i) {
                const velto::ModelData_PolyVertexSet& aShape = aList.Element (i);
                // The type test has to come before the static_cast below, which checks nothing at
                // run time. Shapes of other types are skipped.
                if (aShape.TypeId() != velto::ModelData_IndexedTriangleSet::GetTypeId()) {
                    continue;
                }
                const velto::ModelData_IndexedTriangleSet& aSet = static_cast<const velto::ModelData_IndexedTriangleSet&> (aShape);
                for (int t = 0; t < aSet.NumberOfFaces(); ++t) {
                    std::vector<int32_t> aTriangle;
                    for (int k = 0; k < 3; ++k) {
                        const velto::ModelData_Point& aP = aSet.Coordinate (t, k);
                        // Numbering works as in Triangles: a new position takes the current map
                        // size and its point is appended, which keeps thePoints and the indices in
                        // step if the vector starts empty.
                        const auto anIt = myNodes.emplace (std::make_tuple (aP.X(), aP.Y(), aP.Z()), static_cast<int32_t> (myNodes.size()));
                        if (anIt.second) {
                            myPoints.push_back (aP);
                        }
                        aTriangle.push_back (anIt.first->second);
                    }
                    // Triangles that lose a corner to welding are left out, but the points they
                    // introduced stay in the list, so a point may belong to no triangle.
                    if (aTriangle[0] != aTriangle[1] && aTriangle[1] != aTriangle[2] && aTriangle[0] != aTriangle[2]) {
                        myTriangles.push_back (aTriangle);
                    }
                }
            }
        }

    private:
        Polygons&                                              myTriangles;
        std::vector<velto::ModelData_Point>&                   myPoints;
        std::map<std::tuple<double, double, double>, int32_t> myNodes;
    };
    Polygons aTriangles;
    Visitor  aVisitor (aTriangles, thePoints);
    theModel.Accept (aVisitor);
    return aTriangles;
}

//! The dual of a triangle mesh as the JT writer makes it: the mesh split
//! into manifold fans and closed by the kit's own helpers, then one dual
//! vertex per face and one dual face per vertex, each ring taken as the
//! vertex-face mesh orders it. The rings are copied rather than rebuilt
//! from directed edges: a cap shares several edges with one triangle, so
//! the dual has parallel edges that no edge map can tell apart.
std::shared_ptr<DualVFMesh> DualOfClosedMesh (const Polygons& theTriangles, const std::vector<velto::ModelData_Point>& thePoints,
                                              bool& theIsClosed)
{
    using namespace velto::internal;
    std::vector<int> anIndices;
    for (const std::vector<int32_t>& aTriangle : theTriangles) {
        anIndices.insert (anIndices.end(), aTriangle.begin(), aTriangle.end());
        // A face ends at -1 in an X3D coordinate index. The triangles {0, 1, 2} and {0, 2, 3}
        // become 0, 1, 2, -1, 0, 2, 3, -1.
        anIndices.push_back (-1);
    }
    X3DGeometry3D_IndexedFaceSetBuilder aBuilder (theTriangles.size());
    aBuilder.SetCoordinates (thePoints.data(), thePoints.size(), anIndices.data(), anIndices.size(), true);
    X3DGeometry3D_VFMesh aMesh (aBuilder.Result(), true, true);
    theIsClosed = true;
    X3DGeometry3D_VFMeshHelper::Close (aMesh, theIsClosed);
    // every vertex a full umbrella: otherwise the dual has open rings
    theIsClosed = theIsClosed && X3DGeometry3D_VFMeshHelper::CheckValidity (aMesh, true);
    std::shared_ptr<DualVFMesh> aDual = std::make_shared<DualVFMesh>();
    for (size_t f = 0; f < aMesh.Faces.size(); ++f) {
        const int32_t i = static_cast<int32_t> (f);
        const int32_t d = static_cast<int32_t> (aMesh.Faces[f].Count);
        // Groups are made up to give the coder varied input. A face with a negative attribute gets
        // group -1 and flag 1, the others get their index modulo 3 and flag 0, so face 4 lands in
        // group 1.
        const int32_t g = aMesh.Faces[f].Attribute < 0 ? -1 : static_cast<int32_t> (f % 3);
        aDual->newVtx (i, d, 0);
        aDual->setVtxGrp (i, g);
        aDual->setVtxFlags (i, g < 0 ? 1 : 0);
        for (int32_t k = 0; k < d; ++k) {
            // Roles are exchanged here: corner k of mesh face i becomes the dual face at slot k of
            // dual vertex i. The order of the corners is kept, because it is the ring the coder
            // walks.
            aDual->setVtxFace (i, k, aMesh.Corner (i, k));
        }
    }
    for (size_t v = 0; v < aMesh.Vertices.size(); ++v) {
        const int32_t j = static_cast<int32_t> (v);
        const int32_t d = static_cast<int32_t> (aMesh.Vertices[v].Faces.size());
        // a seam at every other slot: masks that turn with the opening face
        int32_t aCount = 0;
        // A 64-bit integer has one bit per slot up to degree 64. From 65 on the mask must be a
        // BitVec, and newFace is called with that type instead.
        if (d > 64) {
            BitVec aMask;
            aMask.ReSize (d);
            for (int32_t k = 0; k < d; k += 2) {
                aMask.set (k);
                ++aCount;
            }
            aDual->newFace (j, d, aCount, aMask, 0);
        } else {
            uint64_t aMask = 0;
            for (int32_t k = 0; k < d; k += 2) {
                // Bits 0, 2, 4 and so on are set, one attribute for each. Degree 5 gives mask
                // 10101 in binary, which is 21, and a count of 3.
                aMask |= uint64_t (1) << k;
                ++aCount;
            }
            aDual->newFace (j, d, aCount, aMask, 0);
        }
        for (int32_t m = 0; m < aCount; ++m) {
            // Attribute values are 2 * j + m, so face 3 with three attributes holds 6, 7 and 8,
            // and face 4 starts again at 8. The overlap does not disturb RoundTrip, which checks
            // the source face of an attribute and not its value.
            aDual->setFaceAttr (j, m, 2 * j + m);
        }
        int32_t k = 0;
        for (const X3DGeometry3D_VFMesh::VF& anEntry : aMesh.Vertices[v].Faces) {
            // The slot advances with the iteration over the vertex's face list, so the dual ring
            // has the very order of that list.
            aDual->setFaceVtx (j, k++, anEntry.Face);
        }
    }
    return aDual;
}

//! Encodes, decodes the symbols with a fresh driver, and checks that the
//! decoded mesh is the encoder's and maps back onto the source.
void RoundTrip (const std::shared_ptr<DualVFMesh>& theSource, const std::string& theName)
{
    // The encoding driver stays in scope for the whole check, since its encoder supplies the
    // origin tables. A failed ASSERT leaves only this function, and the calling test goes on with
    // its next case.
    MeshCoderDriver anEncoding;
    anEncoding.setInputData (theSource);
    ASSERT_TRUE (anEncoding.encode()) << theName;
    const MeshEncoder& anEncoder = *anEncoding.encoder();

    MeshCoderDriver aDecoding;
    std::vector<uint16_t> aFlags (anEncoding.FlagSymbols);
    // The decoder sees symbol streams and two totals, never the source mesh itself. The totals are
    // exact here, whereas the damaged streams further down are decoded with far larger ones.
    aDecoding.setInputData (anEncoding.DegreeSymbols, anEncoding.ValenceSymbols, anEncoding.GroupSymbols, aFlags, anEncoding.MaskSymbols,
                            anEncoding.WideMaskWords, anEncoding.SplitFaceSymbols, anEncoding.SplitPosSymbols,
                            static_cast<uint64_t> (theSource->numFaces()), static_cast<uint64_t> (theSource->numAttrs()));
    ASSERT_TRUE (aDecoding.decode()) << theName;
    const DualVFMesh& aMesh = *aDecoding.mesh();
    ASSERT_EQ (theSource->numVts(), aMesh.numVts()) << theName;
    ASSERT_EQ (theSource->numFaces(), aMesh.numFaces()) << theName;

    // These tables are filled by the encoder but are indexed below with vertex and face numbers of
    // the decoded mesh. That works only if both sides number elements in the same traversal order,
    // which the comparisons below put to the test.
    const std::vector<MeshEncoder::Int32Pair>& aVertexOrigin = anEncoder.DestinationVertexOrigin();
    const std::vector<MeshEncoder::Int32Pair>& aFaceOrigin   = anEncoder.DestinationFaceOrigin();
    std::vector<int32_t>                       aSeen (static_cast<size_t> (theSource->numVts()), 0);
    for (int32_t v = 0; v < aMesh.numVts(); ++v) {
        // Traversal order differs from source order, so v is the decoded number and w the source
        // vertex it came from. A negative w must stop the check before it is used as an index.
        const int32_t w = aVertexOrigin[static_cast<size_t> (v)].First;
        ASSERT_GE (w, 0);
        ++aSeen[static_cast<size_t> (w)];
        EXPECT_EQ (theSource->valence (w), aMesh.valence (v));
        EXPECT_EQ (theSource->vtxGrp (w), aMesh.vtxGrp (v));
        EXPECT_EQ (theSource->vtxFlags (w), aMesh.vtxFlags (v));
    }
    // The vertex counts are equal, so a count of exactly one per source vertex shows that the
    // mapping is one to one, with none lost and none visited twice.
    EXPECT_TRUE (std::all_of (aSeen.begin(), aSeen.end(), [] (int32_t n) { return n == 1; })) << theName;
    for (int32_t f = 0; f < aMesh.numFaces(); ++f) {
        const int32_t g = aFaceOrigin[static_cast<size_t> (f)].First;
        // The ring of a decoded face may open at another slot than in the source. Decoded slot k
        // matches source slot (k + r) % d: with d = 5 and r = 2, slots 0 to 4 match 2, 3, 4, 0, 1.
        const int32_t r = aFaceOrigin[static_cast<size_t> (f)].Second;
        const int32_t d = theSource->degree (g);
        ASSERT_EQ (d, aMesh.degree (f)) << theName;
        EXPECT_EQ (0, aMesh.emptyFaceDegree (f));
        EXPECT_EQ (theSource->numAttrs (g), aMesh.numAttrs (f));
        for (int32_t k = 0; k < d; ++k) {
            // the same vertex at the turned slot
            EXPECT_EQ (theSource->faceVtx (g, (k + r) % d), aVertexOrigin[static_cast<size_t> (aMesh.faceVtx (f, k))].First) << theName;
        }
        if (d <= 64) {
            const uint64_t aMask = theSource->attrMask (g);
            // Equal bit counts show that no attribute appeared or vanished; the loop then checks
            // their places.
            EXPECT_EQ (__builtin_popcountll (aMask), __builtin_popcountll (aMesh.attrMask (f)));
            for (int32_t k = 0; k < d; ++k) {
                // The mask turns with the ring. For d = 5, r = 2 and source mask 00101, decoded
                // bit 0 reads source bit 2 and decoded bit 3 reads source bit 0, which gives
                // 01001.
                EXPECT_EQ ((aMask >> ((k + r) % d)) & 1u, (aMesh.attrMask (f) >> k) & 1u);
            }
        } else {
            // The decoded face must have a wide mask before the loop dereferences the pointer.
            ASSERT_NE (nullptr, aMesh.attrMaskWide (f));
            for (int32_t k = 0; k < d; ++k) {
                EXPECT_EQ (theSource->attrMaskWide (g)->test ((k + r) % d), aMesh.attrMaskWide (f)->test (k));
            }
        }
        // attributes are numbered in traversal order
        for (int32_t j = 0; j < aMesh.numAttrs (f); ++j) {
            // The decoded attribute is an index into the encoder's origin table, so both bounds
            // are asserted before the lookup. The entry has to name the source face of the ring
            // being compared.
            const int32_t anAttr = aMesh.faceAttr (f, j);
            ASSERT_GE (anAttr, 0);
            ASSERT_LT (static_cast<size_t> (anAttr), anEncoder.AttributeOrigin().size());
            EXPECT_EQ (g, anEncoder.AttributeOrigin()[static_cast<size_t> (anAttr)].Second);
        }
    }
}

} // namespace

TEST (JTCodec_MeshCoder, SingleTriangleSymbols)
{
    // One face of degree 3 and three vertices of valence 1, small enough to predict the symbols by
    // hand.
    const std::shared_ptr<DualVFMesh> aMesh = MakeMesh ({{0, 1, 2}}, 3);
    MeshCoderDriver                   aDriver;
    aDriver.setInputData (aMesh);
    ASSERT_TRUE (aDriver.encode());
    EXPECT_EQ ((std::vector<int32_t> {1, 1, 1}), aDriver.ValenceSymbols);
    // MakeMesh draws groups and flags from a random generator, so just their number is checked,
    // one per vertex.
    EXPECT_EQ (3u, aDriver.GroupSymbols.size());
    EXPECT_EQ (3u, aDriver.FlagSymbols.size());
    for (int c = 0; c < 7; ++c) {
        EXPECT_TRUE (aDriver.DegreeSymbols[c].empty()) << c;
    }
    // The single face sends its degree once, in the last of the eight streams, while streams 0 to
    // 6 stay empty.
    EXPECT_EQ ((std::vector<int32_t> {3}), aDriver.DegreeSymbols[7]);
    EXPECT_EQ (1u, aDriver.MaskSymbols[1].size());
    EXPECT_TRUE (aDriver.SplitFaceSymbols.empty() && aDriver.SplitPosSymbols.empty());
    RoundTrip (aMesh, "triangle");
}

TEST (JTCodec_MeshCoder, RoundTrips)
{
    // closed solids meshed by OCCT, a strip, two components, a face of
    // degree 65 with its mask in the wide stream, and a fan whose active
    // stack grows past the 16-entry window; open ones closed first
    struct Case
    {
        std::string Name;
        Polygons    Faces;
        int32_t     Vertices;
    };
    std::vector<Case> aCases;
    int32_t           aCount = 0;
    // Each call of Triangles overwrites aCount, so the case has to be stored before the next solid
    // is meshed.
    Polygons          aFaces = Triangles (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), aCount);
    aCases.push_back ({"box", aFaces, aCount});
    aFaces = Triangles (BRepPrimAPI_MakeSphere (1.).Shape(), aCount);
    aCases.push_back ({"sphere", aFaces, aCount});
    aFaces = Triangles (BRepPrimAPI_MakeTorus (2., 0.5).Shape(), aCount);
    aCases.push_back ({"torus", aFaces, aCount});
    // The open edges form one loop, 0-1-3-5-4-2, so Close adds a single hexagon.
    aCases.push_back ({"strip", {{0, 1, 2}, {2, 1, 3}, {2, 3, 4}, {4, 3, 5}}, 6});
    // The first two triangles leave the loop 0-1-2-3 and the third 4-5-6. Close adds a cap to
    // each, and no edge joins the two parts, so the coder has to start a second time.
    aCases.push_back ({"two components", {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}}, 7});
    std::vector<int32_t> aWide;
    for (int32_t k = 0; k < 65; ++k) {
        aWide.push_back (k);
    }
    Polygons aPillow = {aWide};
    for (int32_t k = 0; k < 65; ++k) {
        // Triangle k contains the edge from k + 1 to k, the reverse of the edge in the wide face,
        // and neighbours share an edge to vertex 65. The pillow is thus closed already and Close
        // adds nothing.
        aPillow.push_back ({65, (k + 1) % 65, k});
    }
    aCases.push_back ({"degree 65", aPillow, 66});
    Polygons aFan;
    for (int32_t k = 0; k < 40; ++k) {
        // Vertex 0 is the hub and 1 to 40 the rim; the modulo makes the last triangle {0, 40, 1}.
        // The rim stays open, so Close adds one face of degree 40.
        aFan.push_back ({0, 1 + k, 1 + (k + 1) % 40});
    }
    aCases.push_back ({"fan", aFan, 41});
    for (const Case& aCase : aCases) {
        ASSERT_FALSE (aCase.Faces.empty()) << aCase.Name;
        // Capping comes first because MakeMesh derives the rings from the polygons it is given.
        // The vertex count stays valid, since caps reuse existing vertices.
        RoundTrip (MakeMesh (Close (aCase.Faces), aCase.Vertices), aCase.Name);
    }
}

TEST (JTCodec_MeshCoder, RealMeshes)
{
    // triangles of the shared files read by the kit's readers (the bottle
    // meshed by OCCT), split into fans, closed and made dual the way the JT
    // writer does it
    struct Case
    {
        std::string Name;
        Polygons    Triangles;
        std::vector<velto::ModelData_Point> Points;
    };
    std::vector<Case> aCases;
    // A unit square with an open border, the smallest input that makes the closing helpers do some
    // work.
    aCases.push_back ({"two triangles", {{0, 1, 2}, {0, 2, 3}},
                       {velto::ModelData_Point (0., 0., 0.), velto::ModelData_Point (1., 0., 0.), velto::ModelData_Point (1., 1., 0.),
                        velto::ModelData_Point (0., 1., 0.)}});
    {
        TopoDS_Shape aBottle;
        BRep_Builder aBuilder;
        ASSERT_TRUE (BRepTools::Read (aBottle, VeltoTest::DataPath ("brep/bottle.brep").c_str(), aBuilder));
        int32_t aCount = 0;
        Case    aCase {"bottle.brep", {}, {}};
        // The points are collected as well, because DualOfClosedMesh builds a face set from
        // coordinates, whereas MakeMesh needs indices alone.
        aCase.Triangles = Triangles (aBottle, aCount, &aCase.Points);
        aCases.push_back (aCase);
    }
    for (const char* aFile : {"stl/motor.stl", "stl/Spider_binary.stl", "obj/WusonOBJ.obj"}) {
        velto::ModelData_Model aModel;
        const std::string      aPath = VeltoTest::DataPath (aFile);
        bool                   isRead = false;
        // The folder at the start of the path selects the reader. Transfer runs only if ReadFile
        // succeeded, and isRead is true only if both did.
        if (std::string (aFile).find ("stl/") == 0) {
            velto::STL_Reader aReader;
            isRead = aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())) && aReader.Transfer (aModel);
        } else {
            velto::OBJ_Reader aReader;
            isRead = aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())) && aReader.Transfer (aModel);
        }
        ASSERT_TRUE (isRead) << aFile;
        Case aCase {aFile, {}, {}};
        aCase.Triangles = ModelTriangles (aModel, aCase.Points);
        aCases.push_back (aCase);
    }
    for (const Case& aCase : aCases) {
        ASSERT_FALSE (aCase.Triangles.empty()) << aCase.Name;
        bool                              isClosed  = false;
        const std::shared_ptr<DualVFMesh> aDualMesh = DualOfClosedMesh (aCase.Triangles, aCase.Points, isClosed);
        // An open ring would break the coder's cyclic view of rings, so such a case ends the test
        // before anything is encoded.
        ASSERT_TRUE (isClosed) << aCase.Name;
        for (int32_t v = 0; v < aDualMesh->numVts(); ++v) {
            for (int32_t s = 0; s < aDualMesh->valence (v); ++s) {
                // Both directions of the incidence are compared: a face listed in a vertex's ring
                // must list that vertex too. A badly built dual is then reported here by case and
                // vertex, not as a puzzling failure of the coder.
                const int32_t f = aDualMesh->vtxFace (v, s);
                ASSERT_TRUE (f >= 0 && aDualMesh->findVtxSlot (f, v) >= 0) << aCase.Name << ", dual vertex " << v;
            }
        }
        RoundTrip (aDualMesh, aCase.Name);
    }
}

TEST (JTCodec_MeshCoder, RingsThatDescribeNoSurface)
{
    // a closed box with one vertex's ring turned the wrong way round: the
    // traversal reaches faces it has already closed, and encoding must end
    // false; at vertex 5 it used to write them again, past the mesh's size
    int32_t        aCount = 0;
    const Polygons aFaces = Triangles (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), aCount);
    for (int32_t aVertex : {2, 3, 5}) {
        // The mesh is built anew for each vertex, so exactly one ring is wrong at a time. The box
        // is closed, so Close is not needed.
        const std::shared_ptr<DualVFMesh> aMesh    = MakeMesh (aFaces, aCount);
        const int32_t                     aValence = aMesh->valence (aVertex);
        std::vector<int32_t>              aRing;
        for (int32_t s = 0; s < aValence; ++s) {
            // The ring is copied in full first, since reversing it in place while reading would
            // overwrite slots still to be read.
            aRing.push_back (aMesh->vtxFace (aVertex, s));
        }
        for (int32_t s = 0; s < aValence; ++s) {
            // With valence 4, slots 0 to 3 receive the old entries 3, 2, 1, 0. The vertex lists of
            // the faces keep their order, so the two halves of the incidence now contradict each
            // other.
            aMesh->setVtxFace (aVertex, s, aRing[static_cast<size_t> (aValence - 1 - s)]);
        }
        MeshCoderDriver aDriver;
        aDriver.setInputData (aMesh);
        EXPECT_FALSE (aDriver.encode()) << aVertex;
    }
}

TEST (JTCodec_MeshCoder, StreamsThatDescribeNoMesh)
{
    // the symbols of a torus, then damaged: each decode ends false,
    // without reading outside the streams
    int32_t         aCount = 0;
    const Polygons  aFaces = Triangles (BRepPrimAPI_MakeTorus (2., 0.5).Shape(), aCount);
    MeshCoderDriver aGood;
    aGood.setInputData (MakeMesh (aFaces, aCount));
    ASSERT_TRUE (aGood.encode());
    // The split faults overwrite the first split symbol, so the undamaged mesh must produce some.
    // A torus does, as its handle makes the traversal meet its own front.
    ASSERT_FALSE (aGood.SplitFaceSymbols.empty());

    // A failure message prints the fault as its number in this list, from 0 for SplitTooDeep to 5
    // for NoWideWords.
    enum Fault { SplitTooDeep, SplitPosPast, DegreesCut, HugeValence, HugeDegree, NoWideWords };
    for (Fault aFault : {SplitTooDeep, SplitPosPast, DegreesCut, HugeValence, HugeDegree, NoWideWords}) {
        MeshCoderDriver aDriver;
        // Each fault works on fresh copies of the good streams, so damage does not carry over from
        // one case to the next.
        std::vector<int32_t> aDegrees[8], aValences = aGood.ValenceSymbols, aSplits = aGood.SplitFaceSymbols, aPositions = aGood.SplitPosSymbols;
        std::vector<uint64_t> aMasks[8];
        std::vector<uint32_t> aWords;
        for (int c = 0; c < 8; ++c) {
            aDegrees[c] = aGood.DegreeSymbols[c];
            aMasks[c]   = aGood.MaskSymbols[c];
        }
        switch (aFault) {
            case SplitTooDeep: aSplits[0] = 100000; break;
            // The faces of this mesh are triangles with slots 0 to 2, so 3 is the first position
            // past the end.
            case SplitPosPast: aPositions[0] = 3; break;
            case DegreesCut:
                for (std::vector<int32_t>& aStream : aDegrees) {
                    // Every degree stream loses its second half, rounded up: five symbols become
                    // two. The valences stay complete and ask for more faces than there are
                    // degrees.
                    aStream.resize (aStream.size() / 2);
                }
                break;
            case HugeValence: aValences[1] = 0xFFFF; break;
            // The symbol is inserted in front, so it is the first one read from stream 7, the
            // stream that held the triangle's degree in SingleTriangleSymbols.
            case HugeDegree: aDegrees[7].insert (aDegrees[7].begin(), 70000); break;
            case NoWideWords:
                // a degree of 100 asks for four words where one is left
                aValences  = {1};
                // Three 32-bit words cover 96 bits, so 100 bits need a fourth. The single valence
                // of 1 leads the decoder straight to this face.
                aDegrees[7] = {100};
                aWords     = {1u};
                break;
        }
        // Both totals are 1073741824, far more than a torus of this size needs, so decoding has to
        // be refused because of the symbols and not because a total was exceeded.
        aDriver.setInputData (aDegrees, aValences, aGood.GroupSymbols, aGood.FlagSymbols, aMasks, aWords, aSplits, aPositions, 1u << 30, 1u << 30);
        EXPECT_FALSE (aDriver.decode()) << aFault;
    }
}
