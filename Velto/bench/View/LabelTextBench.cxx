// 1,000 annotation labels with B-rep text prepared on 8 threads through the
// one shared font manager: the time and the glyph cache's hit rate, from an
// empty cache each run (median of 5 runs). The kernel's own B-rep font (one
// font shared, calls serialised, glyphs not meshed) runs beside it as a
// reference. Needs fonts-dejavu-core; no display.
//   bench_LabelTextBench [labels] [threads]

#include <Velto/bench/VeltoBench.hxx>

#include <ModelPrs_AISLabel.hxx>
#include <ModelPrs_BRepFontManager.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <Font_FontMgr.hxx>
#include <StdPrs_BRepFont.hxx>
#include <StdPrs_BRepTextBuilder.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <atomic>
#include <mutex>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using velto::internal::ModelPrs_AISLabel;
using velto::internal::ModelPrs_BRepFont;
using velto::internal::ModelPrs_BRepFontManager;

namespace {

// Texts as drawings carry them: sizes, tolerances, datums and notes.
std::string LabelText (int theIndex)
{
    // Each field runs through its own cycle, so the same index gives the same text in each run.
    // Index 10 picks "M", then 370 % 500 = 370, 130 % 100 = 30 and 1 + 1 = 2, which makes "M370.30
    // x2". A text comes back only after 9,000 indexes, so no two of the default 1,000 labels are
    // equal, though they share most glyphs.
    static const char* const THE_PREFIXES[] = { "R", "D", "M", "+/-", "A-B", "Ra ", "C", "NOTE " };
    char aBuffer[64];
    std::snprintf (aBuffer, sizeof (aBuffer), "%s%d.%02d x%d", THE_PREFIXES[theIndex % 8],
                   (theIndex * 37) % 500, (theIndex * 13) % 100, 1 + theIndex % 9);
    return aBuffer;
}

// Plain numbers without handles, since a child process fills them and the parent reads them. The
// kernel's side sets Seconds only and leaves the counts at zero.
struct Figures
{
    double Seconds = 0.0;
    size_t Hits = 0;
    size_t Misses = 0;
    size_t Glyphs = 0;
};

// Shares the indexes 0 to theCount - 1 out among the threads and returns the wall time, thread
// start and join included. theTask is called from several threads at once, so it must guard
// whatever it shares.
template <typename Task>
double RunThreads (int theThreads, int theCount, Task theTask)
{
    std::atomic<int> aNext (0);
    const VeltoBench::Stopwatch aWatch;
    std::vector<std::thread> aThreads;
    for (int t = 0; t < theThreads; ++t) {
        aThreads.emplace_back ([&]() {
            // The atomic increment hands each index to exactly one thread, and a slow label holds
            // up only its own thread. Each thread stops at its first index past the end: with
            // 1,000 labels and 8 threads the counter finishes at 1,008.
            for (int i = aNext++; i < theCount; i = aNext++) {
                theTask (i);
            }
        });
    }
    // The threads hold references to locals of this function, so they must end before it returns;
    // the stopwatch is read after the last one.
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    return aWatch.Seconds();
}

} // namespace

int main (int theArgc, char** theArgv)
{
    const int aLabels = theArgc > 1 ? std::atoi (theArgv[1]) : 1000;
    const int aThreads = theArgc > 2 ? std::atoi (theArgv[2]) : 8;
    VeltoBench::SilenceKernel();
    // Done before a child starts, which keeps the registration out of the measured time.
    if (!ModelPrs_BRepFontManager::RegisterKitFonts()) {
        std::fprintf (stderr, "DejaVu Sans not found (fonts-dejavu-core)\n");
        return 1;
    }
    std::printf ("labels %d, threads %d, load %s\n", aLabels, aThreads, VeltoBench::LoadAverage().c_str());

    // Each side in a fresh child, so that both start with empty caches.
    auto aKitRun = [&]() { return VeltoBench::RunInChild<Figures> ([&]() {
        Figures aFigures;
        // Atomic because the tasks add to it from all threads.
        std::atomic<size_t> aGlyphs (0);
        aFigures.Seconds = RunThreads (aThreads, aLabels, [&] (int theIndex) {
            ModelPrs_AISLabel::LabelVector aRecords (1);
            const std::string aText = LabelText (theIndex);
            aRecords[0].Text = TCollection_ExtendedString (aText.c_str());
            aRecords[0].Position = gp_Pnt (theIndex * 10.0, 0.0, 0.0);
            aRecords[0].Height = 3.5f;
            Handle(ModelPrs_AISLabel) aLabel = new ModelPrs_AISLabel (
                gp_Pln(), aRecords, velto::ModelData_PolyLineSet(), velto::ModelData_IndexedTriangleSet());
            aLabel->Precompute();
            // Counts the glyphs from the text itself, as a figure to hold against the font's own
            // counters. Spaces are left out: "R0.00 x1" adds 7, not 8.
            for (char aChar : aText) {
                aGlyphs += aChar != ' ' ? 1 : 0;
            }
        });
        // Read after RunThreads has joined its threads, so no label is still changing the
        // counters.
        const Handle(ModelPrs_BRepFont) aFont = ModelPrs_BRepFontManager::Instance().GetOrCreate (Font_FontAspect_Regular);
        aFigures.Hits = aFont->CacheHits();
        aFigures.Misses = aFont->CacheMisses();
        aFigures.Glyphs = aGlyphs;
        return aFigures;
    }); };

    auto aKernelRun = [&]() { return VeltoBench::RunInChild<Figures> ([&]() {
        Figures aFigures;
        // Size 3.5 matches the Height of the kit's labels.
        Handle(StdPrs_BRepFont) aFont = new StdPrs_BRepFont (NCollection_String ("ModelPrs_PMIFont"), Font_FontAspect_Regular, 3.5);
        // The kernel's builder corrupts the heap when threads share a font
        // (seen here with 8): callers must serialise it.
        std::mutex aLock;
        aFigures.Seconds = RunThreads (aThreads, aLabels, [&] (int theIndex) {
            // Held for the whole label, so more threads bring no parallel work on this side.
            std::lock_guard<std::mutex> aGuard (aLock);
            StdPrs_BRepTextBuilder aBuilder;
            const std::string aText = LabelText (theIndex);
            const TopoDS_Shape aShape = aBuilder.Perform (*aFont, NCollection_String (aText.c_str()),
                                                          gp_Ax3 (gp_Pnt (theIndex * 10.0, 0.0, 0.0), gp::DZ(), gp::DX()));
            (void) aShape;
        });
        return aFigures;
    }); };

    std::vector<double> aKitTimes, aKernelTimes;
    VeltoBench::ChildRun<Figures> aKit, aKernel;
    // The sides alternate, so a change in machine load during the benchmark tends to reach both.
    for (int r = 0; r < 5; ++r) {
        aKit = aKitRun();
        aKernel = aKernelRun();
        if (aKit.Ok) {
            aKitTimes.push_back (aKit.Value.Seconds);
        }
        if (aKernel.Ok) {
            aKernelTimes.push_back (aKernel.Value.Seconds);
        }
    }
    // Only the time becomes a median; the counts and the peak memory printed below stay those of
    // the last round.
    aKit.Value.Seconds = VeltoBench::Median (aKitTimes);
    aKernel.Value.Seconds = VeltoBench::Median (aKernelTimes);
    aKernel.Ok = !aKernelTimes.empty();

    if (!aKit.Ok) {
        std::fprintf (stderr, "the kit's side failed\n");
        return 1;
    }
    const Figures& aK = aKit.Value;
    const size_t aRequests = aK.Hits + aK.Misses;
    // Every miss counts as a glyph built. With 9,000 requests and 60 misses the rate is 8,940 /
    // 9,000 = 0.9933; without requests it prints 0 instead of dividing by zero.
    std::printf ("kit: %.3f s, %.0f labels/s, glyph requests %zu (%zu in the texts), built %zu, cache hit rate %.4f, peak %ld KiB\n",
                 aK.Seconds, aLabels / aK.Seconds, aRequests, aK.Glyphs, aK.Misses,
                 aRequests ? double (aK.Hits) / double (aRequests) : 0.0, aKit.PeakKB);
    // The kernel's side is a reference only: its failure is printed but leaves the exit code at 0.
    // A ratio below 1 means that the kit was faster.
    if (aKernel.Ok) {
        std::printf ("kernel B-rep font (no meshing): %.3f s, peak %ld KiB; kit/kernel time %.2f\n",
                     aKernel.Value.Seconds, aKernel.PeakKB, aK.Seconds / aKernel.Value.Seconds);
    } else {
        std::printf ("kernel B-rep font: failed\n");
    }
    return 0;
}
