/*
 * Declares the state that all copies of a checker share, together with the steps that fill it.
 * Check runs Prepare and then Walk, which collects problems by shape; the two Fill methods later
 * derive the other indexes from that result and from the checked shape. Results and indexes belong
 * to the last check and are cleared together at the start of the next.
 */
#ifndef _ModelCheck_BRepCheckerImpl_HeaderFile
#define _ModelCheck_BRepCheckerImpl_HeaderFile

#include <Base_ProgressScope.hxx>
#include <ModelCheck_BRepChecker.hxx>
#include <ModelCheck_BaseTool.hxx>

#include <NCollection_IndexedMap.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopTools_ShapeMapHasher.hxx>

#include <tbb/concurrent_unordered_set.h>

#include <climits>
#include <mutex>
#include <unordered_map>

namespace velto {
namespace internal {

//! Shapes by entity and location, orientation ignored, as the kernel's
//! shape maps take them.
struct ModelCheck_BRepCheckerImpl_ShapeHash
{
    // Must agree with the equality below: shapes that are IsSame need equal hashes. The kernel's
    // hash leaves out the orientation, so a forward and a reversed use of one edge share a key.
    size_t operator() (const TopoDS_Shape& theShape) const { return static_cast<size_t> (theShape.HashCode (INT_MAX)); }
};

struct ModelCheck_BRepCheckerImpl_ShapeSame
{
    bool operator() (const TopoDS_Shape& theA, const TopoDS_Shape& theB) const { return theA.IsSame (theB); }
};

//! The state behind ModelCheck_BRepChecker.
class ModelCheck_BRepCheckerImpl
{
public:
    typedef ModelCheck_BRepChecker::ProblemList                                                                     ProblemList;
    typedef std::unordered_map<TopoDS_Shape, ProblemList, ModelCheck_BRepCheckerImpl_ShapeHash,
                               ModelCheck_BRepCheckerImpl_ShapeSame>                                                ProblemsByShape;
    typedef std::map<ModelCheck_ErrorLevel, ModelCheck_BRepChecker::ProblemsByType>                                 ProblemsByLevel;
    // A concurrent set, because parallel walks insert into it at the same time.
    typedef tbb::concurrent_unordered_set<TopoDS_Shape, ModelCheck_BRepCheckerImpl_ShapeHash,
                                          ModelCheck_BRepCheckerImpl_ShapeSame>                                     VisitedSet;
    typedef std::vector<std::shared_ptr<ModelCheck_BaseTool>>                                                       ToolList;

    explicit ModelCheck_BRepCheckerImpl (const ModelCheck_BRepChecker::Options& theOptions);

    bool Check (const TopoDS_Shape& theShape);

    //! Fill the lazy indexes once per check; safe from several readers.
    void FillLevels();
    void FillIds();

    //! The tools of the last check, in tool-mask order.
    const ToolList& Tools() const { return myTools; }

    Base_ProgressStatus                        myProgressStatus;
    ModelCheck_BRepChecker::Options            myOptions;
    TopoDS_Shape                               myShape;
    ToolList                                   myTools;
    ProblemsByShape                            myProblemsByShape;
    // Holds its five level entries from construction on; a check empties them but does not remove
    // them.
    ProblemsByLevel                            myProblemsByLevel;
    NCollection_IndexedMap<TopoDS_Shape, TopTools_ShapeMapHasher> myIds;
    bool                                       myLevelsFilled   = false;
    bool                                       myIdsFilled      = false;
    // Starts as true, so that the first check builds the tools.
    bool                                       myOptionsChanged = true;
    // Read from the settings once, in the constructor; a later change of the setting does not
    // reach this object.
    bool                                       myConcurrency;
    // Guards the two lazy indexes and their flags, not the results that a running check writes.
    std::mutex                                 myIndexMutex;

private:
    void Prepare();
    // Leaves theAncestors as it found it, also after a cancellation.
    void Walk (const TopoDS_Shape& theStart, ModelCheck_BaseTool::AncestorList& theAncestors, ProblemsByShape& theProblems,
               const Base_ProgressScope& theScope, VisitedSet& theVisited);
    void RunParallel (TopoDS_Iterator& theChildren, const ModelCheck_BaseTool::AncestorList& theAncestors,
                      ProblemsByShape& theProblems, const Base_ProgressScope& theScope, VisitedSet& theVisited);
    // Static and limited to the map it is given, so parallel walks can call it on their own maps
    // without a lock.
    static void Store (ProblemsByShape& theProblems, const TopoDS_Shape& theShape, const ModelCheck_BaseTool::ProblemPtr& theAnswer);
};

} // namespace internal
} // namespace velto

#endif
