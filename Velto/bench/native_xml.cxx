// Saving and opening a native XML file of 1,000 parts with 1,000 triangles
// each (1,000,000 triangles): time and peak memory of each step, each step in
// a child process so that its peak is its own.
//
// Usage: bench_native_xml [parts] [triangles per part]
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <Velto/bench/VeltoBench.hxx>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velto;

//! A square grid of about theTriangles triangles, shifted by theOffset.
ModelData_IndexedTriangleSet NativeXmlBench_Grid (int theTriangles, double theOffset)
{
    // Finds the smallest side whose cells, two triangles each, cover the request: for 1000, side
    // 22 gives only 968, so 23 is taken (1058).
    int aSide = 1;
    while (2 * aSide * aSide < theTriangles) {
        ++aSide;
    }
    std::vector<ModelData_Point> aPoints;
    // A side of n cells needs n + 1 points per row, so 23 cells give 24 x 24 = 576 points.
    for (int j = 0; j <= aSide; ++j) {
        for (int i = 0; i <= aSide; ++i) {
            // The remainder modulo 17 gives heights from 0 to 0.16, so the grid is uneven and the
            // coordinates vary.
            aPoints.emplace_back (theOffset + i, j, 0.01 * ((i * 7 + j * 13) % 17));
        }
    }
    std::vector<int> anIndices;
    // Three indices make a triangle, so size / 3 is the count so far. Both loops test it, since
    // the grid usually has more cells than needed.
    for (int j = 0; j < aSide && static_cast<int> (anIndices.size()) / 3 < theTriangles; ++j) {
        for (int i = 0; i < aSide && static_cast<int> (anIndices.size()) / 3 < theTriangles; ++i) {
            // The corners of a cell, with c and d one row further. At side 23, the cell i = 0, j =
            // 1 has a = 24, b = 25, c = 48, d = 49.
            const int a = j * (aSide + 1) + i, b = a + 1, c = a + aSide + 1, d = c + 1;
            anIndices.insert (anIndices.end(), { a, b, d });
            // Tested again inside the cell, so that an odd request ends after the first half and
            // the count is met exactly.
            if (static_cast<int> (anIndices.size()) / 3 < theTriangles) {
                anIndices.insert (anIndices.end(), { a, d, c });
            }
        }
    }
    ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
    return aSet;
}

ModelData_Model NativeXmlBench_Model (int theParts, int theTriangles)
{
    ModelData_Model aModel (Base_UTF16String ("bench"));
    ModelData_Assembly aRoot (Base_UTF16String ("root"));
    for (int i = 0; i < theParts; ++i) {
        // Each part gets a grid of its own, 100 further along X. The default grid is 23 wide, so
        // the parts do not overlap.
        ModelData_Part aPart (ModelData_PolyRepresentation (NativeXmlBench_Grid (theTriangles, 100. * i)),
                              Base_UTF16String (("part " + std::to_string (i)).c_str()));
        aRoot.AddInstance (aPart, Base_UTF16String (("instance " + std::to_string (i)).c_str()));
    }
    aModel.AddRoot (aRoot);
    return aModel;
}

// Goes from roots to instances to the part each one refers to, and adds up its faces. The
// unchecked casts hold only for the layout made by NativeXmlBench_Model: assemblies at the root,
// instances of parts below, indexed triangle sets inside.
long NativeXmlBench_CountTriangles (const ModelData_Model& theModel)
{
    long aCount = 0;
    ModelData_Model::ElementIterator aRoots (theModel);
    while (aRoots.HasNext()) {
        ModelData_Model::ElementIterator anInstances (aRoots.Next());
        while (anInstances.HasNext()) {
            const ModelData_SceneGraphElement aPart = static_cast<const ModelData_Instance&> (anInstances.Next()).Reference();
            const ModelData_PolyShapeList& aSets =
                static_cast<const ModelData_Part&> (aPart).PolyRepresentation (ModelData_RM_Any).Get();
            for (size_t i = 0; i < aSets.Size(); ++i) {
                aCount += static_cast<const ModelData_IndexedTriangleSet&> (aSets.Element (i)).NumberOfFaces();
            }
        }
    }
    return aCount;
}

} // namespace

int main (int theArgc, char** theArgv)
{
    const int aParts = theArgc > 1 ? std::atoi (theArgv[1]) : 1000;
    const int aTriangles = theArgc > 2 ? std::atoi (theArgv[2]) : 1000;
    // Composed in the parent, so the saving and the opening child use the same name; the process
    // number keeps simultaneous runs apart.
    const std::string aPath = "/tmp/bench_native_xml_" + std::to_string (getpid()) + ".xml";

    const VeltoBench::StepFigures aBuild = VeltoBench::RunStepInChild ([&]() {
        return NativeXmlBench_CountTriangles (NativeXmlBench_Model (aParts, aTriangles));
    });
    const VeltoBench::StepFigures aSave = VeltoBench::RunStepInChild ([&]() -> long {
        // Built anew because the model of the build step lived in another child. The clock starts
        // after it.
        const ModelData_Model aModel = NativeXmlBench_Model (aParts, aTriangles);
        const auto aStart = std::chrono::steady_clock::now();
        if (!aModel.Save (Base_UTF16String (aPath.c_str()))) {
            return -1;
        }
        // Only the saving counts: the model's own memory and build time are
        // those of the build step above.
        return static_cast<long> (
            std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - aStart).count());
    });
    const VeltoBench::StepFigures anOpen = VeltoBench::RunStepInChild ([&]() -> long {
        ModelData_Model aModel;
        if (!aModel.Open (Base_UTF16String (aPath.c_str()))) {
            return -1;
        }
        // Counting visits the triangle sets of each part, so this step covers reaching the
        // geometry as well as opening, and the printed number can be held against that of the
        // build step.
        return NativeXmlBench_CountTriangles (aModel);
    });
    // Measured after both children are done; if the file cannot be opened, the size is reported as
    // 0.
    FILE* aFile = std::fopen (aPath.c_str(), "rb");
    long aBytes = 0;
    if (aFile) {
        std::fseek (aFile, 0, SEEK_END);
        aBytes = std::ftell (aFile);
        std::fclose (aFile);
    }
    std::remove (aPath.c_str());

    std::printf ("native XML, %d parts x %d triangles\n", aParts, aTriangles);
    std::printf ("build model : %8.3f s  peak +%7ld KiB  triangles %ld\n", aBuild.Seconds, aBuild.ExtraPeakKiB, aBuild.Count);
    // For this step Count carries milliseconds, not triangles: 2500 prints as 2.500 s. Seconds
    // would include building the model.
    std::printf ("save        : %8.3f s  peak +%7ld KiB (model included)  file %ld bytes\n", aSave.Count / 1000.,
                 aSave.ExtraPeakKiB, aBytes);
    std::printf ("open+decode : %8.3f s  peak +%7ld KiB  triangles %ld\n", anOpen.Seconds, anOpen.ExtraPeakKiB, anOpen.Count);
    return aSave.Count < 0 || anOpen.Count < 0 ? 1 : 0;
}
