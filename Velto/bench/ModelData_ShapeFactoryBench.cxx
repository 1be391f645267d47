// Sorting a large compound into bodies: every kernel sub-shape must be
// visited at most by the pass of its kind, so the factory should cost a
// small multiple of one kernel map of the compound's faces, not more.

#include <ModelData_ShapeFactory.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include <benchmark/benchmark.h>

namespace {

//! A compound of free faces and whole solids: both kinds of passes work.
TopoDS_Compound ModelData_ShapeFactoryBench_Compound (int theCount)
{
    BRep_Builder aB;
    TopoDS_Compound aC;
    aB.MakeCompound (aC);
    for (int i = 0; i < theCount; ++i) {
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (2. * i, 0., 0.), 1., 1., 1.).Shape();
        if (i % 2 == 0) {
            aB.Add (aC, aBox);
        } else {
            TopTools_IndexedMapOfShape aFaces;
            TopExp::MapShapes (aBox, TopAbs_FACE, aFaces);
            for (int f = 1; f <= aFaces.Extent(); ++f) {
                aB.Add (aC, aFaces (f));
            }
        }
    }
    return aC;
}

void ModelData_ShapeFactoryBench_Create (benchmark::State& theState)
{
    const TopoDS_Compound aC = ModelData_ShapeFactoryBench_Compound (static_cast<int> (theState.range (0)));
    for (auto _ : theState) {
        const velto::ModelData_Shape aShape = velto::ModelData_ShapeFactory::Create (aC);
        benchmark::DoNotOptimize (aShape.Impl());
    }
    theState.SetComplexityN (theState.range (0));
}

void ModelData_ShapeFactoryBench_KernelFaceMap (benchmark::State& theState)
{
    const TopoDS_Compound aC = ModelData_ShapeFactoryBench_Compound (static_cast<int> (theState.range (0)));
    for (auto _ : theState) {
        TopTools_IndexedMapOfShape aMap;
        TopExp::MapShapes (aC, TopAbs_FACE, aMap);
        benchmark::DoNotOptimize (aMap.Extent());
    }
    theState.SetComplexityN (theState.range (0));
}

} // namespace

BENCHMARK (ModelData_ShapeFactoryBench_Create)->RangeMultiplier (4)->Range (64, 4096)->Complexity();
BENCHMARK (ModelData_ShapeFactoryBench_KernelFaceMap)->RangeMultiplier (4)->Range (64, 4096)->Complexity();
BENCHMARK_MAIN();
