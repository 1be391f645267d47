// The desktop workspace's heavy work on generated assemblies of distinct
// parts, side by side with the kernel doing the same in one run:
//   validation  the volume, area and centroid of every body through the
//               workspace's cache on 8 threads, against a sequential loop
//               of BRepGProp on the same bodies (values compared);
//   copy        the copy of the checked part of the structure for a partial
//               export, for 10 %, 50 % and 100 % of the parts checked;
//   export      the whole model written to STEP by the kit's writer, against
//               STEPCAFControl_Writer on an XCAF document of the same shapes
//               and placements; each in a child process of its own (time and
//               peak memory above the parent's).
//
//   bench_TornavellGui_WorkspaceBench [--parts N] [--runs R] [--folder F]
//
// Medians of R runs. The machine's load is not controlled: say so with the
// figures.

#include <TornavellBench_Shapes.hxx>
#include <TornavellGui_DesktopTreeViewModel.hxx>
#include <TornavellGui_ExportTask.hxx>
#include <TornavellGui_SceneGraphBrowser.hxx>
#include <TornavellGui_TreeViewBodyItem.hxx>
#include <TornavellGui_TreeViewFileItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_ValidationPropertiesCache.hxx>

#include <ModelData_RepresentationMaskSelector.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <STEP_Writer.hxx>
#include <TornavellLib_FileData.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TornavellGui_WorkspaceBench {

// Generates one list of distinct shapes and holds it in three forms: a model, a desktop tree over
// that model, and an XCAF document. Run goes through the measurements in a fixed order: the tree
// must be filled first, because validation takes its bodies and the checked copy its part items
// from it, while the document is filled just before the exports. Validation and copy are timed in
// this process by reading Now around the work. Exports go through InChild, which forks, so the job
// finds the model and the document already in memory and what it allocates never stays in the
// parent.
double Now()
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes the list by value, so the sort leaves the caller's order alone. An even count gives the
// upper of the two middle values: 1, 2, 3, 4 gives 3. An empty list gives 0.
double Median (std::vector<double> theValues)
{
    std::sort (theValues.begin(), theValues.end());
    return theValues.empty() ? 0. : theValues[theValues.size() / 2];
}

// Rows of 40 with a pitch of 10: index 85 is column 5 of row 2, so it moves to (50, 20, 0). The
// model and the XCAF document both take their placements from here, which keeps the two exports
// comparable.
gp_Trsf Placement (int theIndex)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec ((theIndex % 40) * 10., (theIndex / 40) * 10., 0.));
    return aTrsf;
}

//! The process's resident memory now, in MB.
double ResidentMB()
{
    long  aPages = 0, aResident = 0;
    FILE* aStatm = std::fopen ("/proc/self/statm", "r");
    if (aStatm) {
        // The second field of statm is the resident size, counted in pages; the first, the total
        // size, is read only to get past it.
        if (std::fscanf (aStatm, "%ld %ld", &aPages, &aResident) != 2) {
            aResident = 0;
        }
        std::fclose (aStatm);
    }
    // With pages of 4096 bytes, 25600 resident pages are 25600 * 4 / 1024 = 100 MB.
    return aResident * (sysconf (_SC_PAGESIZE) / 1024.) / 1024.;
}

//! Runs the job in a child process: its time and its peak memory above what
//! the child held when it started the job, in MB.
bool InChild (const std::function<bool()>& theJob, double& theSeconds, double& thePeakMB)
{
    // The pipe carries one number, the child's peak; whether the job succeeded travels separately,
    // in the exit status.
    int aPipe[2];
    if (pipe (aPipe) != 0) {
        return false;
    }
    const double aStart = Now();
    // The child gets a copy of the parent's memory but only the calling thread, so a job must not
    // wait for worker threads the parent started earlier.
    const pid_t  aPid   = fork();
    if (aPid == 0) {
        close (aPipe[0]);
        // Taken in the child and before the job, since the shapes inherited from the parent
        // already count as resident. A peak of 307200 KiB over a base of 180 MB is reported as 120
        // MB.
        const double aBase = ResidentMB();
        const bool   isOk  = theJob();
        rusage       aUsage;
        getrusage (RUSAGE_SELF, &aUsage);
        const double aPeak = aUsage.ru_maxrss / 1024. - aBase;
        if (write (aPipe[1], &aPeak, sizeof (aPeak)) != sizeof (aPeak)) {
            _exit (2);
        }
        // _exit skips the exit handlers and the flushing of stdio; with a plain exit, text still
        // buffered from the parent's printf calls would be printed a second time.
        _exit (isOk ? 0 : 1);
    }
    // The parent has to give up its own write end before reading: otherwise a child that dies
    // without writing would leave the read blocked instead of ending it with zero bytes.
    close (aPipe[1]);
    double aPeak = 0.;
    // Blocks until the job is over, because the child writes only then.
    const bool isRead = aPid > 0 && read (aPipe[0], &aPeak, sizeof (aPeak)) == sizeof (aPeak);
    close (aPipe[0]);
    int aStatus = 0;
    // A child that was started is waited for even when the read failed, so none is left as a
    // zombie. On this path the caller's two figures stay untouched.
    if (aPid < 0 || waitpid (aPid, &aStatus, 0) != aPid || !isRead) {
        return false;
    }
    // The time covers the fork and the child's exit as well as the job. Both figures are also set
    // when the job itself returned false, so the result must be checked before they are used.
    theSeconds = Now() - aStart;
    thePeakMB  = aPeak;
    return WIFEXITED (aStatus) && WEXITSTATUS (aStatus) == 0;
}

int Run (int theArgc, char** theArgv)
{
    int         aParts  = 1000;
    int         aRuns   = 3;
    std::string aFolder = "/tmp";
    // Options are taken as pairs of name and value, so a last word without a value is not looked
    // at.
    for (int anArg = 1; anArg + 1 < theArgc; anArg += 2) {
        if (std::strcmp (theArgv[anArg], "--parts") == 0) {
            aParts = std::atoi (theArgv[anArg + 1]);
        } else if (std::strcmp (theArgv[anArg], "--runs") == 0) {
            aRuns = std::atoi (theArgv[anArg + 1]);
        } else if (std::strcmp (theArgv[anArg], "--folder") == 0) {
            aFolder = theArgv[anArg + 1];
        }
    }
    QCoreApplication anApp (theArgc, theArgv);
    using namespace velto;

    // The model: an assembly placing every distinct part once.
    std::vector<TopoDS_Shape> aShapes;
    ModelData_Model           aModel;
    ModelData_Assembly        anAsm (Base_UTF16String ("generated"));
    for (int anIndex = 0; anIndex < aParts; ++anIndex) {
        // The position in this list is the part's number throughout: it selects the placement, the
        // kernel's reference values and the shape put into the XCAF document.
        aShapes.push_back (TornavellBench::DistinctShape (anIndex));
        ModelData_Part aPart (ModelData_BRepRepresentation (aShapes.back()),
                              Base_UTF16String (("part" + std::to_string (anIndex)).c_str()));
        anAsm.AddInstance (aPart, ModelData_Transformation (Placement (anIndex)), Base_UTF16String (("i" + std::to_string (anIndex)).c_str()));
    }
    aModel.AddRoot (anAsm);
    auto aFile     = std::make_shared<TornavellLib_FileData>();
    aFile->myPath  = QStringLiteral ("generated.stp");
    aFile->myRoots = { anAsm };
    TornavellGui_DesktopTreeViewModel aTree;
    auto*                             aFileItem = new TornavellGui_TreeViewFileItem (aFile);
    {
        TornavellGui_SceneGraphBrowser aBrowser (aFileItem);
        anAsm.Accept (aBrowser);
    }
    aTree.AddItem (aFileItem);
    std::vector<TornavellGui_TreeViewBodyItem*> aBodies;
    std::vector<TornavellGui_TreeViewPartItem*> aPartItems;
    TornavellGui_TreeViewModelHelper::ForEachPartItem (aFileItem, [&] (TornavellGui_TreeViewPartItem* thePart) {
        aPartItems.push_back (thePart);
        // The children of a part are built here explicitly, before the walk below looks for bodies
        // among them.
        TornavellGui_SceneGraphBrowser::BuildPartChildren (thePart, std::make_shared<ModelData_RepresentationMaskSelector> (1));
        TornavellGui_TreeViewModelHelper::ForEachShapeItem (thePart, [&] (TornavellGui_TreeViewShapeItem* theShape) {
            if (auto* aBody = qobject_cast<TornavellGui_TreeViewBodyItem*> (theShape)) {
                aBodies.push_back (aBody);
            }
        });
    });
    std::printf ("%d parts, %zu bodies, %d runs\n", aParts, aBodies.size(), aRuns);

    // Validation properties.
    std::vector<double> aKernelTimes, aCacheTimes;
    double              aWorst = 0.;
    for (int aRun = 0; aRun < aRuns; ++aRun) {
        std::vector<std::pair<double, double>> aKernel (aShapes.size());
        double                                 aStart = Now();
        for (size_t anIndex = 0; anIndex < aShapes.size(); ++anIndex) {
            GProp_GProps aVolume, anArea;
            BRepGProp::VolumeProperties (aShapes[anIndex], aVolume);
            BRepGProp::SurfaceProperties (aShapes[anIndex], anArea);
            aKernel[anIndex] = { aVolume.Mass(), anArea.Mass() };
        }
        aKernelTimes.push_back (Now() - aStart);
        // A new cache for each run, so that no run can be answered with values computed in an
        // earlier one.
        TornavellGui_ValidationPropertiesCache                 aCache;
        std::vector<TornavellLib_Helper::ValidationProperties> aOurs (aBodies.size());
        // The arena limits the loop to 8 threads, the calling one included, however many cores the
        // machine has.
        tbb::task_arena                                        anArena (8);
        aStart = Now();
        anArena.execute ([&]() {
            // Each index writes only its own element of the results, which therefore need no lock;
            // the cache is the object all threads share.
            tbb::parallel_for (size_t (0), aBodies.size(), [&] (size_t anIndex) { aOurs[anIndex] = aBodies[anIndex]->DoComputeProperties (aCache); });
        });
        aCacheTimes.push_back (Now() - aStart);
        // Body and shape are paired by position, which relies on the tree giving one body per part
        // in the order the parts were added.
        for (size_t anIndex = 0; anIndex < aOurs.size() && anIndex < aKernel.size(); ++anIndex) {
            // The worst relative difference over both quantities and all runs: a volume of 100.01
            // against 100 counts as 1e-4.
            aWorst = std::max ({ aWorst, std::abs (aOurs[anIndex].myVolume - aKernel[anIndex].first) / aKernel[anIndex].first,
                                 std::abs (aOurs[anIndex].mySurfaceArea - aKernel[anIndex].second) / aKernel[anIndex].second });
        }
    }
    const double aKernelTime = Median (aKernelTimes), aCacheTime = Median (aCacheTimes);
    std::printf ("validation: kernel sequential %.3f s, cache on 8 threads %.3f s, ratio x%.2f, largest relative difference %.2e\n",
                 aKernelTime, aCacheTime, aKernelTime / aCacheTime, aWorst);

    // The copy of the checked part.
    for (const int aPercent : { 10, 50, 100 }) {
        // Integer division rounds down: 10 % of 1000 parts is 100, of 25 parts 2.
        const int aChecked = aParts * aPercent / 100;
        for (size_t anIndex = 0; anIndex < aPartItems.size(); ++anIndex) {
            // Sets the unchecked parts too, as the items keep their state from the previous
            // percentage.
            aPartItems[anIndex]->setState (int (anIndex) < aChecked ? UZBase_TreeViewModelItem::Checked : UZBase_TreeViewModelItem::Unchecked,
                                           true);
        }
        std::vector<double> aTimes;
        size_t              anInstances = 0;
        for (int aRun = 0; aRun < aRuns; ++aRun) {
            // Each run fills an empty model, created before the clock is read.
            ModelData_Model aCopy;
            const double    aStart = Now();
            TornavellGui_ExportTask::FillChecked (&aTree, aModel, aCopy);
            aTimes.push_back (Now() - aStart);
            // Starts again in each run, so the printed count is that of the last copy and not a
            // sum.
            anInstances = 0;
            ModelData_Model::ElementIterator aRoots (aCopy);
            while (aRoots.HasNext()) {
                // Counts one level below the roots, where the generated assembly has its
                // instances.
                ModelData_Model::ElementIterator aChildren (aRoots.Next());
                while (aChildren.HasNext()) {
                    aChildren.Next();
                    ++anInstances;
                }
            }
        }
        std::printf ("copy of the checked part: %3d %% checked %.4f s (%zu instances out)\n", aPercent, Median (aTimes), anInstances);
    }

    // The whole export against the kernel's writer.
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    const Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    const TDF_Label                  anAsmLabel = aTool->NewShape();
    for (int anIndex = 0; anIndex < aParts; ++anIndex) {
        // With false, a compound is kept as one part instead of being split into an assembly.
        const TDF_Label aPartLabel = aTool->AddShape (aShapes[anIndex], false);
        aTool->AddComponent (anAsmLabel, aPartLabel, TopLoc_Location (Placement (anIndex)));
    }
    // Components were added one by one; this rebuilds the assembly's own shape from them before
    // the document is written.
    aTool->UpdateAssemblies();
    std::vector<double> anOurTimes, aPeerTimes, anOurMB, aPeerMB;
    for (int aRun = 0; aRun < aRuns; ++aRun) {
        double aSeconds = 0., aMB = 0.;
        const std::string anOurs = aFolder + "/workspace-bench-ours.stp";
        // Only a successful export adds its time and memory, so the medians may rest on fewer runs
        // than asked for.
        if (InChild ([&]() {
                STEP_Writer aWriter;
                ModelData_Model& aSource = aModel;
                return aWriter.Transfer (aSource) && aWriter.WriteFile (Base_UTF16String (anOurs.c_str()));
            }, aSeconds, aMB)) {
            anOurTimes.push_back (aSeconds);
            anOurMB.push_back (aMB);
        }
        const std::string aPeer = aFolder + "/workspace-bench-peer.stp";
        if (InChild ([&]() {
                STEPCAFControl_Writer aWriter;
                return aWriter.Transfer (aDoc, STEPControl_AsIs) && aWriter.Write (aPeer.c_str()) == IFSelect_RetDone;
            }, aSeconds, aMB)) {
            aPeerTimes.push_back (aSeconds);
            aPeerMB.push_back (aMB);
        }
    }
    const double anOurTime = Median (anOurTimes), aPeerTime = Median (aPeerTimes);
    // The two ratios run in opposite directions: time is peer over ours, memory ours over peer. 2
    // s against 6 s prints x3.00, and 150 MB against 300 MB prints 0.50.
    std::printf ("export: ours %.3f s %.1f MB, STEPCAFControl_Writer %.3f s %.1f MB, time ratio x%.2f, memory ratio %.2f\n", anOurTime,
                 Median (anOurMB), aPeerTime, Median (aPeerMB), aPeerTime / anOurTime, Median (anOurMB) / Median (aPeerMB));
    return 0;
}

} // namespace TornavellGui_WorkspaceBench

int main (int theArgc, char** theArgv)
{
    return TornavellGui_WorkspaceBench::Run (theArgc, theArgv);
}
