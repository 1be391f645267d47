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

#include <algorithm>
#include <cstdint>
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

//! The flat vector kept sorted by insertion that the layer once used: each
//! insertion shifts the tail, so the whole fill is quadratic. Kept here as
//! the measure the tree is compared against.
void ModelData_LayerBench_SortedVectorBaseline (benchmark::State& theState)
{
    const int aCount = static_cast<int> (theState.range (0));
    std::vector<velto::ModelData_Shape> aShapes;
    aShapes.reserve (aCount);
    for (int i = 0; i < aCount; ++i) {
        aShapes.emplace_back (BRepBuilderAPI_MakeVertex (gp_Pnt (i, 0., 0.)).Vertex());
    }
    velto::ModelData_BRepRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
    typedef std::pair<uint64_t, std::pair<velto::ModelData_Shape, velto::ModelData_BRepRepresentation> > Item;
    for (auto _ : theState) {
        std::vector<Item> anItems;
        for (const velto::ModelData_Shape& aShape : aShapes) {
            const uint64_t aKey = velto::internal::ModelData_LayerImpl::SubshapeKey (aShape);
            const auto aPos = std::lower_bound (anItems.begin(), anItems.end(), aKey,
                                                [] (const Item& theItem, uint64_t theKey) { return theItem.first > theKey; });
            anItems.insert (aPos, Item (aKey, std::make_pair (aShape, aRep)));
        }
        benchmark::DoNotOptimize (anItems.size());
    }
    theState.SetItemsProcessed (theState.iterations() * aCount);
    theState.SetComplexityN (aCount);
}

} // namespace

BENCHMARK (ModelData_LayerBench_SortedVectorBaseline)
    ->RangeMultiplier (10)
    ->Range (1000, 100000)
    ->Unit (benchmark::kMillisecond)
    ->Complexity();

BENCHMARK (ModelData_LayerBench_AddSubshapes)
    ->RangeMultiplier (10)
    ->Range (1000, 100000)
    ->Unit (benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
