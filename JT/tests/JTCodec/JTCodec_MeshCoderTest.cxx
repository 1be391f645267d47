// The topological mesh coder: symbols of small meshes, encode-then-decode on
// meshed solids, and streams that describe no mesh.

#include <JT/tests/JTCodec/JTCodec_MeshFixture.hxx>
#include <JTCodec_DualVFMesh.hxx>
#include <JTCodec_MeshCoderDriver.hxx>
#include <JTCodec_MeshEncoder.hxx>

#include <BRepMesh_IncrementalMesh.hxx>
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
Polygons Triangles (const TopoDS_Shape& theShape, int32_t& theVertices)
{
    BRepMesh_IncrementalMesh (theShape, 0.05, false, 0.3);
    std::map<std::tuple<double, double, double>, int32_t> aNodes;
    Polygons                                               aTriangles;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face&               aFace = TopoDS::Face (anExp.Current());
        TopLoc_Location                  aLocation;
        const Handle (Poly_Triangulation) aPoly = BRep_Tool::Triangulation (aFace, aLocation);
        if (aPoly.IsNull()) {
            continue;
        }
        std::vector<int32_t> anIndex (static_cast<size_t> (aPoly->NbNodes()) + 1);
        for (int i = 1; i <= aPoly->NbNodes(); ++i) {
            const gp_Pnt aP = aPoly->Node (i);
            anIndex[static_cast<size_t> (i)] =
              aNodes.emplace (std::make_tuple (aP.X(), aP.Y(), aP.Z()), static_cast<int32_t> (aNodes.size())).first->second;
        }
        for (int t = 1; t <= aPoly->NbTriangles(); ++t) {
            int a, b, c;
            aPoly->Triangle (t).Get (a, b, c);
            if (aFace.Orientation() == TopAbs_REVERSED) {
                std::swap (b, c);
            }
            std::vector<int32_t> aTriangle = {anIndex[static_cast<size_t> (a)], anIndex[static_cast<size_t> (b)], anIndex[static_cast<size_t> (c)]};
            if (aTriangle[0] != aTriangle[1] && aTriangle[1] != aTriangle[2] && aTriangle[0] != aTriangle[2]) {
                aTriangles.push_back (aTriangle);
            }
        }
    }
    theVertices = static_cast<int32_t> (aNodes.size());
    return aTriangles;
}

//! Encodes, decodes the symbols with a fresh driver, and checks that the
//! decoded mesh is the encoder's and maps back onto the source.
void RoundTrip (const std::shared_ptr<DualVFMesh>& theSource, const std::string& theName)
{
    MeshCoderDriver anEncoding;
    anEncoding.setInputData (theSource);
    ASSERT_TRUE (anEncoding.encode()) << theName;
    const MeshEncoder& anEncoder = *anEncoding.encoder();

    MeshCoderDriver aDecoding;
    std::vector<uint16_t> aFlags (anEncoding.FlagSymbols);
    aDecoding.setInputData (anEncoding.DegreeSymbols, anEncoding.ValenceSymbols, anEncoding.GroupSymbols, aFlags, anEncoding.MaskSymbols,
                            anEncoding.WideMaskWords, anEncoding.SplitFaceSymbols, anEncoding.SplitPosSymbols,
                            static_cast<uint64_t> (theSource->numFaces()), static_cast<uint64_t> (theSource->numAttrs()));
    ASSERT_TRUE (aDecoding.decode()) << theName;
    const DualVFMesh& aMesh = *aDecoding.mesh();
    ASSERT_EQ (theSource->numVts(), aMesh.numVts()) << theName;
    ASSERT_EQ (theSource->numFaces(), aMesh.numFaces()) << theName;

    const std::vector<MeshEncoder::Int32Pair>& aVertexOrigin = anEncoder.DestinationVertexOrigin();
    const std::vector<MeshEncoder::Int32Pair>& aFaceOrigin   = anEncoder.DestinationFaceOrigin();
    std::vector<int32_t>                       aSeen (static_cast<size_t> (theSource->numVts()), 0);
    for (int32_t v = 0; v < aMesh.numVts(); ++v) {
        const int32_t w = aVertexOrigin[static_cast<size_t> (v)].First;
        ASSERT_GE (w, 0);
        ++aSeen[static_cast<size_t> (w)];
        EXPECT_EQ (theSource->valence (w), aMesh.valence (v));
        EXPECT_EQ (theSource->vtxGrp (w), aMesh.vtxGrp (v));
        EXPECT_EQ (theSource->vtxFlags (w), aMesh.vtxFlags (v));
    }
    EXPECT_TRUE (std::all_of (aSeen.begin(), aSeen.end(), [] (int32_t n) { return n == 1; })) << theName;
    for (int32_t f = 0; f < aMesh.numFaces(); ++f) {
        const int32_t g = aFaceOrigin[static_cast<size_t> (f)].First;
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
            EXPECT_EQ (__builtin_popcountll (aMask), __builtin_popcountll (aMesh.attrMask (f)));
            for (int32_t k = 0; k < d; ++k) {
                EXPECT_EQ ((aMask >> ((k + r) % d)) & 1u, (aMesh.attrMask (f) >> k) & 1u);
            }
        } else {
            ASSERT_NE (nullptr, aMesh.attrMaskWide (f));
            for (int32_t k = 0; k < d; ++k) {
                EXPECT_EQ (theSource->attrMaskWide (g)->test ((k + r) % d), aMesh.attrMaskWide (f)->test (k));
            }
        }
        // attributes are numbered in traversal order
        for (int32_t j = 0; j < aMesh.numAttrs (f); ++j) {
            const auto anIt = anEncoder.AttributeMap().find (aMesh.faceAttr (f, j));
            ASSERT_NE (anEncoder.AttributeMap().end(), anIt);
            EXPECT_EQ (g, anIt->second.Second);
        }
    }
}

} // namespace

TEST (JTCodec_MeshCoder, SingleTriangleSymbols)
{
    const std::shared_ptr<DualVFMesh> aMesh = MakeMesh ({{0, 1, 2}}, 3);
    MeshCoderDriver                   aDriver;
    aDriver.setInputData (aMesh);
    ASSERT_TRUE (aDriver.encode());
    EXPECT_EQ ((std::vector<int32_t> {1, 1, 1}), aDriver.ValenceSymbols);
    EXPECT_EQ (3u, aDriver.GroupSymbols.size());
    EXPECT_EQ (3u, aDriver.FlagSymbols.size());
    for (int c = 0; c < 7; ++c) {
        EXPECT_TRUE (aDriver.DegreeSymbols[c].empty()) << c;
    }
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
    Polygons          aFaces = Triangles (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), aCount);
    aCases.push_back ({"box", aFaces, aCount});
    aFaces = Triangles (BRepPrimAPI_MakeSphere (1.).Shape(), aCount);
    aCases.push_back ({"sphere", aFaces, aCount});
    aFaces = Triangles (BRepPrimAPI_MakeTorus (2., 0.5).Shape(), aCount);
    aCases.push_back ({"torus", aFaces, aCount});
    aCases.push_back ({"strip", {{0, 1, 2}, {2, 1, 3}, {2, 3, 4}, {4, 3, 5}}, 6});
    aCases.push_back ({"two components", {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}}, 7});
    std::vector<int32_t> aWide;
    for (int32_t k = 0; k < 65; ++k) {
        aWide.push_back (k);
    }
    Polygons aPillow = {aWide};
    for (int32_t k = 0; k < 65; ++k) {
        aPillow.push_back ({65, (k + 1) % 65, k});
    }
    aCases.push_back ({"degree 65", aPillow, 66});
    Polygons aFan;
    for (int32_t k = 0; k < 40; ++k) {
        aFan.push_back ({0, 1 + k, 1 + (k + 1) % 40});
    }
    aCases.push_back ({"fan", aFan, 41});
    for (const Case& aCase : aCases) {
        ASSERT_FALSE (aCase.Faces.empty()) << aCase.Name;
        RoundTrip (MakeMesh (Close (aCase.Faces), aCase.Vertices), aCase.Name);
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
    ASSERT_FALSE (aGood.SplitFaceSymbols.empty());

    enum Fault { SplitTooDeep, SplitPosPast, DegreesCut, HugeValence, HugeDegree, NoWideWords };
    for (Fault aFault : {SplitTooDeep, SplitPosPast, DegreesCut, HugeValence, HugeDegree, NoWideWords}) {
        MeshCoderDriver aDriver;
        std::vector<int32_t> aDegrees[8], aValences = aGood.ValenceSymbols, aSplits = aGood.SplitFaceSymbols, aPositions = aGood.SplitPosSymbols;
        std::vector<uint64_t> aMasks[8];
        std::vector<uint32_t> aWords;
        for (int c = 0; c < 8; ++c) {
            aDegrees[c] = aGood.DegreeSymbols[c];
            aMasks[c]   = aGood.MaskSymbols[c];
        }
        switch (aFault) {
            case SplitTooDeep: aSplits[0] = 100000; break;
            case SplitPosPast: aPositions[0] = 3; break;
            case DegreesCut:
                for (std::vector<int32_t>& aStream : aDegrees) {
                    aStream.resize (aStream.size() / 2);
                }
                break;
            case HugeValence: aValences[1] = 0xFFFF; break;
            case HugeDegree: aDegrees[7].insert (aDegrees[7].begin(), 70000); break;
            case NoWideWords:
                // a degree of 100 asks for four words where one is left
                aValences  = {1};
                aDegrees[7] = {100};
                aWords     = {1u};
                break;
        }
        aDriver.setInputData (aDegrees, aValences, aGood.GroupSymbols, aGood.FlagSymbols, aMasks, aWords, aSplits, aPositions, 1u << 30, 1u << 30);
        EXPECT_FALSE (aDriver.decode()) << aFault;
    }
}
