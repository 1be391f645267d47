// The validation properties (area, volume, centroid and axes) of whole STEP
// models: the time of ModelAlgo_ValidationProperty over each model after
// its B-rep is read and converted, beside the time of that read, so that
// the share of a conversion shows. One thread; pin it to one core:
//
//   taskset -c N bench_STEPValidationProperties [--runs N] file.step...
//
// Each file: one untimed pass (it also loads what a delayed reader left),
// then N timed passes; the median and the spread (max - min) are printed,
// with the properties themselves, to compare builds by their digits too.

#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelAlgo_ValidationPropertyData.hxx>
#include <ModelData_Model.hxx>
#include <STEP_Reader.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double Now()
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool Measure (const char* thePath, int theRuns)
{
    velto::STEP_Reader     aReader;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    const double           aStart = Now();
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath)) || !aReader.Transfer (aModel)) {
        std::printf ("%s: not read\n", thePath);
        return false;
    }
    velto::ModelAlgo_ValidationPropertyData aData;
    velto::ModelAlgo_ValidationProperty::ComputeValidationProperties (aModel, aData);
    const double aRead = Now() - aStart;
    std::vector<double> aTimes;
    for (int i = 0; i < theRuns; ++i) {
        const double aRunStart = Now();
        velto::ModelAlgo_ValidationProperty::ComputeValidationProperties (aModel, aData);
        aTimes.push_back (Now() - aRunStart);
    }
    std::sort (aTimes.begin(), aTimes.end());
    std::printf ("%s\n  read+convert (+ first pass) %.3f s; properties: median %.4f s, spread %.4f s over %d runs\n"
                 "  area %.12g volume %.12g centroid (%.9g, %.9g, %.9g)\n",
                 thePath, aRead, aTimes[aTimes.size() / 2], aTimes.back() - aTimes.front(), theRuns, aData.SurfaceArea(),
                 aData.Volume(), aData.Centroid().X(), aData.Centroid().Y(), aData.Centroid().Z());
    return true;
}

} // namespace

int main (int argc, char** argv)
{
    int aRuns = 3;
    int aFailed = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp (argv[i], "--runs") == 0 && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
            continue;
        }
        aFailed += Measure (argv[i], aRuns) ? 0 : 1;
    }
    return aFailed == 0 ? 0 : 1;
}
