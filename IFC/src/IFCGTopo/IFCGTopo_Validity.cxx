#include <IFCGTopo_Validity.hxx>

#include <BRepCheck.hxx>
#include <BRepCheck_Edge.hxx>
#include <BRepCheck_Face.hxx>
#include <BRepCheck_IndexedDataMapOfShapeResult.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepCheck_Solid.hxx>
#include <BRepCheck_Vertex.hxx>
#include <BRepCheck_Wire.hxx>
#include <BRep_Builder.hxx>
#include <BRep_PointRepresentation.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <Standard_NullObject.hxx>
#include <TopExp_Explorer.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace velto {
namespace internal {
namespace IFCGTopo_ValidityLocal {

//! The kernel's check of one kind of shape, which the classes below make
//! faster in one kind of context: each asks here whether a context was
//! checked, and keeps its findings where the kernel's own would be kept.
template <typename Check>
class Contextual : public Check
{
public:
    using Check::Check;

protected:
    //! The list of theContext's findings, bound empty on first sight; null
    //! where it was bound before (checked, or being checked on another
    //! thread).
    opencascade::handle<NCollection_Shared<BRepCheck_ListOfStatus>> Bind (const TopoDS_Shape& theContext)
    {
        const Standard_Mutex::Sentry aLock (this->myMutex.get());
        if (this->myMap.IsBound (theContext)) {
            return opencascade::handle<NCollection_Shared<BRepCheck_ListOfStatus>>();
        }
        return *this->myMap.Bound (theContext, new NCollection_Shared<BRepCheck_ListOfStatus>());
    }

    //! Whether theContext was bound.
    bool IsBound (const TopoDS_Shape& theContext)
    {
        const Standard_Mutex::Sentry aLock (this->myMutex.get());
        return this->myMap.IsBound (theContext);
    }

    //! theList as the kernel leaves a list without findings.
    static void Close (NCollection_Shared<BRepCheck_ListOfStatus>& theList)
    {
        if (theList.IsEmpty()) {
            theList.Append (BRepCheck_NoError);
        }
    }
};

//! A vertex's check that, on a face, tests its point on the face's surface
//! as the kernel's does, without first looking for it among the face's
//! vertices: it is asked only of the face's own. Of any other context, the
//! kernel's.
class FaceVertex : public Contextual<BRepCheck_Vertex>
{
public:
    explicit FaceVertex (const TopoDS_Vertex& theVertex)
        : Contextual (theVertex)
    {
    }

    void InContext (const TopoDS_Shape& theFace) override
    {
        if (theFace.ShapeType() != TopAbs_FACE) {
            BRepCheck_Vertex::InContext (theFace);
            return;
        }
        const opencascade::handle<NCollection_Shared<BRepCheck_ListOfStatus>> aList = Bind (theFace);
        if (aList.IsNull()) {
            return;
        }
        const BRep_TVertex*         aVertex = static_cast<const BRep_TVertex*> (myShape.TShape().get());
        const BRep_TFace*           aFace = static_cast<const BRep_TFace*> (theFace.TShape().get());
        const gp_Pnt&               aPoint = aVertex->Pnt();
        const Handle (Geom_Surface)& aSurface = aFace->Surface();
        const TopLoc_Location       aPlace = (theFace.Location() * aFace->Location()).Predivided (myShape.Location());
        double                      aTolerance = std::max (BRep_Tool::Tolerance (TopoDS::Vertex (myShape)), BRep_Tool::Tolerance (TopoDS::Face (theFace)));
        aTolerance *= aTolerance;
        for (BRep_ListIteratorOfListOfPointRepresentation anIt (aVertex->Points()); anIt.More(); anIt.Next()) {
            const Handle (BRep_PointRepresentation)& aRepresentation = anIt.Value();
            if (aRepresentation->IsPointOnSurface (aSurface, aPlace)) {
                gp_Pnt aControl = aSurface->Value (aRepresentation->Parameter(), aRepresentation->Parameter2());
                aControl.Transform (aPlace.Transformation());
                if (aPoint.SquareDistance (aControl) > aTolerance) {
                    BRepCheck::Add (*aList, BRepCheck_InvalidPointOnSurface);
                }
            }
        }
        Close (*aList);
    }
};

//! An edge's check that, on a face, runs the kernel's on a face of the
//! same surface at the same place that holds this edge alone, and keeps
//! what it finds as found on the face: the kernel's looks for the edge
//! among all the face's edges first, and reads of the face no more than
//! its surface and place.
class FaceEdge : public Contextual<BRepCheck_Edge>
{
public:
    explicit FaceEdge (const TopoDS_Edge& theEdge)
        : Contextual (theEdge)
    {
    }

    void InContext (const TopoDS_Shape& theFace) override
    {
        if (theFace.ShapeType() != TopAbs_FACE) {
            BRepCheck_Edge::InContext (theFace);
            return;
        }
        if (IsBound (theFace)) {
            return;
        }
        // The face's place and its surface's in one, on a face left where
        // it is: the edge then lies in it as it lies in the face.
        const BRep_TFace* aFace = static_cast<const BRep_TFace*> (theFace.TShape().get());
        BRep_Builder      aBuilder;
        TopoDS_Face       anAlone;
        aBuilder.MakeFace (anAlone, aFace->Surface(), theFace.Location() * aFace->Location(), aFace->Tolerance());
        TopoDS_Wire aWire;
        aBuilder.MakeWire (aWire);
        aBuilder.Add (aWire, myShape);
        aBuilder.Add (anAlone, aWire);
        const auto aKeep = [&] {
            const Standard_Mutex::Sentry                                            aLock (myMutex.get());
            const opencascade::handle<NCollection_Shared<BRepCheck_ListOfStatus>>* aList = myMap.Seek (anAlone);
            if (aList) {
                const opencascade::handle<NCollection_Shared<BRepCheck_ListOfStatus>> aFound = *aList;
                myMap.UnBind (anAlone);
                myMap.Bind (theFace, aFound);
            }
        };
        try {
            BRepCheck_Edge::InContext (anAlone);
        } catch (...) {
            aKeep();
            throw;
        }
        aKeep();
    }
};

//! A shell's check that, in a solid, first tests the orientation of its
//! faces along their edges as the kernel's does, from one table of where
//! each edge lies on each face, and leaves the verdict to the kernel's own
//! test wherever that finds anything but the faces running their edges
//! opposite ways: the kernel's looks for each edge among all the edges of
//! both its faces, and on a slab whose face holds the edges of all its
//! holes that one test was the long pole of the whole analysis.
class FaceShell : public Contextual<BRepCheck_Shell>
{
public:
    explicit FaceShell (const TopoDS_Shell& theShell)
        : Contextual (theShell)
    {
    }

    void InContext (const TopoDS_Shape& theSolid) override
    {
        if (theSolid.ShapeType() != TopAbs_SOLID) {
            BRepCheck_Shell::InContext (theSolid);
            return;
        }
        const opencascade::handle<NCollection_Shared<BRepCheck_ListOfStatus>> aList = Bind (theSolid);
        if (aList.IsNull()) {
            return;
        }
        TopExp_Explorer anIt (theSolid, TopAbs_SHELL);
        while (anIt.More() && !anIt.Current().IsSame (myShape)) {
            anIt.Next();
        }
        if (!anIt.More()) {
            BRepCheck::Add (*aList, BRepCheck_SubshapeNotInShape);
            return;
        }
        const BRepCheck_Status aClosed = Closed();
        if (aClosed != BRepCheck_NoError) {
            BRepCheck::Add (*aList, aClosed);
        } else if (!IsUnorientable()) {
            BRepCheck::Add (*aList, IsOrientedAlong() ? BRepCheck_NoError : Orientation());
        }
        Close (*aList);
    }

private:
    //! True where the kernel's orientation test finds no fault: no face
    //! twice, and along each edge met by two faces, the two run it opposite
    //! ways (a seam, met twice by its face, both ways in the second); along
    //! an edge of more faces, as many run it forward as reversed. False
    //! wherever it might find one, for it to say what.
    bool IsOrientedAlong() const
    {
        // The faces as the shell holds them, numbered in its order; edges
        // that lie in an oriented face other than forward or reversed are
        // left out, as the kernel leaves them.
        std::vector<TopoDS_Shape> aFaces;
        {
            TopTools_MapOfShape aDone;
            for (TopExp_Explorer aFace (myShape, TopAbs_FACE); aFace.More(); aFace.Next()) {
                if (!aDone.Add (aFace.Current())) {
                    return false;
                }
                aFaces.push_back (aFace.Current());
            }
        }
        const auto   isOriented = [] (const TopoDS_Shape& theShape) {
            return theShape.Orientation() == TopAbs_FORWARD || theShape.Orientation() == TopAbs_REVERSED;
        };
        TopTools_MapOfShape anAvoided;
        for (const TopoDS_Shape& aFace : aFaces) {
            if (isOriented (aFace)) {
                for (TopExp_Explorer anEdge (aFace, TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
                    if (!isOriented (anEdge.Current())) {
                        anAvoided.Add (anEdge.Current());
                    }
                }
            }
        }
        // Each edge's places: the face's number and the way the face runs
        // it, in the order of the faces and, on each, of its edges.
        typedef std::vector<std::pair<int, TopAbs_Orientation>> Places;
        NCollection_IndexedDataMap<TopoDS_Shape, Places, TopTools_ShapeMapHasher> anEdges;
        for (size_t f = 0; f < aFaces.size(); ++f) {
            if (!isOriented (aFaces[f])) {
                continue;
            }
            for (TopExp_Explorer anEdge (aFaces[f], TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
                if (anAvoided.Contains (anEdge.Current())) {
                    continue;
                }
                Places* aPlaces = anEdges.ChangeSeek (anEdge.Current());
                if (!aPlaces) {
                    aPlaces = &anEdges.ChangeFromIndex (anEdges.Add (anEdge.Current(), Places()));
                }
                aPlaces->emplace_back (static_cast<int> (f), anEdge.Current().Orientation());
            }
        }
        for (int i = 1; i <= anEdges.Extent(); ++i) {
            if (BRep_Tool::Degenerated (TopoDS::Edge (anEdges.FindKey (i)))) {
                continue;
            }
            const Places& aPlaces = anEdges.FindFromIndex (i);
            // The way the face of aPlaces[k] runs the edge where the kernel
            // reads it: at the face's first place, or, met again, its next.
            const auto aWay = [&] (size_t k, bool isAgain, TopAbs_Orientation& theWay) {
                size_t aFirst = 0;
                while (aPlaces[aFirst].first != aPlaces[k].first) {
                    ++aFirst;
                }
                size_t aPlace = aFirst;
                if (isAgain) {
                    do {
                        ++aPlace;
                    } while (aPlace < aPlaces.size() && aPlaces[aPlace].first != aPlaces[k].first);
                    if (aPlace == aPlaces.size()) {
                        return false;
                    }
                }
                theWay = aPlaces[aPlace].second;
                return true;
            };
            TopAbs_Orientation aWayOf0 = TopAbs_FORWARD, aWayOf1 = TopAbs_FORWARD;
            if (aPlaces.size() <= 2) {
                if (aPlaces.size() < 2 || aPlaces[0].first == aPlaces[1].first) {
                    continue;
                }
                aWay (0, false, aWayOf0);
                aWay (1, false, aWayOf1);
                if (aWayOf0 == aWayOf1) {
                    // The second face may run the edge twice, a seam of its
                    // own: then the kernel reads it again there.
                    if (!aWay (1, true, aWayOf1) || aWayOf1 == aWayOf0) {
                        return false;
                    }
                }
                continue;
            }
            int                aNbForward = 0, aNbReversed = 0;
            std::vector<int>   aMet;
            for (size_t k = 0; k < aPlaces.size(); ++k) {
                const bool isAgain = std::find (aMet.begin(), aMet.end(), aPlaces[k].first) != aMet.end();
                TopAbs_Orientation aWayOfK = TopAbs_FORWARD;
                if (!aWay (k, isAgain, aWayOfK)) {
                    return false;
                }
                (aWayOfK == TopAbs_FORWARD ? aNbForward : aNbReversed) += 1;
                aMet.push_back (aPlaces[k].first);
            }
            if (aNbForward != aNbReversed) {
                return false;
            }
        }
        return true;
    }
};

//! The kernel's analysis of a shape, sub-shape by sub-shape, with the
//! vertices of faces checked as FaceVertex does.
class Analysis
{
public:
    explicit Analysis (const TopoDS_Shape& theShape, bool theIsConcurrent)
        : myIsConcurrent (theIsConcurrent)
    {
        if (theShape.IsNull()) {
            throw Standard_NullObject ("BRepCheck_Analyzer::Init() - NULL shape");
        }
        Put (theShape);
        Make();
        myLocks.reset (new std::mutex[static_cast<size_t> (myResults.Extent()) + 1]);
        const auto aRange = [this] (const tbb::blocked_range<int>& theRange) {
            for (int i = theRange.begin(); i != theRange.end(); ++i) {
                Perform (i);
            }
        };
        if (myIsConcurrent) {
            tbb::parallel_for (tbb::blocked_range<int> (1, myResults.Extent() + 1, 10), aRange);
        } else {
            aRange (tbb::blocked_range<int> (1, myResults.Extent() + 1));
        }
    }

    //! The results released side by side where they were checked so: each
    //! holds its own lists of statuses, and one after another their release
    //! took a fifth of the check of a slab of 34 openings.
    ~Analysis()
    {
        if (myIsConcurrent) {
            tbb::parallel_for (tbb::blocked_range<int> (1, myResults.Extent() + 1, 64), [this] (const tbb::blocked_range<int>& theRange) {
                for (int i = theRange.begin(); i != theRange.end(); ++i) {
                    myResults.ChangeFromIndex (i).Nullify();
                }
            });
        }
    }

    Analysis (const Analysis&) = delete;
    Analysis& operator= (const Analysis&) = delete;

    //! As BRepCheck_Analyzer::IsValid().
    bool IsValid (const TopoDS_Shape& theShape) const
    {
        const Handle (BRepCheck_Result)& aResult = myResults.FindFromKey (theShape);
        if (!aResult.IsNull() && aResult->Status().First() != BRepCheck_NoError) {
            return false;
        }
        for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
            if (!IsValid (anIt.Value())) {
                return false;
            }
        }
        switch (theShape.ShapeType()) {
        case TopAbs_EDGE:
            return IsValidIn (theShape, TopAbs_VERTEX);
        case TopAbs_FACE:
            return IsValidIn (theShape, TopAbs_WIRE) && IsValidIn (theShape, TopAbs_EDGE) && IsValidIn (theShape, TopAbs_VERTEX);
        case TopAbs_SOLID:
            return IsValidIn (theShape, TopAbs_SHELL);
        default:
            return true;
        }
    }

private:
    //! theShape and its sub-shapes, each once, in the kernel's order, their
    //! results made after (Make).
    void Put (const TopoDS_Shape& theShape)
    {
        if (myResults.Contains (theShape)) {
            return;
        }
        myResults.Add (theShape, Handle (BRepCheck_Result)());
        for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
            Put (anIt.Value());
        }
    }

    //! The result of each sub-shape, side by side where checked so: each
    //! makes its own minimal checks of its own shape, which one after
    //! another took a fifth of the check of a slab of 34 openings. What
    //! the first of them in the kernel's order throws is thrown, as one
    //! after another.
    void Make()
    {
        const int                       aNbShapes = myResults.Extent();
        std::vector<std::exception_ptr> aFailures (static_cast<size_t> (aNbShapes) + 1);
        const auto                      aRange = [&] (const tbb::blocked_range<int>& theRange) {
            for (int i = theRange.begin(); i != theRange.end(); ++i) {
                try {
                    OCC_CATCH_SIGNALS
                    myResults.ChangeFromIndex (i) = NewResult (myResults.FindKey (i));
                } catch (...) {
                    aFailures[static_cast<size_t> (i)] = std::current_exception();
                }
                if (!myIsConcurrent && aFailures[static_cast<size_t> (i)]) {
                    break;
                }
            }
        };
        if (myIsConcurrent) {
            tbb::parallel_for (tbb::blocked_range<int> (1, aNbShapes + 1, 16), aRange);
        } else {
            aRange (tbb::blocked_range<int> (1, aNbShapes + 1));
        }
        for (const std::exception_ptr& aFailure : aFailures) {
            if (aFailure) {
                std::rethrow_exception (aFailure);
            }
        }
    }

    static Handle (BRepCheck_Result) NewResult (const TopoDS_Shape& theShape)
    {
        switch (theShape.ShapeType()) {
        case TopAbs_VERTEX:
            return new FaceVertex (TopoDS::Vertex (theShape));
        case TopAbs_EDGE: {
            Handle (BRepCheck_Edge) anEdge = new FaceEdge (TopoDS::Edge (theShape));
            anEdge->GeometricControls (true);
            return anEdge;
        }
        case TopAbs_WIRE: {
            Handle (BRepCheck_Wire) aWire = new BRepCheck_Wire (TopoDS::Wire (theShape));
            aWire->GeometricControls (true);
            return aWire;
        }
        case TopAbs_FACE: {
            Handle (BRepCheck_Face) aFace = new BRepCheck_Face (TopoDS::Face (theShape));
            aFace->GeometricControls (true);
            return aFace;
        }
        case TopAbs_SHELL:
            return new FaceShell (TopoDS::Shell (theShape));
        case TopAbs_SOLID:
            return new BRepCheck_Solid (TopoDS::Solid (theShape));
        default:
            return Handle (BRepCheck_Result)();
        }
    }

    //! The result of theShape, locked for this thread while the lock lives:
    //! a sub-shape is checked in each of its contexts, which other threads
    //! may check at the same time.
    std::unique_lock<std::mutex> Lock (const TopoDS_Shape& theShape) const
    {
        return myIsConcurrent ? std::unique_lock<std::mutex> (myLocks[static_cast<size_t> (myResults.FindIndex (theShape))])
                              : std::unique_lock<std::mutex>();
    }

    //! theResult of theShape checked in theContext; false where it failed.
    bool InContext (const TopoDS_Shape& theShape, const TopoDS_Shape& theContext) const
    {
        const Handle (BRepCheck_Result)& aResult = myResults.FindFromKey (theShape);
        const std::unique_lock<std::mutex> aLock = Lock (theShape);
        try {
            OCC_CATCH_SIGNALS
            aResult->InContext (theContext);
            return true;
        } catch (const Standard_Failure&) {
            aResult->SetFailStatus (theShape);
            aResult->SetFailStatus (theContext);
            return false;
        }
    }

    //! The distinct sub-shapes of theType of theContext in their order, and
    //! for each whether its check in theContext passed. Side by side where
    //! checked so, and the context has many: a slab's face holds the edges
    //! of all its holes, hundreds, and one after another their checks were
    //! the one long task of the whole analysis.
    std::pair<std::vector<TopoDS_Shape>, std::vector<bool>> AllInContext (const TopoDS_Shape& theContext, TopAbs_ShapeEnum theType) const
    {
        std::vector<TopoDS_Shape> aShapes;
        TopTools_MapOfShape       aDone;
        for (TopExp_Explorer anIt (theContext, theType); anIt.More(); anIt.Next()) {
            if (aDone.Add (anIt.Current())) {
                aShapes.push_back (anIt.Current());
            }
        }
        // Not std::vector<bool>: its elements share bytes, which threads may not write at once.
        std::vector<char> isChecked (aShapes.size(), 0);
        const auto        aRange = [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                isChecked[i] = InContext (aShapes[i], theContext) ? 1 : 0;
            }
        };
        const size_t THE_GRAIN = 16;
        if (myIsConcurrent && aShapes.size() > 2 * THE_GRAIN) {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, aShapes.size(), THE_GRAIN), aRange);
        } else {
            aRange (tbb::blocked_range<size_t> (0, aShapes.size()));
        }
        return { std::move (aShapes), std::vector<bool> (isChecked.begin(), isChecked.end()) };
    }

    //! Whether theShape's statuses in theContext hold one of theStatuses
    //! (any status but BRepCheck_NoError where theStatuses is empty).
    bool HasStatusIn (const TopoDS_Shape& theShape, const TopoDS_Shape& theContext, std::initializer_list<BRepCheck_Status> theStatuses) const
    {
        const Handle (BRepCheck_Result)& aResult = myResults.FindFromKey (theShape);
        const std::unique_lock<std::mutex> aLock = Lock (theShape);
        if (!aResult->IsStatusOnShape (theContext)) {
            return false;
        }
        for (BRepCheck_ListIteratorOfListOfStatus anIt (aResult->StatusOnShape (theContext)); anIt.More(); anIt.Next()) {
            if (theStatuses.size() == 0 ? anIt.Value() != BRepCheck_NoError
                                        : std::find (theStatuses.begin(), theStatuses.end(), anIt.Value()) != theStatuses.end()) {
                return true;
            }
        }
        return false;
    }

    //! The checks in context of the i-th sub-shape, as the kernel's.
    void Perform (int i) const
    {
        const TopoDS_Shape&              aShape = myResults.FindKey (i);
        const Handle (BRepCheck_Result)& aResult = myResults.FindFromIndex (i);
        const auto                       aFailed = [&] {
            const std::unique_lock<std::mutex> aLock = Lock (aShape);
            aResult->SetFailStatus (aShape);
        };
        // Each distinct vertex of the edge or face checked on it.
        const auto aVerticesInContext = [&] {
            for (const bool isChecked : AllInContext (aShape, TopAbs_VERTEX).second) {
                if (!isChecked) {
                    aFailed();
                }
            }
        };
        switch (aShape.ShapeType()) {
        case TopAbs_EDGE: {
            try {
                const Handle (BRepCheck_Edge) anEdge = Handle (BRepCheck_Edge)::DownCast (aResult);
                const std::unique_lock<std::mutex> aLock = Lock (aShape);
                const BRepCheck_Status             aStatus = anEdge->CheckPolygonOnTriangulation (TopoDS::Edge (aShape));
                if (aStatus != BRepCheck_NoError) {
                    anEdge->SetStatus (aStatus);
                }
            } catch (const Standard_Failure&) {
                aFailed();
            }
            aVerticesInContext();
            break;
        }
        case TopAbs_FACE: {
            aVerticesInContext();
            bool       isWired = true;
            const auto anEdges = AllInContext (aShape, TopAbs_EDGE);
            for (size_t k = 0; k < anEdges.first.size(); ++k) {
                if (!anEdges.second[k]) {
                    aFailed();
                } else if (isWired
                           && HasStatusIn (anEdges.first[k], aShape,
                                           { BRepCheck_NoCurveOnSurface, BRepCheck_InvalidCurveOnSurface, BRepCheck_InvalidRange,
                                             BRepCheck_InvalidCurveOnClosedSurface })) {
                    isWired = false;
                }
            }
            bool isOrientable = isWired;
            for (TopExp_Explorer anIt (aShape, TopAbs_WIRE); anIt.More(); anIt.Next()) {
                if (!InContext (anIt.Current(), aShape)) {
                    aFailed();
                } else if (isOrientable && HasStatusIn (anIt.Current(), aShape, {})) {
                    isOrientable = false;
                }
            }
            const Handle (BRepCheck_Face) aFace = Handle (BRepCheck_Face)::DownCast (aResult);
            const std::unique_lock<std::mutex> aLock = Lock (aShape);
            try {
                OCC_CATCH_SIGNALS
                if (isOrientable) {
                    aFace->OrientationOfWires (true);
                } else {
                    aFace->SetUnorientable();
                }
            } catch (const Standard_Failure&) {
                aResult->SetFailStatus (aShape);
                for (TopExp_Explorer anIt (aShape, TopAbs_WIRE); anIt.More(); anIt.Next()) {
                    const Handle (BRepCheck_Result)& aWire = myResults.FindFromKey (anIt.Current());
                    if (!aWire.IsNull()) {
                        const std::unique_lock<std::mutex> aWireLock = Lock (anIt.Current());
                        aWire->SetFailStatus (anIt.Current());
                        aWire->SetFailStatus (aShape);
                    }
                    aResult->SetFailStatus (anIt.Current());
                }
            }
            break;
        }
        case TopAbs_SOLID:
            for (TopExp_Explorer anIt (aShape, TopAbs_SHELL); anIt.More(); anIt.Next()) {
                if (!InContext (anIt.Current(), aShape)) {
                    aFailed();
                }
            }
            break;
        default:
            break;
        }
    }

    //! As the kernel's BRepCheck_Analyzer::ValidSub(): the statuses of
    //! theShape's sub-shapes of theType in its context, up to the first
    //! that was not checked there.
    bool IsValidIn (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType) const
    {
        for (TopExp_Explorer anIt (theShape, theType); anIt.More(); anIt.Next()) {
            const Handle (BRepCheck_Result)& aResult = myResults.FindFromKey (anIt.Current());
            if (!aResult->IsStatusOnShape (theShape)) {
                break;
            }
            for (BRepCheck_ListIteratorOfListOfStatus aStatus (aResult->StatusOnShape (theShape)); aStatus.More(); aStatus.Next()) {
                if (aStatus.Value() != BRepCheck_NoError) {
                    return false;
                }
            }
        }
        return true;
    }

    BRepCheck_IndexedDataMapOfShapeResult myResults;
    std::unique_ptr<std::mutex[]>         myLocks;
    bool                                  myIsConcurrent;
};

} // namespace IFCGTopo_ValidityLocal

bool IFCGTopo_Validity::IsValid (const TopoDS_Shape& theShape, bool theIsConcurrent)
{
    return IFCGTopo_ValidityLocal::Analysis (theShape, theIsConcurrent).IsValid (theShape);
}

} // namespace internal
} // namespace velto
