// Eight threads make the first access to one representation whose provider
// takes long. Waiters must block, not spin: the CPU time of the process
// during the wait should stay near the provider's own, not eight times it.

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <benchmark/benchmark.h>

#include <oneapi/tbb/spin_mutex.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

double ModelData_FirstAccessBench_CpuSeconds()
{
    rusage aUsage;
    getrusage (RUSAGE_SELF, &aUsage);
    return aUsage.ru_utime.tv_sec + aUsage.ru_utime.tv_usec * 1e-6 + aUsage.ru_stime.tv_sec
         + aUsage.ru_stime.tv_usec * 1e-6;
}

//! Sleeps (like a provider waiting on I/O) so that its own CPU use is ~0.
class ModelData_FirstAccessBench_Provider : public velto::ModelData_BRepRepresentation::Provider
{
public:
    void Feed (velto::ModelData_BRepRepresentation& theRep) const override
    {
        std::this_thread::sleep_for (std::chrono::milliseconds (100));
        theRep.Add (BRepPrimAPI_MakeBox (1., 1., 1.).Solid());
    }
};

void ModelData_FirstAccessBench_EightThreads (benchmark::State& theState)
{
    const auto aProvider = std::make_shared<ModelData_FirstAccessBench_Provider>();
    double aCpu = 0.;
    for (auto _ : theState) {
        velto::ModelData_BRepRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
        aRep.AddProvider (aProvider);
        std::atomic<int> aReady {0};
        const double aStart = ModelData_FirstAccessBench_CpuSeconds();
        std::vector<std::thread> aThreads;
        for (int t = 0; t < 8; ++t) {
            aThreads.emplace_back ([&aRep, &aReady] {
                ++aReady;
                while (aReady < 8) {
                    std::this_thread::yield();
                }
                benchmark::DoNotOptimize (aRep.Get().Size());
            });
        }
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        aCpu += ModelData_FirstAccessBench_CpuSeconds() - aStart;
    }
    theState.counters["cpu_ms_per_access"] = 1000. * aCpu / static_cast<double> (theState.iterations());
}

//! The same wait on a spin lock (pause, then yield), as the representation
//! lock once was: the measure the blocking wait is compared against.
void ModelData_FirstAccessBench_SpinBaseline (benchmark::State& theState)
{
    double aCpu = 0.;
    for (auto _ : theState) {
        tbb::spin_mutex  aLock;
        bool             isFilled = false;
        std::atomic<int> aReady {0};
        const double aStart = ModelData_FirstAccessBench_CpuSeconds();
        std::vector<std::thread> aThreads;
        for (int t = 0; t < 8; ++t) {
            aThreads.emplace_back ([&] {
                ++aReady;
                while (aReady < 8) {
                    std::this_thread::yield();
                }
                tbb::spin_mutex::scoped_lock aGuard (aLock);
                if (!isFilled) {
                    std::this_thread::sleep_for (std::chrono::milliseconds (100));
                    isFilled = true;
                }
            });
        }
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        aCpu += ModelData_FirstAccessBench_CpuSeconds() - aStart;
    }
    theState.counters["cpu_ms_per_access"] = 1000. * aCpu / static_cast<double> (theState.iterations());
}

} // namespace

BENCHMARK (ModelData_FirstAccessBench_SpinBaseline)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (10);

BENCHMARK (ModelData_FirstAccessBench_EightThreads)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (10);

BENCHMARK_MAIN();
