// Triangle set to kernel triangulation: the index check added before the
// kernel sees the triangles must stay a small part of the conversion.

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetConverter.hxx>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A flat grid of theSide by theSide cells with two triangles each: side 100 gives 101 * 101 =
// 10201 points and 20000 triangles.
velto::ModelData_IndexedTriangleSet ModelData_TriangleSetConvertBench_Grid (int theSide)
{
    std::vector<velto::ModelData_Point> aPoints;
    std::vector<int> anIndices;
    for (int j = 0; j <= theSide; ++j) {
        for (int i = 0; i <= theSide; ++i) {
            aPoints.emplace_back (i, j, 0.);
        }
    }
    for (int j = 0; j < theSide; ++j) {
        for (int i = 0; i < theSide; ++i) {
            // Points lie row by row, theSide + 1 to a row. With side 2, cell i = 1, j = 1 has a =
            // 4, b = 5, c = 7, d = 8, giving triangles 4 5 8 and 4 8 7, which share the diagonal
            // and wind the same way.
            const int a = j * (theSide + 1) + i, b = a + 1, c = a + theSide + 1, d = c + 1;
            anIndices.insert (anIndices.end(), { a, b, d, a, d, c });
        }
    }
    velto::ModelData_IndexedTriangleSet aSet;
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
    return aSet;
}

void ModelData_TriangleSetConvertBench_Convert (benchmark::State& theState)
{
    velto::ModelData_IndexedTriangleSet aSet = ModelData_TriangleSetConvertBench_Grid (static_cast<int> (theState.range (0)));
    for (auto _ : theState) {
        benchmark::DoNotOptimize (velto::ModelData_IndexedTriangleSetConverter::Convert (aSet).get());
    }
    // Counting triangles gives a rate that can be compared between the two grid sizes.
    theState.SetItemsProcessed (theState.iterations() * aSet.NumberOfFaces());
}

} // namespace

BENCHMARK (ModelData_TriangleSetConvertBench_Convert)->Arg (100)->Arg (500);
BENCHMARK_MAIN();
