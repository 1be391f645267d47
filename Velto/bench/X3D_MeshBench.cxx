// Welding and vertex-face adjacency on large meshes.
//
// 1. Merging with welding of a 1,000,000-triangle soup (three points per
//    triangle, as STL files store it) by X3DExp_IndexedFaceSetMerger and by
//    the kernel's Poly_MergeNodesTool in one run: time (best of three) and
//    the peak memory each step adds (measured in a child process of its own).
// 2. Vertex-face mesh construction (ordering and splitting on) on the welded
//    mesh at four sizes, and on fans around one vertex of growing valence,
//    to show that the cost grows linearly.
//
// Usage: bench_X3D_MeshBench [triangles]   (default 1000000)

#include <X3DExp_IndexedFaceSetMerger.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGeometry3D_VFMesh.hxx>

#include <Poly_MergeNodesTool.hxx>
#include <Poly_Triangulation.hxx>

#include <Velto/bench/VeltoBench.hxx>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

typedef opencascade::handle<velto::internal::X3DGeometry3D_IndexedFaceSet> BenchFaceSet;

//! A torus grid of about theTriangles triangles; as a soup (three new points
//! per triangle) or indexed.
BenchFaceSet BenchTorus (int theTriangles, bool theSoup)
{
    const int aM = static_cast<int> (std::sqrt (theTriangles / 4.));
    const int aN = theTriangles / (2 * aM);
    std::vector<velto::ModelData_Point> aGrid;
    aGrid.reserve (static_cast<size_t> (aN) * aM);
    for (int i = 0; i < aN; ++i) {
        const double u = 2. * M_PI * i / aN;
        for (int j = 0; j < aM; ++j) {
            const double v = 2. * M_PI * j / aM;
            aGrid.emplace_back ((30. + 10. * std::cos (v)) * std::cos (u), (30. + 10. * std::cos (v)) * std::sin (u), 10. * std::sin (v));
        }
    }
    std::vector<int> anIndices;
    anIndices.reserve (6 * static_cast<size_t> (aN) * aM);
    for (int i = 0; i < aN; ++i) {
        for (int j = 0; j < aM; ++j) {
            const int a = i * aM + j, b = ((i + 1) % aN) * aM + j;
            const int c = ((i + 1) % aN) * aM + (j + 1) % aM, d = i * aM + (j + 1) % aM;
            anIndices.insert (anIndices.end(), { a, b, c, a, c, d });
        }
    }
    BenchFaceSet aSet = new velto::internal::X3DGeometry3D_IndexedFaceSet();
    if (!theSoup) {
        aSet->AddCoordinates (aGrid.data(), aGrid.size(), anIndices.data(), anIndices.size());
        return aSet;
    }
    std::vector<velto::ModelData_Point> aPoints;
    aPoints.reserve (anIndices.size());
    for (const int anIndex : anIndices) {
        aPoints.push_back (aGrid[anIndex]);
    }
    aSet->AddCoordinates (aPoints.data(), aPoints.size(), true);
    return aSet;
}

double BenchSeconds (const std::function<void()>& theStep)
{
    const VeltoBench::Stopwatch aWatch;
    theStep();
    return aWatch.Seconds();
}

} // namespace

int main (int theArgc, char** theArgv)
{
    const int aTriangles = theArgc > 1 ? std::atoi (theArgv[1]) : 1000000;

    const BenchFaceSet aSoup = BenchTorus (aTriangles, true);
    std::printf ("soup: %d triangles, %d points\n", aSoup->NumberOfFaces(), aSoup->NumberOfVertices());

    const std::function<long()> anOwnStep = [&aSoup]() {
        velto::internal::X3DExp_IndexedFaceSetMerger::FaceSetList aList;
        aList.push_back (aSoup);
        return static_cast<long> (velto::internal::X3DExp_IndexedFaceSetMerger::Merge (aList, false)->NumberOfVertices());
    };
    const auto aKernelStep = [&aSoup] (double theTolerance) {
        Poly_MergeNodesTool aTool (M_PI / 2., theTolerance, aSoup->NumberOfFaces());
        aTool.SetMergeOpposite (true);
        gp_XYZ aNodes[3];
        for (int f = 0; f < aSoup->NumberOfFaces(); ++f) {
            for (int c = 0; c < 3; ++c) {
                const velto::ModelData_Point& aP = aSoup->Coordinate (f, c);
                aNodes[c].SetCoord (aP.X(), aP.Y(), aP.Z());
            }
            aTool.AddElement (aNodes, 3);
        }
        return static_cast<long> (aTool.Result()->NbNodes());
    };
    struct Step { const char* myName; std::function<long()> myRun; };
    const Step THE_STEPS[] = {
        { "X3DExp_IndexedFaceSetMerger (tolerance 1e-10)", anOwnStep },
        { "Poly_MergeNodesTool (tolerance 1e-10)", [&aKernelStep]() { return aKernelStep (1e-10); } },
        { "Poly_MergeNodesTool (exact)", [&aKernelStep]() { return aKernelStep (0.0); } },
    };
    // Peak memory of each step in a child process of its own (first, while
    // the process holds no freed memory that a child could reuse); then time
    // as the best of three runs in this process with freed memory kept, so
    // that the runs measure the algorithms and not the cost of fresh pages
    // (high on virtual machines: see the first-run figures).
    std::vector<VeltoBench::StepFigures> aChildren;
    for (const Step& aStep : THE_STEPS) {
        malloc_trim (0);
        aChildren.push_back (VeltoBench::RunStepInChild (aStep.myRun));
    }
    mallopt (M_MMAP_THRESHOLD, 1 << 30);
    mallopt (M_TRIM_THRESHOLD, 1 << 30);
    double aReference = 0.;
    long aReferenceMemory = 1;
    for (size_t k = 0; k < sizeof (THE_STEPS) / sizeof (THE_STEPS[0]); ++k) {
        const Step& aStep = THE_STEPS[k];
        const VeltoBench::StepFigures& aChild = aChildren[k];
        double aBest = 1e9;
        for (int aRun = 0; aRun < 3; ++aRun) {
            aBest = std::min (aBest, BenchSeconds ([&aStep]() { aStep.myRun(); }));
        }
        if (aReference == 0.) {
            aReference = aBest;
            aReferenceMemory = std::max (1L, aChild.ExtraPeakKiB);
        }
        std::printf ("merge: %-46s %7.3f s (first run in a new process %.3f s), peak +%6.1f MiB, %ld vertices; own/this: time %.2f, memory %.2f\n",
                     aStep.myName, aBest, aChild.Seconds, aChild.ExtraPeakKiB / 1024., aChild.Count,
                     aReference / aBest, double (aReferenceMemory) / double (std::max (1L, aChild.ExtraPeakKiB)));
    }

    // vertex-face mesh construction, ordering and splitting on
    for (int aSize = aTriangles / 8; aSize <= aTriangles; aSize *= 2) {
        const BenchFaceSet aMesh = BenchTorus (aSize, false);
        double aBest = 1e9;
        for (int aRun = 0; aRun < 3; ++aRun) {
            aBest = std::min (aBest, BenchSeconds ([&aMesh]() { velto::internal::X3DGeometry3D_VFMesh aVF (aMesh, true, true); }));
        }
        std::printf ("vertex-face mesh: %8d triangles %.3f s  (%.1f ns per triangle)\n",
                     aMesh->NumberOfFaces(), aBest, 1e9 * aBest / aMesh->NumberOfFaces());
    }
    // one vertex of growing valence: a disc meshed as one fan
    for (int aValence = 12500; aValence <= 200000; aValence *= 2) {
        std::vector<velto::ModelData_Point> aPoints (static_cast<size_t> (aValence) + 1);
        for (int i = 0; i < aValence; ++i) {
            aPoints[i + 1].SetCoord (std::cos (2. * M_PI * i / aValence), std::sin (2. * M_PI * i / aValence), 0.);
        }
        std::vector<int> anIndices;
        for (int i = 0; i < aValence; ++i) {
            anIndices.insert (anIndices.end(), { 0, 1 + i, 1 + (i + 1) % aValence });
        }
        BenchFaceSet aFan = new velto::internal::X3DGeometry3D_IndexedFaceSet();
        aFan->AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
        const double aSeconds = BenchSeconds ([&aFan]() { velto::internal::X3DGeometry3D_VFMesh aVF (aFan, true, true); });
        std::printf ("vertex-face mesh: fan of valence %6d %.3f s  (%.1f ns per triangle)\n",
                     aValence, aSeconds, 1e9 * aSeconds / aValence);
    }
    return 0;
}
