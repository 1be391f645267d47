// Adding many subshapes to one layer (an IGES level can hold a hundred
// thousand): the cost must grow like n log n, not n squared.

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LayerImpl.hxx>
#include <ModelData_Shape.hxx>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void ModelData_LayerBench_AddSubshapes (benchmark::State& theState)
{
    const int aCount = static_cast<int> (theState.range (0));
    std::vector<velto::ModelData_Shape> aShapes;
    aShapes.reserve (aCount);
    for (int i = 0; i < aCount; ++i) {
        aShapes.emplace_back (BRepBuilderAPI_MakeVertex (gp_Pnt (i, 0., 0.)).Vertex());
    }
    velto::ModelData_BRepRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
    for (auto _ : theState) {
        velto::ModelData_Layer aLayer ((velto::ModelData_BaseObject::initialized()));
        for (const velto::ModelData_Shape& aShape : aShapes) {
            aLayer.Impl()->Add (aShape, aRep);
        }
        benchmark::DoNotOptimize (aLayer.Impl()->Subshapes().size());
    }
    theState.SetItemsProcessed (theState.iterations() * aCount);
    theState.SetComplexityN (aCount);
}

} // namespace

BENCHMARK (ModelData_LayerBench_AddSubshapes)
    ->RangeMultiplier (10)
    ->Range (1000, 100000)
    ->Unit (benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
