// What walking the node graph costs: the unique walk of a generated body of
// about a million nodes against a plain walk of the same acyclic graph (time
// and allocations per node), eight unique walks on eight threads against
// one, and each schema helper per call. With --step, also the unique walks
// of a STEP file's model written as XT by the kit's writer and read back by
// its parser (a real file's graph has rings: no plain walk ends on it).
//
//   bench_ParaWalk [--faces N] [--runs N] [--step file.step]

#include <Velto/bench/VeltoBench.hxx>

#include <ModelData_Model.hxx>
#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_VoidEntityVisitor.hxx>
#include <Para_Reader_Private.hxx>
#include <Para_WriterParameters.hxx>
#include <Para_Writer_Private.hxx>
#include <STEP_Reader.hxx>
#include <Base_RWInfo.hxx>
#include <ParaSchema_AllTypes.hxx>
#include <ParaSchema_CurveHelper.hxx>
#include <ParaSchema_EDGEHelper.hxx>
#include <ParaSchema_SurfaceHelper.hxx>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Counts the calls to the replaced operator new below, from all threads of the process. A walk
// reads it before and after and takes the difference, so that figure belongs to one walk only
// while no other thread allocates. Walks run side by side mix their counts, and the threaded rows
// therefore print times alone.
std::atomic<long> THE_ALLOCATIONS (0);

} // namespace

// Replaces the global operator new for the whole program, so allocations made inside the kit and
// the standard containers count as well. Memory taken straight from malloc, or through the
// over-aligned forms, is not counted.
void* operator new (std::size_t theSize)
{
    // Relaxed order is enough, since the total guards no other data. The increment runs inside the
    // timed walks and is part of their time.
    THE_ALLOCATIONS.fetch_add (1, std::memory_order_relaxed);
    // malloc (0) may return null, which would look like exhausted memory here, so an empty request
    // asks for one byte.
    if (void* aPtr = std::malloc (theSize ? theSize : 1)) {
        return aPtr;
    }
    throw std::bad_alloc();
}

// Must stay paired with the malloc in operator new: replacing one without the other would hand
// memory to the wrong allocator.
void operator delete (void* thePtr) noexcept
{
    std::free (thePtr);
}

void operator delete (void* thePtr, std::size_t) noexcept
{
    std::free (thePtr);
}

namespace {

using namespace velto::internal;

//! Counts what it is told about.
class ParaWalkBench_Counter : public ParaBase_VoidEntityVisitor
{
public:
    // After a walk that enters each node once, this equals the Nodes that ParaWalkBench_Body
    // worked out while building.
    long Nodes = 0;

    // The increment does the counting. The comparison holds for any count from 1 up, so the answer
    // is true and the walk is not cut short.
    bool VisitEnter (const BODY&) override { return ++Nodes > 0; }
    bool VisitEnter (const REGION&) override { return ++Nodes > 0; }
    bool VisitEnter (const SHELL&) override { return ++Nodes > 0; }
    bool VisitEnter (const FACE&) override { return ++Nodes > 0; }
    bool VisitEnter (const LOOP&) override { return ++Nodes > 0; }
    bool VisitEnter (const HALFEDGE&) override { return ++Nodes > 0; }
    bool VisitEnter (const EDGE&) override { return ++Nodes > 0; }
    bool VisitEnter (const VERTEX&) override { return ++Nodes > 0; }
    bool VisitEnter (const LINE&) override { return ++Nodes > 0; }
    bool VisitEnter (const PLANE&) override { return ++Nodes > 0; }
    // A POINT is reported through the call operator, which has no answer to give, so it is just
    // counted.
    void operator() (const POINT&) override { ++Nodes; }
};

//! Counts every node.
class ParaWalkBench_All : public ParaBase_CombinedEntityVisitor
{
public:
    using ParaBase_CombinedEntityVisitor::DoVisit;

    long Nodes = 0;

    // Takes the base type, so one override serves node types that ParaWalkBench_Counter has no
    // method for, as a real file may hold.
    bool DoVisit (const ParaBase_Entity&) override { return ++Nodes > 0; }
};

// Creates a node, hangs it on theRef and returns it so that the caller can attach further nodes.
// The caller may drop the result, as is done for PLANE: the reference keeps the node.
template <typename T>
opencascade::handle<T> ParaWalkBench_Link (ParaBase_EntityRef& theRef)
{
    opencascade::handle<T> aNode = new T();
    theRef.SetEntity (aNode);
    return aNode;
}

//! A body of theFaces faces, each a plane and a loop of four halfedges with
//! their own vertex, point, edge and line: a tree but for the rings.
struct ParaWalkBench_Body
{
    opencascade::handle<BODY>               Body = new BODY();
    // Edges and faces in building order, kept so that the helper timings can reach them by index
    // without walking the graph.
    std::vector<opencascade::handle<EDGE> > Edges;
    std::vector<opencascade::handle<FACE> > Faces;
    // Starts at 3 for the body, its region and its shell. Two faces give 3 + 2 * (4 * 5 + 3) = 49.
    long                                    Nodes = 3;

    explicit ParaWalkBench_Body (int theFaces)
    {
        opencascade::handle<REGION> aRegion = ParaWalkBench_Link<REGION> (Body->region);
        opencascade::handle<SHELL>  aShell  = ParaWalkBench_Link<SHELL> (aRegion->shell);
        for (int f = 0; f < theFaces; ++f) {
            opencascade::handle<FACE> aFace = new FACE();
            // The shell refers to the first face alone; each later face hangs on the next of the
            // one before it, which makes one chain as long as the body has faces.
            if (Faces.empty()) {
                aShell->face.SetEntity (aFace);
            } else {
                Faces.back()->next.SetEntity (aFace);
            }
            Faces.push_back (aFace);
            ParaWalkBench_Link<PLANE> (aFace->surface);
            opencascade::handle<LOOP>     aLoop = ParaWalkBench_Link<LOOP> (aFace->loop);
            opencascade::handle<HALFEDGE> aFirst, aLast;
            for (int h = 0; h < 4; ++h) {
                // The first halfedge hangs on the loop, the other three on the forward of the one
                // before. The fourth one's forward stays unset: closed into a ring, the chain
                // would keep a plain walk from ending.
                opencascade::handle<HALFEDGE> aHalf = new HALFEDGE();
                (aLast.IsNull() ? aLoop->halfedge : aLast->forward).SetEntity (aHalf);
                aLast = aHalf;
                // Points back up to a node already counted, so it adds nothing to Nodes.
                aHalf->loop.SetEntity (aLoop);
                ParaWalkBench_Link<POINT> (ParaWalkBench_Link<VERTEX> (aHalf->vertex)->point);
                opencascade::handle<EDGE> anEdge = ParaWalkBench_Link<EDGE> (aHalf->edge);
                // The line also refers back to its edge as owner, the relation that
                // CurveHelper::IsEdgeOwner is later timed on.
                ParaWalkBench_Link<LINE> (anEdge->curve)->owner.SetEntity (anEdge);
                Edges.push_back (anEdge);
                // The halfedge, its vertex, point, edge and line.
                Nodes += 5;
            }
            // The face, its plane and its loop.
            Nodes += 3;
        }
    }

    ~ParaWalkBench_Body()
    {
        // Released face by face: no node lets a long chain go at once.
        for (const opencascade::handle<FACE>& aFace : Faces) {
            // Faces still holds a handle to each face here, so cutting a link frees none of them
            // yet. With the links left in place, releasing the first face could release the next
            // from within its own destructor, and so on down the chain, to a stack depth that
            // grows with the number of faces.
            aFace->next.Nullify();
        }
    }
};

struct ParaWalkBench_Figures
{
    double Seconds     = 0.0;
    long   Allocations = 0;
    long   Nodes       = 0;
};

//! Unique walks of a real file's nodes from its first one.
ParaWalkBench_Figures ParaWalkBench_WalkAll (const opencascade::handle<ParaBase_Entity>& theRoot)
{
    ParaWalkBench_All aCounter;
    // Read after the counter exists and before the clock starts, so neither setting up nor this
    // load falls into the time.
    const long        anAllocations = THE_ALLOCATIONS.load();
    const double      aStart        = VeltoBench::Now();
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (theRoot), aCounter);
    ParaWalkBench_Figures aFigures;
    aFigures.Seconds     = VeltoBench::Now() - aStart;
    aFigures.Allocations = THE_ALLOCATIONS.load() - anAllocations;
    aFigures.Nodes       = aCounter.Nodes;
    return aFigures;
}

// Both kinds of walk use the same counter and the same measuring steps, so their figures differ by
// the way of walking alone.
ParaWalkBench_Figures ParaWalkBench_Walk (const ParaWalkBench_Body& theBody, bool theIsUnique)
{
    ParaWalkBench_Counter aCounter;
    const long            anAllocations = THE_ALLOCATIONS.load();
    const double          aStart        = VeltoBench::Now();
    if (theIsUnique) {
        ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (theBody.Body), aCounter);
    } else {
        // The plain walk goes straight through Accept and keeps no record of visited nodes, so it
        // suits this acyclic body but not a graph with rings.
        theBody.Body->Accept (aCounter);
    }
    ParaWalkBench_Figures aFigures;
    aFigures.Seconds     = VeltoBench::Now() - aStart;
    aFigures.Allocations = THE_ALLOCATIONS.load() - anAllocations;
    aFigures.Nodes       = aCounter.Nodes;
    return aFigures;
}

//! Medians of theThreads copies of theWalk run at once: the wall time, and
//! the processor time per walk, which on a loaded machine tells walks that
//! slow each other down from walks that wait for a core.
struct ParaWalkBench_Parallel
{
    double Wall = 0.0;
    double Cpu  = 0.0;
};

// Each thread gets its own copy of theWalk, but what the walk captures by reference is shared, so
// it must be callable from several threads at once and outlive the joins.
template <typename F>
ParaWalkBench_Parallel ParaWalkBench_OnThreads (int theThreads, int theRuns, F theWalk)
{
    std::vector<double> aWalls, aCpus;
    for (int r = 0; r < theRuns; ++r) {
        // Started before the threads are, so the wall time includes creating and joining them.
        const VeltoBench::Stopwatch aWatch;
        std::vector<std::thread>    aPool;
        for (int t = 0; t < theThreads; ++t) {
            aPool.emplace_back (theWalk);
        }
        for (std::thread& aThread : aPool) {
            aThread.join();
        }
        aWalls.push_back (aWatch.Seconds());
        // Processor time is shared out over the walks: eight walks that use 80 ms together give 10
        // ms each.
        aCpus.push_back (aWatch.CpuSeconds() / theThreads);
    }
    return {VeltoBench::Median (aWalls), VeltoBench::Median (aCpus)};
}

void ParaWalkBench_PrintThreads (long theNodes, int theRuns, const std::function<void()>& theWalk)
{
    // Set in the pass for one thread and used as divisor in the pass for eight, so 1 must stay
    // first in the list.
    double aRate = 0.0;
    for (const int aThreads : {1, 8}) {
        const ParaWalkBench_Parallel aTime = ParaWalkBench_OnThreads (aThreads, theRuns, theWalk);
        // Nodes of all walks together: eight walks of 1,000,503 nodes in 0.1 s make about 80 M
        // nodes/s. A ratio of x8.00 would be perfect scaling, x1.00 no gain from the threads.
        const double                 aNow  = aThreads * theNodes / aTime.Wall / 1e6;
        std::printf ("  %d unique walk(s) on %d thread(s) %10.3f ms %10.2f M nodes/s %8.3f ms CPU per walk", aThreads, aThreads,
                     1000.0 * aTime.Wall, aNow, 1000.0 * aTime.Cpu);
        if (aThreads == 1) {
            aRate = aNow;
            std::printf ("\n");
        } else {
            std::printf ("  x%.2f one walk's rate\n", aNow / aRate);
        }
    }
}

//! A STEP file read by the kit, written as XT text and parsed again; null
//! when a step fails.
std::shared_ptr<ParaBase_Model> ParaWalkBench_StepAsXT (const std::string& thePath)
{
    velto::STEP_Reader     aReader;
    velto::ModelData_Model aModel;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return nullptr;
    }
    std::shared_ptr<ParaBase_Model> aWritten;
    if (!Para_Writer_Private::Transfer (aModel, aWritten, velto::Para_WriterParameters(), Base_RWInfo::Create())) {
        return nullptr;
    }
    std::stringstream aBytes;
    if (!Para_Writer_Private::WriteFile (aWritten, aBytes, false, false, true)) {
        return nullptr;
    }
    // Drops the written model before parsing, so the two graphs are not held in memory together.
    aWritten.reset();
    std::shared_ptr<ParaBase_Model> aRead;
    aBytes.seekg (0);
    // A failed parse gives null even if aRead was partly filled.
    return Para_Reader_Private::ReadFile (aBytes, aRead, false, velto::Base_ProgressStatus()) ? aRead : nullptr;
}

void ParaWalkBench_RealFile (const std::string& thePath, int theRuns)
{
    const std::shared_ptr<ParaBase_Model> aModel = ParaWalkBench_StepAsXT (thePath);
    // Nodes are numbered from 1 and slot 0 is not counted as one, so fewer than two slots means
    // there is no root to walk from.
    if (!aModel || aModel->NbSlots() < 2) {
        std::printf ("%s: not read or not written\n", thePath.c_str());
        return;
    }
    const opencascade::handle<ParaBase_Entity> aRoot = aModel->Find (1);
    std::vector<double>                        aTimes;
    ParaWalkBench_Figures                      aLast;
    for (int r = 0; r < theRuns; ++r) {
        // The node and allocation counts printed are those of the last run; the time is the median
        // of all runs.
        aLast = ParaWalkBench_WalkAll (aRoot);
        aTimes.push_back (aLast.Seconds);
    }
    const double aTime = VeltoBench::Median (aTimes);
    std::printf ("%s written as XT: %d nodes in the file\n", thePath.c_str(), aModel->NbSlots() - 1);
    std::printf ("  %-22s %9ld nodes %10.3f ms %8.2f ns/node %9ld allocations %8.4f per node\n", "unique walk", aLast.Nodes,
                 1000.0 * aTime, 1e9 * aTime / aLast.Nodes, aLast.Allocations, static_cast<double> (aLast.Allocations) / aLast.Nodes);
    ParaWalkBench_PrintThreads (aLast.Nodes, theRuns, [&aRoot] { ParaWalkBench_WalkAll (aRoot); });
}

// Gives the mean nanoseconds per call: 174,000 calls in 1.74 ms make 10 ns. The loop and what
// theCall does with the result are included, and theCalls must be above zero.
template <typename F>
double ParaWalkBench_PerCall (long theCalls, F theCall)
{
    const double aStart = VeltoBench::Now();
    for (long i = 0; i < theCalls; ++i) {
        theCall (i);
    }
    return 1e9 * (VeltoBench::Now() - aStart) / static_cast<double> (theCalls);
}

} // namespace

int main (int argc, char** argv)
{
    // At 23 nodes a face and 3 above the faces, this makes 1,000,503 nodes.
    int                      aFaces = 43500;
    int                      aRuns  = 5;
    std::vector<std::string> aSteps;
    // Stops one short of the end because each option takes a value; an option given last without
    // one is ignored, as are unknown arguments.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string (argv[i]) == "--faces") {
            // atoi gives 0 for text that is no number. At least one face keeps the divisions by
            // nodes, edges and faces valid.
            aFaces = std::max (1, std::atoi (argv[++i]));
        } else if (std::string (argv[i]) == "--runs") {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (std::string (argv[i]) == "--step") {
            aSteps.push_back (argv[++i]);
        }
    }
    const ParaWalkBench_Body aBody (aFaces);
    std::printf ("graph of %ld nodes; medians of %d runs; load %s\n", aBody.Nodes, aRuns, VeltoBench::LoadAverage().c_str());
    // Plain and unique runs alternate, so that both see the same load.
    std::vector<double>   aTimes[2];
    // Indexed by isUnique: 0 for the plain walk, 1 for the unique one.
    ParaWalkBench_Figures aLast[2];
    for (int r = 0; r < aRuns; ++r) {
        for (const bool isUnique : {false, true}) {
            aLast[isUnique] = ParaWalkBench_Walk (aBody, isUnique);
            aTimes[isUnique].push_back (aLast[isUnique].Seconds);
        }
    }
    for (const bool isUnique : {false, true}) {
        const double aTime = VeltoBench::Median (aTimes[isUnique]);
        std::printf ("  %-22s %9ld nodes %10.3f ms %8.2f ns/node %9ld allocations %8.4f per node", isUnique ? "unique walk" : "plain walk",
                     aLast[isUnique].Nodes, 1000.0 * aTime, 1e9 * aTime / aLast[isUnique].Nodes, aLast[isUnique].Allocations,
                     static_cast<double> (aLast[isUnique].Allocations) / aLast[isUnique].Nodes);
        if (isUnique) {
            // The plain walk's times in aTimes[0] are complete by now, since both kinds were run
            // before this loop prints.
            std::printf ("  x%.2f the plain walk\n", aTime / VeltoBench::Median (aTimes[0]));
        } else {
            std::printf ("\n");
        }
    }
    ParaWalkBench_PrintThreads (aBody.Nodes, aRuns, [&aBody] { ParaWalkBench_Walk (aBody, true); });
    const long                         aCalls = static_cast<long> (aBody.Edges.size());
    std::vector<opencascade::handle<TRIMMED_CURVE> > aTrimmed;
    for (const opencascade::handle<EDGE>& anEdge : aBody.Edges) {
        // Wraps each edge's line in a trimmed curve ahead of the timings, so that creating them is
        // not charged to ParamScale.
        opencascade::handle<TRIMMED_CURVE> aCurve = new TRIMMED_CURVE();
        aCurve->basis_curve = anEdge->curve;
        aTrimmed.push_back (aCurve);
    }
    // Takes in the helpers' results so that the calls cannot be optimized away. The atomic
    // addition costs the same in each row and is part of the figure.
    std::atomic<long> aSink (0);
    std::printf ("helpers over %ld edges (ns per call)\n", aCalls);
    std::printf ("  %-34s %8.2f\n", "EDGEHelper::StartVertex", ParaWalkBench_PerCall (aCalls, [&] (long i) {
                     aSink += ParaSchema_EDGEHelper::StartVertex (*aBody.Edges[static_cast<size_t> (i)]).HasEntity();
                 }));
    std::printf ("  %-34s %8.2f\n", "EDGEHelper::NumberOfParentFaces", ParaWalkBench_PerCall (aCalls, [&] (long i) {
                     aSink += ParaSchema_EDGEHelper::NumberOfParentFaces (*aBody.Edges[static_cast<size_t> (i)]);
                 }));
    std::printf ("  %-34s %8.2f\n", "CurveHelper::IsEdgeOwner", ParaWalkBench_PerCall (aCalls, [&] (long i) {
                     aSink += ParaSchema_CurveHelper::IsEdgeOwner (static_cast<const Curve&> (*aBody.Edges[static_cast<size_t> (i)]->curve.get()));
                 }));
    std::printf ("  %-34s %8.2f\n", "ParamScale of a trimmed line", ParaWalkBench_PerCall (aCalls, [&] (long i) {
                     aSink += aTrimmed[static_cast<size_t> (i)]->ParamScale (25.4) > 1.0;
                 }));
    // Runs once per face, not per edge, as each face has one surface. Each surface is compared
    // with itself, so the time is that of a match.
    std::printf ("  %-34s %8.2f\n", "SurfaceHelper::IsSame", ParaWalkBench_PerCall (static_cast<long> (aBody.Faces.size()), [&] (long i) {
                     const Surface& aSurface = static_cast<const Surface&> (*aBody.Faces[static_cast<size_t> (i)]->surface.get());
                     aSink += ParaSchema_SurfaceHelper::IsSame (aSurface, aSurface);
                 }));
    for (const std::string& aStep : aSteps) {
        ParaWalkBench_RealFile (aStep, aRuns);
    }
    // Reading the sum here makes it count towards the program's result.
    return aSink.load() < 0 ? 1 : 0;
}
