#include <AlgoMesh_PCurveCache.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using velto::internal::AlgoMesh_PCurveCache;

namespace {

//! A square on a plane: the kernel keeps no curves of its edges on the
//! plane and projects them anew at each request.
TopoDS_Face AlgoMeshPCurveCache_Square()
{
    BRepBuilderAPI_MakePolygon aPolygon (gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.), gp_Pnt (10., 10., 0.), gp_Pnt (0., 10., 0.), true);
    return BRepBuilderAPI_MakeFace (gp_Pln(), aPolygon.Wire(), true).Face();
}

std::vector<TopoDS_Edge> AlgoMeshPCurveCache_Edges (const TopoDS_Face& theFace)
{
    std::vector<TopoDS_Edge> anEdges;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        anEdges.push_back (TopoDS::Edge (anExp.Current()));
    }
    return anEdges;
}

//! Held, so that no other curve can take its address.
typedef opencascade::handle<Geom2d_Curve> AlgoMeshPCurveCache_Curve;

AlgoMeshPCurveCache_Curve AlgoMeshPCurveCache_Ask (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
    double aFirst = 0., aLast = 0.;
    return AlgoMesh_PCurveCache::PCurve (theEdge, theFace, aFirst, aLast);
}

} // namespace

// The curves a closed cache took serve the caches sharing it, on every
// thread at once, and are kept apart from what those take themselves; a
// closed cache no longer serves its thread, and the caches made after it
// give the thread back to the one before.
TEST (AlgoMesh_PCurveCacheTest, ClosedCacheIsSharedAndNoLongerServes)
{
    const TopoDS_Face              aFace   = AlgoMeshPCurveCache_Square();
    const std::vector<TopoDS_Edge> anEdges = AlgoMeshPCurveCache_Edges (aFace);
    ASSERT_EQ (anEdges.size(), 4u);
    // Without a cache each request gets a curve of its own.
    ASSERT_NE (AlgoMeshPCurveCache_Ask (anEdges[0], aFace), AlgoMeshPCurveCache_Ask (anEdges[0], aFace));

    AlgoMesh_PCurveCache            aShared;
    const AlgoMeshPCurveCache_Curve aTaken = AlgoMeshPCurveCache_Ask (anEdges[0], aFace);
    EXPECT_EQ (AlgoMeshPCurveCache_Ask (anEdges[0], aFace), aTaken);
    aShared.Close();
    EXPECT_NE (AlgoMeshPCurveCache_Ask (anEdges[0], aFace), aTaken) << "a closed cache still serves its thread";

    std::vector<AlgoMeshPCurveCache_Curve> aSeen (8), anOwn (8), anOwnAgain (8);
    std::vector<std::thread>               aThreads;
    for (size_t i = 0; i < aSeen.size(); ++i) {
        aThreads.emplace_back ([&, i] {
            const AlgoMesh_PCurveCache aCache (&aShared);
            aSeen[i]      = AlgoMeshPCurveCache_Ask (anEdges[0], aFace);
            anOwn[i]      = AlgoMeshPCurveCache_Ask (anEdges[1 + i % 3], aFace);
            anOwnAgain[i] = AlgoMeshPCurveCache_Ask (anEdges[1 + i % 3], aFace);
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    for (size_t i = 0; i < aSeen.size(); ++i) {
        EXPECT_EQ (aSeen[i], aTaken) << "thread " << i;
        EXPECT_EQ (anOwnAgain[i], anOwn[i]) << "thread " << i;
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE (anOwn[i], anOwn[j]) << "threads " << j << " and " << i << " shared a curve the shared cache never took";
        }
    }

    {
        const AlgoMesh_PCurveCache aCache (&aShared);
        EXPECT_EQ (AlgoMeshPCurveCache_Ask (anEdges[0], aFace), aTaken);
        const AlgoMeshPCurveCache_Curve aNew = AlgoMeshPCurveCache_Ask (anEdges[1], aFace);
        for (size_t i = 0; i < anOwn.size(); ++i) {
            EXPECT_NE (aNew, anOwn[i]) << "thread " << i << " filled the shared cache";
        }
    }
    // The thread has no cache again: neither the closed one nor the last.
    EXPECT_NE (AlgoMeshPCurveCache_Ask (anEdges[1], aFace), AlgoMeshPCurveCache_Ask (anEdges[1], aFace));
}
