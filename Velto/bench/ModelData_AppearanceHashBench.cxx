// Colour tables key their maps by colour. The hash works on grid cells so
// that it agrees with the tolerant equality; these runs measure what that
// costs against hashing the raw bits, and how the file texture repository
// scales when writers register textures from several threads.

#include <Base_HashCombine.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_FileTextureRepository.hxx>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

//! The hash of the raw bits (same combine step), with exact equality to match.
struct AppearanceHashBench_BitHash
{
    size_t operator() (const velto::ModelData_Color& theColor) const
    {
        uint64_t aSeed = 0;
        for (int i = 0; i < 4; ++i) {
            uint32_t aBits = 0;
            std::memcpy (&aBits, &theColor.Value (i), sizeof (aBits));
            velto::internal::Base_HashCombine (aSeed, aBits);
        }
        return static_cast<size_t> (aSeed);
    }
};

struct AppearanceHashBench_BitEqual
{
    bool operator() (const velto::ModelData_Color& theC1, const velto::ModelData_Color& theC2) const
    {
        return std::memcmp (&theC1, &theC2, sizeof (theC1)) == 0;
    }
};

//! Per-vertex colours of a mesh: many repeats of a few thousand colours.
std::vector<velto::ModelData_Color> AppearanceHashBench_Colors (size_t theCount)
{
    std::mt19937 aRandom (42);
    std::uniform_int_distribution<int> aLevel (0, 4095);
    std::vector<velto::ModelData_Color> aColors;
    aColors.reserve (theCount);
    for (size_t i = 0; i < theCount; ++i) {
        const int aValue = aLevel (aRandom);
        aColors.emplace_back ((aValue & 15) / 15.0f, ((aValue >> 4) & 15) / 15.0f, (aValue >> 8) / 15.0f, 1.0f);
    }
    return aColors;
}

void AppearanceHashBench_CellHash (benchmark::State& theState)
{
    const std::vector<velto::ModelData_Color> aColors = AppearanceHashBench_Colors (theState.range (0));
    for (auto _ : theState) {
        std::unordered_set<velto::ModelData_Color, velto::ModelData_ColorHash> aSet;
        for (const velto::ModelData_Color& aColor : aColors) {
            aSet.insert (aColor);
        }
        benchmark::DoNotOptimize (aSet.size());
    }
    theState.SetItemsProcessed (theState.iterations() * theState.range (0));
}

void AppearanceHashBench_BitHashRun (benchmark::State& theState)
{
    const std::vector<velto::ModelData_Color> aColors = AppearanceHashBench_Colors (theState.range (0));
    for (auto _ : theState) {
        std::unordered_set<velto::ModelData_Color, AppearanceHashBench_BitHash, AppearanceHashBench_BitEqual> aSet;
        for (const velto::ModelData_Color& aColor : aColors) {
            aSet.insert (aColor);
        }
        benchmark::DoNotOptimize (aSet.size());
    }
    theState.SetItemsProcessed (theState.iterations() * theState.range (0));
}

//! Every thread registers the same 1000 textures, as writers of parts that
//! share materials do.
void AppearanceHashBench_Repository (benchmark::State& theState)
{
    static velto::internal::ModelData_FileTextureRepository* aRepository = nullptr;
    static std::vector<velto::ModelData_FileTexture>*         aTextures  = nullptr;
    if (theState.thread_index() == 0) {
        aRepository = new velto::internal::ModelData_FileTextureRepository();
        aRepository->SetTextureDirectory ("Textures/");
        aTextures = new std::vector<velto::ModelData_FileTexture>();
        for (int i = 0; i < 1000; ++i) {
            const std::string aPath = "/textures/set" + std::to_string (i % 37) + "/image" + std::to_string (i) + ".png";
            aTextures->emplace_back (aPath.c_str(), velto::ModelData_TextureType::Diffuse);
        }
    }
    for (auto _ : theState) {
        for (const velto::ModelData_FileTexture& aTexture : *aTextures) {
            benchmark::DoNotOptimize (aRepository->Insert (aTexture).Impl());
            benchmark::DoNotOptimize (aRepository->RelativeFilePath (aTexture).Length());
        }
    }
    theState.SetItemsProcessed (theState.iterations() * 1000);
    if (theState.thread_index() == 0) {
        delete aRepository;
        delete aTextures;
    }
}

} // namespace

BENCHMARK (AppearanceHashBench_CellHash)->Arg (100000)->Arg (1000000);
BENCHMARK (AppearanceHashBench_BitHashRun)->Arg (100000)->Arg (1000000);
BENCHMARK (AppearanceHashBench_Repository)->Threads (1)->Threads (4)->UseRealTime();

BENCHMARK_MAIN();
