// The own binary B-rep codec against the kernel's binary shape set on the same
// shapes: write time, read time and bytes; and B-rep payloads decoded on
// several threads at once through the shape storage.
//
// Shapes: the OCCT sample files of the shared test data (VELTO_TESTDATA_DIR,
// default /work/shared/testdata) and a meshed boolean result.
#include <ModelData_BinShapeSet.hxx>
#include <ModelData_ShapeStorage.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BinTools_ShapeSet.hxx>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace {

using velto::internal::ModelData_BinShapeSet;
using velto::internal::ModelData_DataStorage;
using velto::internal::ModelData_ShapeStorage;

std::string DataPath (const std::string& theName)
{
    const char* aDir = std::getenv ("VELTO_TESTDATA_DIR");
    return std::string (aDir && *aDir ? aDir : "/work/shared/testdata") + "/brep/" + theName;
}

const TopoDS_Shape& Shape (const std::string& theName)
{
    static std::map<std::string, TopoDS_Shape> THE_SHAPES;
    TopoDS_Shape& aShape = THE_SHAPES[theName];
    if (aShape.IsNull()) {
        if (theName == "meshed-cut") {
            aShape = BRepAlgoAPI_Cut (BRepPrimAPI_MakeTorus (50., 10.).Shape(),
                                      BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (50, 0, -30), gp::DZ()), 5., 60.).Shape()).Shape();
            BRepMesh_IncrementalMesh (aShape, 0.05);
        } else {
            BRep_Builder aBuilder;
            BRepTools::Read (aShape, DataPath (theName).c_str(), aBuilder);
        }
    }
    return aShape;
}

const char* const THE_SHAPE_NAMES[] = { "Bottom.brep", "bottle.brep", "Ball.brep", "meshed-cut" };

std::string WriteCodec (const TopoDS_Shape& theShape)
{
    ModelData_BinShapeSet aSet;
    aSet.Add (theShape);
    std::ostringstream aStream;
    aSet.Write (aStream);
    return aStream.str();
}

std::string WriteKernel (const TopoDS_Shape& theShape)
{
    BinTools_ShapeSet aSet;
    aSet.SetWithTriangles (Standard_True);
    aSet.Add (theShape);
    std::ostringstream aStream;
    aSet.Write (aStream);
    return aStream.str();
}

void BM_Write (benchmark::State& theState, const char* theName, bool theCodec)
{
    const TopoDS_Shape& aShape = Shape (theName);
    size_t aBytes = 0;
    for (auto _ : theState) {
        aBytes = (theCodec ? WriteCodec (aShape) : WriteKernel (aShape)).size();
    }
    theState.counters["bytes"] = static_cast<double> (aBytes);
}

void BM_Read (benchmark::State& theState, const char* theName, bool theCodec)
{
    const std::string aBytes = theCodec ? WriteCodec (Shape (theName)) : WriteKernel (Shape (theName));
    for (auto _ : theState) {
        std::istringstream aStream (aBytes);
        if (theCodec) {
            ModelData_BinShapeSet aSet;
            benchmark::DoNotOptimize (aSet.Read (aStream));
        } else {
            BinTools_ShapeSet aSet;
            aSet.Read (aStream);
            benchmark::DoNotOptimize (aSet.NbShapes());
        }
    }
    theState.counters["bytes"] = static_cast<double> (aBytes.size());
}

//! One payload blob per thread and iteration: with the own codec no payload
//! lock is taken, the kernel binary set decodes under it.
std::string THE_LOAD_BLOBS[3];

void MakeLoadBlobs()
{
    ModelData_ShapeStorage aWriter (ModelData_DataStorage::Codec, ModelData_DataStorage::Compressed);
    aWriter.Add (Shape ("bottle.brep"));
    aWriter.Store (THE_LOAD_BLOBS[ModelData_DataStorage::Codec]);
    BinTools_ShapeSet aSet;
    aSet.Add (Shape ("bottle.brep"));
    std::ostringstream aStream;
    aSet.Write (aStream);
    THE_LOAD_BLOBS[ModelData_DataStorage::Binary] = "B0" + aStream.str();
}

//! One payload blob per thread and iteration: the own codec takes no payload
//! lock, the kernel binary set decodes under it.
void BM_ParallelLoad (benchmark::State& theState, ModelData_DataStorage::Mode theMode)
{
    const std::string& aBlob = THE_LOAD_BLOBS[theMode];
    for (auto _ : theState) {
        ModelData_ShapeStorage aReader;
        benchmark::DoNotOptimize (aReader.Retrieve (aBlob.data(), aBlob.size(), 1));
    }
}

void RegisterAll()
{
    for (const char* aName : THE_SHAPE_NAMES) {
        benchmark::RegisterBenchmark ((std::string ("Write/codec/") + aName).c_str(), BM_Write, aName, true)->Unit (benchmark::kMillisecond);
        benchmark::RegisterBenchmark ((std::string ("Write/BinTools/") + aName).c_str(), BM_Write, aName, false)->Unit (benchmark::kMillisecond);
        benchmark::RegisterBenchmark ((std::string ("Read/codec/") + aName).c_str(), BM_Read, aName, true)->Unit (benchmark::kMillisecond);
        benchmark::RegisterBenchmark ((std::string ("Read/BinTools/") + aName).c_str(), BM_Read, aName, false)->Unit (benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark ("ParallelLoad/codec", BM_ParallelLoad, ModelData_DataStorage::Codec)
        ->ThreadRange (1, 8)->UseRealTime()->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("ParallelLoad/BinTools-locked", BM_ParallelLoad, ModelData_DataStorage::Binary)
        ->ThreadRange (1, 8)->UseRealTime()->Unit (benchmark::kMillisecond);
}

} // namespace

int main (int argc, char** argv)
{
    // Shapes are made before the timings start.
    for (const char* aName : THE_SHAPE_NAMES) {
        Shape (aName);
    }
    MakeLoadBlobs();
    RegisterAll();
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
