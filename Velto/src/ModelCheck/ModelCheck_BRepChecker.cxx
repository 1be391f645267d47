/*
 * Runs the selected checking tools over a shape's whole sub-shape tree and answers queries about
 * what they report. Check resets the state in Prepare, then Walk visits the tree with children
 * before parents and passes each tool's answer to Store. In concurrent mode Walk hands a run of
 * faces to RunParallel, which walks each face with a problem map of its own and merges the maps.
 * The public class works on the shared implementation object, where the indexes by level and by
 * number are built at the first query that needs them.
 */
#include <ModelCheck_BRepChecker.hxx>
#include <ModelCheck_BRepCheckerImpl.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_Settings.hxx>
#include <ModelCheck_CompositeProblem.hxx>
#include <ModelCheck_ContinuityTool.hxx>
#include <ModelCheck_IntersectionTool.hxx>
#include <ModelCheck_OverlapTool.hxx>
#include <ModelCheck_SizeTool.hxx>
#include <ModelCheck_ToleranceTool.hxx>
#include <ModelCheck_TopologyTool.hxx>

#include <TopExp.hxx>
#include <TopoDS_Iterator.hxx>

#include <tbb/parallel_pipeline.h>

#include <stdexcept>

namespace velto {
namespace internal {

namespace {

//! Sampling counts above this are clamped when the tools are built: a
//! check of millions of samples per edge pair would not end in useful time.
const uint64_t THE_ModelCheck_BRepChecker_MaxControlPoints = 100000;

// A count equal to the limit passes: 100000 stays, 100001 becomes 100000 with a warning. The
// stored option keeps its value; just the tool gets the clamped one.
uint64_t ModelCheck_BRepChecker_Clamped (uint64_t theCount, const char* theName)
{
    if (theCount > THE_ModelCheck_BRepChecker_MaxControlPoints) {
        VELTO_LOG_WARNING ("B-rep checker: " << theName << " " << theCount << " clamped to "
                                             << THE_ModelCheck_BRepChecker_MaxControlPoints);
        return THE_ModelCheck_BRepChecker_MaxControlPoints;
    }
    return theCount;
}

//! Occurrences in the tree: a sub-shape met several times counts each time.
size_t ModelCheck_BRepChecker_Occurrences (const TopoDS_Shape& theShape)
{
    // Starts at 1 for the shape itself. A box with one solid, one shell, six faces of one wire
    // each, four edges per wire and two vertices per edge gives 1 + 1 + 6 + 6 + 24 + 48 = 86.
    size_t aCount = 1;
    for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
        aCount += ModelCheck_BRepChecker_Occurrences (anIt.Value());
    }
    return aCount;
}

// The constructor makes one map entry for each level listed here. A level left out would make
// Problems throw as long as no problem of that level was found.
const ModelCheck_ErrorLevel THE_ModelCheck_BRepChecker_Levels[] = { ModelCheck_ErrorLevel::Error, ModelCheck_ErrorLevel::Warning1,
                                                                    ModelCheck_ErrorLevel::Warning2, ModelCheck_ErrorLevel::Warning3,
                                                                    ModelCheck_ErrorLevel::Warning4 };

} // namespace

ModelCheck_BRepCheckerImpl::ModelCheck_BRepCheckerImpl (const ModelCheck_BRepChecker::Options& theOptions)
    : myOptions (theOptions),
      myConcurrency (Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true))
{
    // The subscript creates an empty entry per level, so that a look-up with at() finds an empty
    // list instead of throwing when a level has no problems.
    for (ModelCheck_ErrorLevel aLevel : THE_ModelCheck_BRepChecker_Levels) {
        myProblemsByLevel[aLevel];
    }
}

void ModelCheck_BRepCheckerImpl::Prepare()
{
    // The tools receive plain values, so a changed option reaches them only through a rebuild.
    // With unchanged options the same tool objects serve the next check.
    if (myOptionsChanged) {
        myTools.clear();
        const int aMask = myOptions.Tools();
        // The order of these tests is the order in which the tools run on a shape. Mask 5 gives
        // continuity, then overlap. With mask 0 the walk still runs, but there is no tool to
        // report anything.
        if (aMask & 1) {
            myTools.push_back (std::make_shared<ModelCheck_ContinuityTool> (myOptions.SurfaceContinuity(), myOptions.CurveContinuity()));
        }
        if (aMask & 2) {
            myTools.push_back (std::make_shared<ModelCheck_IntersectionTool>());
        }
        if (aMask & 4) {
            myTools.push_back (std::make_shared<ModelCheck_OverlapTool> (
                ModelCheck_BRepChecker_Clamped (myOptions.OverlapControlPoints(), "overlap control points"), myOptions.AllowedOverlap()));
        }
        if (aMask & 8) {
            myTools.push_back (std::make_shared<ModelCheck_SizeTool> (myOptions.WireBBoxDiagLength(), myOptions.EdgeBBoxDiagLength()));
        }
        if (aMask & 16) {
            myTools.push_back (std::make_shared<ModelCheck_ToleranceTool> (
                myOptions.ToleranceThreshold(),
                ModelCheck_BRepChecker_Clamped (myOptions.ToleranceControlPoints(), "tolerance control points"),
                myOptions.UseSameParam()));
        }
        if (aMask & 32) {
            myTools.push_back (std::make_shared<ModelCheck_TopologyTool>());
        }
    }
    myOptionsChanged = false;
    myProblemsByShape.clear();
    // Empties the inner maps and keeps the five level entries, which the look-up by level relies
    // on.
    for (auto& aLevel : myProblemsByLevel) {
        aLevel.second.clear();
    }
    myIds.Clear();
    myLevelsFilled = false;
    myIdsFilled    = false;
}

bool ModelCheck_BRepCheckerImpl::Check (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return false;
    }
    myShape = theShape;
    Prepare();
    // Counts the whole tree before the walk, because the progress range needs the total: Walk
    // makes one step of 1 for each occurrence.
    const size_t       aCount = ModelCheck_BRepChecker_Occurrences (theShape);
    Base_ProgressScope aScope (myProgressStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aCount));
    // Lives for one check and is shared by all of its walks, parallel ones included, so that a new
    // check starts with no shape marked as seen.
    VisitedSet                        aVisited;
    ModelCheck_BaseTool::AncestorList anAncestors;
    Walk (theShape, anAncestors, myProblemsByShape, aScope, aVisited);
    // A cancelled check is no clean bill of health: what it found stays,
    // but it does not report success.
    return !myProgressStatus.WasCanceled();
}

// Files an answer under its shape. An answer without a problem must not create an entry, since
// HasProblems and ProblematicShapes take every key of the map as a shape with problems.
void ModelCheck_BRepCheckerImpl::Store (ProblemsByShape& theProblems, const TopoDS_Shape& theShape,
                                        const ModelCheck_BaseTool::ProblemPtr& theAnswer)
{
    if (!theAnswer || theAnswer->Type() == ModelCheck_ProblemType::NoProblem) {
        return;
    }
    // Composites are flattened in order: one holding A and a composite of B and C is stored as A,
    // B, C. Null members are skipped. The cast relies on the type value telling the class.
    if (theAnswer->Type() == ModelCheck_ProblemType::Composite) {
        for (const ModelCheck_BaseTool::ProblemPtr& aMember : static_cast<const ModelCheck_CompositeProblem&> (*theAnswer).Problems()) {
            if (aMember && aMember->Type() == ModelCheck_ProblemType::Composite) {
                Store (theProblems, theShape, aMember);
            } else if (aMember) {
                theProblems[theShape].push_back (aMember);
            }
        }
        return;
    }
    theProblems[theShape].push_back (theAnswer);
}

void ModelCheck_BRepCheckerImpl::Walk (const TopoDS_Shape& theStart, ModelCheck_BaseTool::AncestorList& theAncestors,
                                       ProblemsByShape& theProblems, const Base_ProgressScope& theScope, VisitedSet& theVisited)
{
    // Post-order over occurrences with the ancestor list as the stack; beside
    // it, each stacked shape's iteration over its children, where the walk
    // resumes when a child is finished.
    const size_t                 anEntry = theAncestors.size();
    std::vector<TopoDS_Iterator> aChildren;
    theAncestors.push_back (theStart);
    aChildren.emplace_back (theStart);
    // Each round finishes one shape: it goes down to the first unvisited leaf or stops at a shape
    // whose children are done, then checks it. For a shape S with children A and B, where A has a
    // child C, the rounds check C, A, B, S.
    while (theAncestors.size() > anEntry) {
        if (myProgressStatus.WasCanceled()) {
            break;
        }
        const Base_ProgressScope aStep (theScope, 1.f);
        for (;;) {
            // Fetched anew in each turn, because emplace_back below may move the iterators to new
            // storage.
            TopoDS_Iterator& anIt = aChildren.back();
            if (!anIt.More()) {
                break;
            }
            // Taken as a copy, since the iterator overwrites its current value when it advances.
            const TopoDS_Shape aChild = anIt.Value();
            // RunParallel takes this face and all children after it, whatever their type, so
            // nothing is left to iterate and the parent is finished in this same round.
            if (myConcurrency && aChild.ShapeType() == TopAbs_FACE) {
                RunParallel (anIt, theAncestors, theProblems, theScope, theVisited);
                break;
            }
            // Must come before emplace_back, which can leave anIt dangling. It also makes the walk
            // resume at the next sibling.
            anIt.Next();
            theAncestors.push_back (aChild);
            aChildren.emplace_back (aChild);
        }
        const TopoDS_Shape aCurrent = theAncestors.back();
        // Removed before the tools run, so that the list they get holds just the shapes above the
        // current one, outermost first.
        theAncestors.pop_back();
        aChildren.pop_back();
        // The insertion tells one walk alone that it came first, even when several threads meet
        // the same shape. An edge shared by two faces is thus checked once on its own and twice
        // with its ancestors.
        const bool isFirstVisit = theVisited.insert (aCurrent).second;
        for (const std::shared_ptr<ModelCheck_BaseTool>& aTool : myTools) {
            if (isFirstVisit) {
                Store (theProblems, aCurrent, aTool->Perform (aCurrent));
            }
            Store (theProblems, aCurrent, aTool->Perform (aCurrent, theAncestors));
        }
    }
    // A cancelled walk leaves its part of the stack behind; the caller's
    // ancestors stay as they were.
    while (theAncestors.size() > anEntry) {
        theAncestors.pop_back();
    }
}

void ModelCheck_BRepCheckerImpl::RunParallel (TopoDS_Iterator& theChildren, const ModelCheck_BaseTool::AncestorList& theAncestors,
                                              ProblemsByShape& theProblems, const Base_ProgressScope& theScope, VisitedSet& theVisited)
{
    typedef std::shared_ptr<ProblemsByShape> MapPtr;
    // The limit of 16 bounds how many faces are in work at once, and with them the number of
    // unmerged maps. The call returns when all stages are done, so the references taken by the
    // filters stay valid.
    tbb::parallel_pipeline (
        16,
        tbb::make_filter<void, TopoDS_Shape> (tbb::filter_mode::serial_in_order,
                                              [&theChildren, this] (tbb::flow_control& theControl) {
                                                  // This stage is serial and alone in using the
                                                  // iterator while the pipeline runs, so the iterator
                                                  // needs no lock. The shape returned after stop() is
                                                  // discarded.
                                                  if (!theChildren.More() || myProgressStatus.WasCanceled()) {
                                                      theControl.stop();
                                                      return TopoDS_Shape();
                                                  }
                                                  const TopoDS_Shape aChild = theChildren.Value();
                                                  theChildren.Next();
                                                  return aChild;
                                              })
            & tbb::make_filter<TopoDS_Shape, MapPtr> (tbb::filter_mode::parallel,
                                                      [&] (const TopoDS_Shape& theChild) {
                                                          // Walk pushes to and pops from its ancestor list, so
                                                          // each item needs its own copy. The visited set and
                                                          // the progress scope are shared instead.
                                                          ModelCheck_BaseTool::AncestorList anAncestors (theAncestors);
                                                          const MapPtr aMap = std::make_shared<ProblemsByShape>();
                                                          Walk (theChild, anAncestors, *aMap, theScope, theVisited);
                                                          return aMap;
                                                      })
            & tbb::make_filter<MapPtr, void> (tbb::filter_mode::serial_in_order, [&theProblems] (const MapPtr& theMap) {
                  for (const auto& anEntry : *theMap) {
                      // Appends, because faces can share edges and vertices, and a shape may
                      // already have problems from an earlier face. This stage is serial, so
                      // theProblems needs no lock.
                      ProblemList& aList = theProblems[anEntry.first];
                      aList.insert (aList.end(), anEntry.second.begin(), anEntry.second.end());
                  }
              }));
    // The input stops early on cancellation: the rest is not checked.
    while (theChildren.More()) {
        theChildren.Next();
    }
}

void ModelCheck_BRepCheckerImpl::FillLevels()
{
    // The flag is read under the lock, so of several simultaneous readers one builds the index and
    // the others wait and find it ready.
    const std::lock_guard<std::mutex> aLock (myIndexMutex);
    if (myLevelsFilled) {
        return;
    }
    for (const auto& anEntry : myProblemsByShape) {
        for (const ModelCheck_BaseTool::ProblemPtr& aProblem : anEntry.second) {
            // A multimap keeps several problems of one type. The entry shares the problem object
            // with the map by shape and does not duplicate it.
            myProblemsByLevel[aProblem->Level()].emplace (aProblem->Type(), std::make_pair (anEntry.first, aProblem));
        }
    }
    myLevelsFilled = true;
}

void ModelCheck_BRepCheckerImpl::FillIds()
{
    const std::lock_guard<std::mutex> aLock (myIndexMutex);
    // Before the first check there is no shape to number. The flag then stays false, so that a
    // query after a check still builds the map.
    if (myIdsFilled || myShape.IsNull()) {
        return;
    }
    // MapShapes adds to what the map holds, so the numbering relies on Prepare having cleared it.
    TopExp::MapShapes (myShape, myIds);
    myIdsFilled = true;
}

} // namespace internal

ModelCheck_BRepChecker::ModelCheck_BRepChecker()
    : myImpl (std::make_shared<internal::ModelCheck_BRepCheckerImpl> (Options()))
{}

ModelCheck_BRepChecker::ModelCheck_BRepChecker (const Options& theOptions)
    : myImpl (std::make_shared<internal::ModelCheck_BRepCheckerImpl> (theOptions))
{}

const ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::GetOptions() const
{
    return myImpl->myOptions;
}

ModelCheck_BRepChecker::Options& ModelCheck_BRepChecker::SetOptions()
{
    // Set by the call itself, whether or not a value changes afterwards. A reference kept past the
    // next check does not set it again, so call this method anew for further changes.
    myImpl->myOptionsChanged = true;
    return myImpl->myOptions;
}

void ModelCheck_BRepChecker::SetOptions (const Options& theOptions)
{
    // The assignment makes the checker share the values of theOptions. Copies of its former
    // options keep theirs.
    myImpl->myOptions        = theOptions;
    myImpl->myOptionsChanged = true;
}

bool ModelCheck_BRepChecker::Check (const TopoDS_Shape& theShape)
{
    return myImpl->Check (theShape);
}

const TopoDS_Shape& ModelCheck_BRepChecker::Shape() const
{
    return myImpl->myShape;
}

bool ModelCheck_BRepChecker::HasProblems() const
{
    return !myImpl->myProblemsByShape.empty();
}

std::vector<TopoDS_Shape> ModelCheck_BRepChecker::ProblematicShapes() const
{
    std::vector<TopoDS_Shape> aShapes;
    aShapes.reserve (myImpl->myProblemsByShape.size());
    // The order is that of a hash map and carries no meaning.
    for (const auto& anEntry : myImpl->myProblemsByShape) {
        aShapes.push_back (anEntry.first);
    }
    return aShapes;
}

size_t ModelCheck_BRepChecker::NumberOfProblems (const TopoDS_Shape& theShape) const
{
    // Uses find, so that a shape without problems counts as 0, where Problems would throw.
    const auto anIt = myImpl->myProblemsByShape.find (theShape);
    return anIt == myImpl->myProblemsByShape.end() ? 0 : anIt->second.size();
}

const ModelCheck_BRepChecker::ProblemList& ModelCheck_BRepChecker::Problems (const TopoDS_Shape& theShape) const
{
    return myImpl->myProblemsByShape.at (theShape);
}

size_t ModelCheck_BRepChecker::NumberOfProblems (ModelCheck_ErrorLevel theLevel) const
{
    return Problems (theLevel).size();
}

const ModelCheck_BRepChecker::ProblemsByType& ModelCheck_BRepChecker::Problems (ModelCheck_ErrorLevel theLevel) const
{
    // Has to come first: until it has run after a check, the level maps are empty. The returned
    // reference shows the contents of the last check until the next one clears them.
    myImpl->FillLevels();
    return myImpl->myProblemsByLevel.at (theLevel);
}

size_t ModelCheck_BRepChecker::FindID (const TopoDS_Shape& theShape) const
{
    myImpl->FillIds();
    return theShape.IsNull() ? 0 : static_cast<size_t> (myImpl->myIds.FindIndex (theShape));
}

const TopoDS_Shape& ModelCheck_BRepChecker::FindShape (size_t theId) const
{
    // Static, so that a reference to it can be returned for an unknown id.
    static const TopoDS_Shape THE_NULL_SHAPE;
    myImpl->FillIds();
    // Also covers the time before the first check, when the map is empty and no id is in range.
    if (theId < 1 || theId > static_cast<size_t> (myImpl->myIds.Extent())) {
        return THE_NULL_SHAPE;
    }
    return myImpl->myIds.FindKey (static_cast<int> (theId));
}

Base_ProgressStatus& ModelCheck_BRepChecker::ProgressStatus()
{
    // Walk polls this object before each shape, so a cancellation requested here takes effect
    // between two shapes, not within a running tool.
    return myImpl->myProgressStatus;
}

const Base_ProgressStatus& ModelCheck_BRepChecker::ProgressStatus() const
{
    return myImpl->myProgressStatus;
}

} // namespace velto
