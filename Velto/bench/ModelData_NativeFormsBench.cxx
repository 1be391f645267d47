// Native binary against native XML: save and open of one model of 1,000
// parts and 1,000,000 triangles (time, bytes), and how the lazy open of a
// binary file grows: with the record count, not with the payload size.
//
// Usage: bench_ModelData_NativeFormsBench [folder]   (default /tmp)

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace velto;

//! Parts of a grid of theTriangles triangles each, all distinct meshes.
ModelData_Model NativeFormsBench_Model (int theParts, int theTriangles)
{
    ModelData_Model aModel (Base_UTF16String ("bench"));
    const int aSide = static_cast<int> (std::ceil (std::sqrt (theTriangles / 2.))) + 1;
    for (int p = 0; p < theParts; ++p) {
        std::vector<ModelData_Point> aPoints;
        for (int i = 0; i < aSide; ++i) {
            for (int j = 0; j < aSide; ++j) {
                aPoints.emplace_back (i + p * 0.001, j, std::sin (i * 0.1 + p) * std::cos (j * 0.1));
            }
        }
        std::vector<int> anIndices;
        for (int i = 0; i + 1 < aSide && static_cast<int> (anIndices.size()) < 3 * theTriangles; ++i) {
            for (int j = 0; j + 1 < aSide && static_cast<int> (anIndices.size()) < 3 * theTriangles; ++j) {
                const int a = i * aSide + j, b = a + 1, c = a + aSide, d = c + 1;
                anIndices.insert (anIndices.end(), { a, b, d });
                if (static_cast<int> (anIndices.size()) < 3 * theTriangles) {
                    anIndices.insert (anIndices.end(), { a, d, c });
                }
            }
        }
        ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
        aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
        aModel.AddRoot (ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String (std::to_string (p).c_str())));
    }
    return aModel;
}

double NativeFormsBench_Seconds (const std::chrono::steady_clock::time_point& theStart)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - theStart).count();
}

long long NativeFormsBench_Bytes (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary | std::ios::ate);
    return aFile ? static_cast<long long> (aFile.tellg()) : -1;
}

//! Every mesh of the model, loaded.
size_t NativeFormsBench_LoadAll (const ModelData_Model& theModel)
{
    size_t aSets = 0;
    ModelData_Model::ElementIterator aRoots (theModel);
    while (aRoots.HasNext()) {
        ModelData_Part::RepresentationIterator aReps (static_cast<const ModelData_Part&> (aRoots.Next()));
        while (aReps.HasNext()) {
            aSets += static_cast<const ModelData_PolyRepresentation&> (aReps.Next()).Get().Size();
        }
    }
    return aSets;
}

void NativeFormsBench_Form (const ModelData_Model& theModel, ModelData_Model::FileFormatType theFormat,
                            const std::string& thePath, const char* theName)
{
    auto aStart = std::chrono::steady_clock::now();
    if (!theModel.Save (Base_UTF16String (thePath.c_str()), theFormat)) {
        std::printf ("%-7s save failed (form not available?)\n", theName);
        return;
    }
    const double aSave = NativeFormsBench_Seconds (aStart);
    aStart = std::chrono::steady_clock::now();
    ModelData_Model aRead;
    const bool isOpened = aRead.Open (Base_UTF16String (thePath.c_str()));
    const double anOpen = NativeFormsBench_Seconds (aStart);
    aStart = std::chrono::steady_clock::now();
    const size_t aSets = isOpened ? NativeFormsBench_LoadAll (aRead) : 0;
    const double aLoad = NativeFormsBench_Seconds (aStart);
    std::printf ("%-7s save %7.3f s  %11lld bytes  open %7.3f s  load all %7.3f s  (%zu sets)\n", theName, aSave,
                 NativeFormsBench_Bytes (thePath), anOpen, aLoad, aSets);
}

} // namespace

int main (int theArgc, char** theArgv)
{
    const std::string aDir = theArgc > 1 ? theArgv[1] : "/tmp";

    std::printf ("1,000 parts, 1,000,000 triangles\n");
    {
        const ModelData_Model aModel = NativeFormsBench_Model (1000, 1000);
        // The first save of a model also builds what later saves reuse; it
        // is shown apart so that the forms compare on equal terms.
        NativeFormsBench_Form (aModel, ModelData_Model::Binary, aDir + "/native-bench.vlt", "first");
        NativeFormsBench_Form (aModel, ModelData_Model::Binary, aDir + "/native-bench.vlt", "binary");
        NativeFormsBench_Form (aModel, ModelData_Model::XML, aDir + "/native-bench.xml", "XML");
    }

    // The lazy open reads records only: same record count with ten times
    // the payload should open in about the same time; ten times the
    // records in about ten times the time.
    std::printf ("\nlazy binary open by record count and payload size\n");
    const struct { int myParts; int myTriangles; } aCases[] = { { 1000, 100 }, { 1000, 1000 }, { 1000, 10000 }, { 10000, 100 } };
    for (const auto& aCase : aCases) {
        const ModelData_Model aModel = NativeFormsBench_Model (aCase.myParts, aCase.myTriangles);
        const std::string aPath = aDir + "/native-lazy.vlt";
        aModel.Save (Base_UTF16String (aPath.c_str()), ModelData_Model::Binary);
        double aBest = 1e9;
        for (int aRun = 0; aRun < 3; ++aRun) {
            const auto aStart = std::chrono::steady_clock::now();
            ModelData_Model aRead;
            aRead.Open (Base_UTF16String (aPath.c_str()));
            aBest = std::min (aBest, NativeFormsBench_Seconds (aStart));
        }
        std::printf ("%6d parts x %6d triangles  %11lld bytes  open %7.4f s\n", aCase.myParts, aCase.myTriangles,
                     NativeFormsBench_Bytes (aPath), aBest);
    }
    return 0;
}
