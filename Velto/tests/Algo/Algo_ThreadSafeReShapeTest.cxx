/*
 * Compares Algo_ThreadSafeReShape with the kernel's ShapeBuild_ReShape by recording the same
 * replacements in both and comparing the shapes, the statuses and the chains they give. Three
 * kinds of context are covered: the shared one, a task context that is seeded from it and handed
 * back with Commit, and a serial one. Tree turns a result into text, so that two results built
 * from different new objects can still be compared. Other tests record from several threads at
 * once, or build histories that can never be applied to an end.
 */
#include <Algo_ThreadSafeReShape.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <gp_Trsf.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using velto::internal::Algo_ThreadSafeReShape;

namespace Algo_ThreadSafeReShapeTest {

// Each call creates a new underlying shape, so two vertices are never the same for IsSame, even at
// equal coordinates. The coordinate only helps to tell them apart.
TopoDS_Vertex Vertex (double theX)
{
    return BRepBuilderAPI_MakeVertex (gp_Pnt (theX, 0., 0.));
}



// The threads record disjoint halves, 0 to 99 and 100 to 199, but write into the same context. A
// lost update would show as a missing record or as an old vertex in the result.
TEST (Algo_ThreadSafeReShape, ConcurrentRecordingKeepsEveryReplacement)
{
    const int N = 200;
    std::vector<TopoDS_Vertex> anOld, aNew;
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < N; ++i) {
        anOld.push_back (Vertex (i));
        aNew.push_back (Vertex (1000. + i));
        aBuilder.Add (aCompound, anOld.back());
    }
    opencascade::handle<Algo_ThreadSafeReShape> aReShape = new Algo_ThreadSafeReShape();
    auto aRecord = [&] (int theFrom, int theTo) {
        for (int i = theFrom; i < theTo; ++i) {
            aReShape->Replace (anOld[i], aNew[i]);
        }
    };
    std::thread aFirst (aRecord, 0, N / 2);
    std::thread aSecond (aRecord, N / 2, N);
    // Both threads must have ended before the context is read, or records could still be on their
    // way.
    aFirst.join();
    aSecond.join();

    int aCount = 0;
    for (int i = 0; i < N; ++i) {
        EXPECT_TRUE (aReShape->IsRecorded (anOld[i]));
        EXPECT_TRUE (aReShape->Value (anOld[i]).IsSame (aNew[i]));
    }
    const TopoDS_Shape aResult = aReShape->Apply (aCompound);
    for (TopExp_Explorer anExp (aResult, TopAbs_VERTEX); anExp.More(); anExp.Next(), ++aCount) {
        // Old vertices have X from 0 to 199 and new ones from 1000 up, so one comparison tells
        // which kind the result holds.
        EXPECT_GE (BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current())).X(), 1000.);
    }
    // The count catches vertices that were dropped rather than left in place.
    EXPECT_EQ (aCount, N);
}

// A history whose replacements are replaced again: Apply re-enters the object
// through its own operations on the same thread and must give what the
// kernel's unsynchronised context gives.
TEST (Algo_ThreadSafeReShape, ChainedHistoryAppliesLikeTheKernel)
{
    const TopoDS_Vertex aV1 = Vertex (1.), aV2 = Vertex (2.), aV3 = Vertex (3.);
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    BRep_Builder().Add (aCompound, aV1);

    opencascade::handle<Algo_ThreadSafeReShape> aSafe = new Algo_ThreadSafeReShape();
    opencascade::handle<ShapeBuild_ReShape>     aPlain = new ShapeBuild_ReShape();
    // Both contexts are used through the base handle, so the records go through the virtual
    // interface that kernel algorithms call.
    for (const opencascade::handle<ShapeBuild_ReShape>& aReShape : { opencascade::handle<ShapeBuild_ReShape> (aSafe), aPlain }) {
        aReShape->Replace (aV1, aV2);
        aReShape->Replace (aV2, aV3);
    }
    TopoDS_Shape aNew1, aNew2;
    // With the last argument true, Status follows the chain to its end, from aV1 over aV2 to aV3.
    EXPECT_EQ (aSafe->Status (aV1, aNew1, Standard_True), aPlain->Status (aV1, aNew2, Standard_True));
    EXPECT_TRUE (aNew1.IsSame (aNew2));

    const TopoDS_Shape aSafeResult  = aSafe->Apply (aCompound);
    const TopoDS_Shape aPlainResult = aPlain->Apply (aCompound);
    TopExp_Explorer aSafeExp (aSafeResult, TopAbs_VERTEX), aPlainExp (aPlainResult, TopAbs_VERTEX);
    ASSERT_TRUE (aSafeExp.More());
    ASSERT_TRUE (aPlainExp.More());
    EXPECT_TRUE (aSafeExp.Current().IsSame (aPlainExp.Current()));
    // This status describes the last Apply of each context, so it is read only after both have
    // run.
    EXPECT_EQ (aSafe->Status (ShapeExtend_DONE), aPlain->Status (ShapeExtend_DONE));

    const opencascade::handle<BRepTools_ReShape> aBase = aSafe;
    // The run-time type information has to name the derived class and still report both bases,
    // because kernel code may ask for the type through a base handle.
    EXPECT_STREQ (aBase->DynamicType()->Name(), "Algo_ThreadSafeReShape");
    EXPECT_TRUE (aBase->IsKind (STANDARD_TYPE (ShapeBuild_ReShape)));
    EXPECT_TRUE (aBase->IsKind (STANDARD_TYPE (BRepTools_ReShape)));
}

// A task works on a private context that starts with the shared records
// about its shape (following chains of replacements) and hands its own
// records over in one step.
TEST (Algo_ThreadSafeReShape, TaskContextSeedsAndCommits)
{
    const TopoDS_Vertex aV1 = Vertex (1.), aV2 = Vertex (2.), aV3 = Vertex (3.), aV4 = Vertex (4.), aV5 = Vertex (5.);
    TopoDS_Compound aTaskShape;
    BRep_Builder().MakeCompound (aTaskShape);
    BRep_Builder().Add (aTaskShape, aV1);
    BRep_Builder().Add (aTaskShape, aV3);

    opencascade::handle<Algo_ThreadSafeReShape> aShared = new Algo_ThreadSafeReShape();
    // Set before the task context is made, which has to take the mode over.
    aShared->ModeConsiderLocation() = Standard_True;
    aShared->Replace (aV1, aV2);
    aShared->Replace (aV2, aV5);
    aShared->Replace (aV4, aV3); // about no sub-shape of the task

    const opencascade::handle<ShapeBuild_ReShape> aTask = aShared->NewTaskContext (aTaskShape);
    EXPECT_TRUE (aTask->ModeConsiderLocation());
    TopoDS_Shape aLast;
    aTask->Status (aV1, aLast, Standard_True);
    // The task shape holds aV1 but not aV2. The record from aV2 to aV5 must be seeded all the
    // same, or the chain would end at aV2.
    EXPECT_TRUE (aLast.IsSame (aV5));
    EXPECT_FALSE (aTask->IsRecorded (aV4));

    aTask->Replace (aV3, aV4);
    // aV5 is not in the task shape either; it is known there only as the end of the seeded chain.
    // Its removal still has to reach the shared context.
    aTask->Remove (aV5);
    // Until Commit the task's records stay private.
    EXPECT_FALSE (aShared->IsRecorded (aV3));
    aShared->Commit (aTask);
    // The shared context now holds aV3 to aV4 beside aV4 to aV3. That is a cycle, so the checks
    // read single records with Value and do not apply the context.
    EXPECT_TRUE (aShared->Value (aV3).IsSame (aV4));
    EXPECT_TRUE (aShared->Value (aV5).IsNull());
    EXPECT_TRUE (aShared->Value (aV1).IsSame (aV2)); // the seeds are not handed back as new records
}

//! The tree of a shape as text: per node its type, orientation, closed flag,
//! an edge's range, and which shape of theOriginal it is (its index there),
//! or "new" with a number of its own.
std::string Tree (const TopoDS_Shape& theShape, const TopTools_IndexedMapOfShape& theOriginal)
{
    std::ostringstream                                 aText;
    std::map<const TopoDS_TShape*, int>                aNew;
    std::vector<std::pair<TopoDS_Shape, int>>          aStack { { theShape, 0 } };
    while (!aStack.empty()) {
        // Copied, not referenced, because pop_back destroys the entry.
        const TopoDS_Shape aShape = aStack.back().first;
        const int          aDepth = aStack.back().second;
        aStack.pop_back();
        aText << std::string (static_cast<size_t> (aDepth), ' ') << aShape.ShapeType() << " " << aShape.Orientation() << " "
              << aShape.Closed();
        const int anIndex = theOriginal.FindIndex (aShape);
        if (anIndex > 0) {
            aText << " #" << anIndex;
        } else {
            // New shapes are numbered 0, 1, 2 in the order they are met, and emplace keeps the
            // first number when the same one comes again. Two results match when they share new
            // shapes in the same places, whatever their addresses are.
            aText << " new" << aNew.emplace (aShape.TShape().get(), static_cast<int> (aNew.size())).first->second;
        }
        if (aShape.ShapeType() == TopAbs_EDGE) {
            double aFirst = 0., aLast = 0.;
            BRep_Tool::Range (TopoDS::Edge (aShape), aFirst, aLast);
            aText << " [" << aFirst << " " << aLast << "]";
        }
        aText << "\n";
        std::vector<TopoDS_Shape> aSubs;
        for (TopoDS_Iterator anIt (aShape); anIt.More(); anIt.Next()) {
            aSubs.push_back (anIt.Value());
        }
        // Pushed in reverse so that the first child is popped first and the text keeps the order
        // of the sub-shapes.
        for (auto anIt = aSubs.rbegin(); anIt != aSubs.rend(); ++anIt) {
            aStack.emplace_back (*anIt, aDepth + 1);
        }
    }
    return aText.str();
}

// Applying the records rebuilds a shape the way the kernel's context does,
// also in a task context and in a serial one: the same tree, the same shapes kept (unchanged
// faces are the box's own), the same status; a second Apply gives the
// recorded results again.
TEST (Algo_ThreadSafeReShape, ApplyRebuildsLikeTheKernel)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    TopTools_IndexedMapOfShape anOriginal, aFaces, anEdges, aVertices;
    TopExp::MapShapes (aBox, anOriginal);
    TopExp::MapShapes (aBox, TopAbs_FACE, aFaces);
    TopExp::MapShapes (aBox, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (aBox, TopAbs_VERTEX, aVertices);
    // A face replaced by a shell of two faces, one removed, a vertex and an
    // edge replaced (the edge reversed), the rest kept.
    TopoDS_Shell aShell;
    BRep_Builder().MakeShell (aShell);
    // The empty copy has the surface of face 2 but no edges, and is a new shape. Face 3, in
    // contrast, is the box's own face, so the result holds it both in this shell and in its usual
    // place.
    BRep_Builder().Add (aShell, aFaces (2).EmptyCopied());
    BRep_Builder().Add (aShell, aFaces (3).Reversed());
    // Lies at the same point as the vertex it replaces, so only its identity changes and the
    // geometry of the edges still fits.
    const TopoDS_Vertex aVertex = BRepBuilderAPI_MakeVertex (BRep_Tool::Pnt (TopoDS::Vertex (aVertices (1))));

    // Returns the context it was given, so a new one can be created, filled and stored in a single
    // expression.
    auto aRecord = [&] (const opencascade::handle<ShapeBuild_ReShape>& theReShape) {
        theReShape->Replace (aFaces (2), aShell);
        theReShape->Remove (aFaces (5));
        theReShape->Replace (aVertices (1), aVertex);
        theReShape->Replace (anEdges (7), anEdges (7).Reversed());
        return theReShape;
    };
    // The second argument of Apply limits the depth of the walk. TopAbs_SHAPE sets no limit, while
    // the other two stop it at faces or at edges, so records about lower shapes play no part
    // there.
    for (const TopAbs_ShapeEnum anUntil : { TopAbs_SHAPE, TopAbs_FACE, TopAbs_EDGE }) {
        for (const char* aKind : { "shared", "task", "serial" }) {
            SCOPED_TRACE (std::to_string (anUntil) + " " + aKind);
            const opencascade::handle<Algo_ThreadSafeReShape> aSafe = new Algo_ThreadSafeReShape();
            const bool isSerial = std::string (aKind) == "serial";
            if (!isSerial) {
                aRecord (aSafe);
            }
            // A task context gets its records by seeding, so the shared one is filled first. The
            // serial context takes the records directly, and aSafe stays empty in that case.
            const opencascade::handle<ShapeBuild_ReShape> aMine =
              isSerial ? aRecord (Algo_ThreadSafeReShape::NewSerialContext())
                       : (std::string (aKind) == "task" ? aSafe->NewTaskContext (aBox) : opencascade::handle<ShapeBuild_ReShape> (aSafe));
            const opencascade::handle<ShapeBuild_ReShape> aPlain = aRecord (new ShapeBuild_ReShape());
            // The second round finds results already recorded by the first one. Both contexts go
            // through both rounds, so they are compared in the same state.
            for (int aRound = 0; aRound < 2; ++aRound) {
                EXPECT_EQ (Tree (aMine->Apply (aBox, anUntil), anOriginal), Tree (aPlain->Apply (aBox, anUntil), anOriginal));
                for (const ShapeExtend_Status aStatus : { ShapeExtend_OK, ShapeExtend_DONE1, ShapeExtend_DONE2, ShapeExtend_DONE3,
                                                          ShapeExtend_DONE4, ShapeExtend_FAIL1 }) {
                    EXPECT_EQ (aMine->Status (aStatus), aPlain->Status (aStatus)) << aStatus;
                }
            }
        }
    }
}

// With the location mode on, the context answers again for shapes whose
// walk found nothing recorded; each record made between applications must
// still reach the next one, for every shape above it and at any placement:
// applications interleaved with records give the kernel's trees and status.
TEST (Algo_ThreadSafeReShape, RecordsBetweenApplicationsReachTheNext)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    TopTools_IndexedMapOfShape anOriginal, aFaces, anEdges, aVertices;
    TopExp::MapShapes (aBox, anOriginal);
    TopExp::MapShapes (aBox, TopAbs_FACE, aFaces);
    TopExp::MapShapes (aBox, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (aBox, TopAbs_VERTEX, aVertices);
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (5., 0., 0.));
    // Shares its underlying shape with face 1 of the box but sits 5 further along X. Records about
    // face 1 or its parts have to reach it too.
    const TopoDS_Shape aMovedFace = aFaces (1).Moved (TopLoc_Location (aMove));
    TopoDS_Shell aShell;
    BRep_Builder().MakeShell (aShell);
    BRep_Builder().Add (aShell, aFaces (4).EmptyCopied());
    const TopoDS_Vertex aVertex = BRepBuilderAPI_MakeVertex (BRep_Tool::Pnt (TopoDS::Vertex (aVertices (2))));
    // The first step records nothing, so the context first answers for shapes without any record.
    // Each later step touches another level or another face, and the records add up.
    const std::function<void (const opencascade::handle<ShapeBuild_ReShape>&)> aSteps[] = {
        [] (const opencascade::handle<ShapeBuild_ReShape>&) {},
        [&] (const opencascade::handle<ShapeBuild_ReShape>& theReShape) { theReShape->Replace (aVertices (2), aVertex); },
        [&] (const opencascade::handle<ShapeBuild_ReShape>& theReShape) { theReShape->Remove (anEdges (3)); },
        [&] (const opencascade::handle<ShapeBuild_ReShape>& theReShape) { theReShape->Replace (aFaces (4), aShell); },
        [&] (const opencascade::handle<ShapeBuild_ReShape>& theReShape) { theReShape->Replace (aFaces (1), aFaces (1).Reversed()); },
    };
    for (const char* aKind : { "shared", "task", "serial" }) {
        SCOPED_TRACE (aKind);
        const opencascade::handle<Algo_ThreadSafeReShape> aSafe = new Algo_ThreadSafeReShape();
        aSafe->ModeConsiderLocation() = Standard_True;
        // The task context is made while the shared one is still empty, so nothing is seeded. The
        // steps record into the task context itself.
        const opencascade::handle<ShapeBuild_ReShape> aMine =
          std::string (aKind) == "serial" ? Algo_ThreadSafeReShape::NewSerialContext()
          : std::string (aKind) == "task" ? aSafe->NewTaskContext (aBox) : opencascade::handle<ShapeBuild_ReShape> (aSafe);
        // Needed for the serial context, which does not take its mode from aSafe.
        aMine->ModeConsiderLocation() = Standard_True;
        const opencascade::handle<ShapeBuild_ReShape> aPlain = new ShapeBuild_ReShape();
        aPlain->ModeConsiderLocation() = Standard_True;
        int aStep = 0;
        for (const auto& aRecord : aSteps) {
            SCOPED_TRACE (aStep++);
            aRecord (aMine);
            aRecord (aPlain);
            // The box comes first and last: the second time it is applied after the moved face and
            // the single face have been, and must still give the kernel's tree.
            for (const TopoDS_Shape& aShape : { aBox, aMovedFace, aFaces (2), aBox }) {
                EXPECT_EQ (Tree (aMine->Apply (aShape), anOriginal), Tree (aPlain->Apply (aShape), anOriginal));
                for (const ShapeExtend_Status aStatus : { ShapeExtend_OK, ShapeExtend_DONE1, ShapeExtend_DONE2, ShapeExtend_DONE3,
                                                          ShapeExtend_DONE4, ShapeExtend_FAIL1 }) {
                    EXPECT_EQ (aMine->Status (aStatus), aPlain->Status (aStatus)) << aStatus;
                }
            }
        }
    }
}

// Tasks record and apply on one shared context at once, as the face tasks of
// a parallel healing do: what one task's application remembered as holding
// nothing recorded must not hide from another task the record it just made
// or committed, and in the end the context applies like the kernel's.
TEST (Algo_ThreadSafeReShape, ConcurrentRecordsReachEachTasksNextApplication)
{
    // Six boxes with six faces each give 36 faces, so each of the four threads handles nine. The
    // boxes stand 3 apart and are 1 wide, so they do not touch.
    const int aNbBoxes = 6, aNbThreads = 4;
    TopoDS_Compound aBody;
    BRep_Builder().MakeCompound (aBody);
    for (int i = 0; i < aNbBoxes; ++i) {
        BRep_Builder().Add (aBody, BRepPrimAPI_MakeBox (gp_Pnt (3. * i, 0., 0.), 1., 2., 3.).Shape());
    }
    TopTools_IndexedMapOfShape anOriginal, aFaces;
    TopExp::MapShapes (aBody, anOriginal);
    TopExp::MapShapes (aBody, TopAbs_FACE, aFaces);
    std::vector<TopoDS_Shape> aCopies;
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        // Each copy is a new shape without edges, so finding it in a result proves that its record
        // was used. Faces count from 1 and the copies from 0, hence the i + 1 beside i below.
        aCopies.push_back (aFaces (i).EmptyCopied());
    }
    const opencascade::handle<Algo_ThreadSafeReShape> aShared = new Algo_ThreadSafeReShape();
    aShared->ModeConsiderLocation() = Standard_True;
    const auto aHolds = [] (const TopoDS_Shape& theShape, const TopoDS_Shape& theFace) {
        for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            if (anExp.Current().IsSame (theFace)) {
                return true;
            }
        }
        return false;
    };
    // One counter per thread, so no lock is needed. The comparison is made on the main thread
    // after all have ended.
    std::vector<int> aMissed (static_cast<size_t> (aNbThreads), 0);
    const auto aTask = [&] (int theThread) {
        // The stride gives each face to exactly one thread. As it is an even number, a thread
        // keeps to one route: 0 and 2 record directly, 1 and 3 go through a task context and
        // Commit.
        for (int i = theThread; i < aFaces.Extent(); i += aNbThreads) {
            // Applied before the record is made, so the context has the chance to remember this
            // face, and the body above it, as holding nothing recorded.
            aShared->Apply (aBody);
            if (i % 2 == 0) {
                aShared->Replace (aFaces (i + 1), aCopies[static_cast<size_t> (i)]);
            } else {
                const opencascade::handle<ShapeBuild_ReShape> aContext = aShared->NewTaskContext (aFaces (i + 1));
                aContext->Replace (aFaces (i + 1), aCopies[static_cast<size_t> (i)]);
                aShared->Commit (aContext);
            }
            // Only the thread's own copy is looked for. Which records of the other threads are
            // already visible depends on timing.
            if (!aHolds (aShared->Apply (aBody), aCopies[static_cast<size_t> (i)])) {
                ++aMissed[static_cast<size_t> (theThread)];
            }
        }
    };
    std::vector<std::thread> aThreads;
    for (int t = 0; t < aNbThreads; ++t) {
        aThreads.emplace_back (aTask, t);
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (aMissed, std::vector<int> (static_cast<size_t> (aNbThreads), 0));

    const opencascade::handle<ShapeBuild_ReShape> aPlain = new ShapeBuild_ReShape();
    aPlain->ModeConsiderLocation() = Standard_True;
    // The records are made here in index order, while the threads made them in any order. Each
    // face has one record, so the outcome must not depend on it.
    for (int i = 0; i < aFaces.Extent(); ++i) {
        aPlain->Replace (aFaces (i + 1), aCopies[static_cast<size_t> (i)]);
    }
    EXPECT_EQ (Tree (aShared->Apply (aBody), anOriginal), Tree (aPlain->Apply (aBody), anOriginal));
}

// Histories that would be applied without end (a replacement leading back to
// the shape it replaces, or holding it; a chain deeper than any body) are
// refused with a kernel failure instead of running off the stack, by the
// context and by a task context; the context refuses any later Apply too.
// A chain of ordinary length still applies.
TEST (Algo_ThreadSafeReShape, EndlessHistoryIsRefused)
{
    const TopoDS_Vertex aV1 = Vertex (1.), aV2 = Vertex (2.);
    const TopoDS_Shape  anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.)).Edge();
    TopoDS_Wire         aWire;
    BRep_Builder().MakeWire (aWire);
    BRep_Builder().Add (aWire, anEdge);
    std::vector<TopoDS_Vertex> aChain;
    // Gives 1501 vertices, enough for a chain of 1500 replacements.
    for (int i = 0; i <= 1500; ++i) {
        aChain.push_back (Vertex (10. + i));
    }
    // One history to record, the shape to apply it to, and whether Apply has to refuse it.
    struct Case
    {
        const char*                                                          Name;
        std::function<void (const opencascade::handle<ShapeBuild_ReShape>&)> Record;
        TopoDS_Shape                                                         Applied;
        bool                                                                 IsRefused;
    };
    const Case aCases[] = {
        { "two vertices replacing each other",
          [&] (const opencascade::handle<ShapeBuild_ReShape>& theReShape) {
              theReShape->Replace (aV1, aV2);
              theReShape->Replace (aV2, aV1);
          },
          aV1, true },
        { "an edge replaced by a wire holding it",
          [&] (const opencascade::handle<ShapeBuild_ReShape>& theReShape) { theReShape->Replace (anEdge, aWire); }, anEdge, true },
        { "a chain of 1500 replacements",
          [&] (const opencascade::handle<ShapeBuild_ReShape>& theReShape) {
              for (size_t i = 0; i + 1 < aChain.size(); ++i) {
                  theReShape->Replace (aChain[i], aChain[i + 1]);
              }
          },
          aChain.front(), true },
        { "a chain of 100 replacements",
          [&] (const opencascade::handle<ShapeBuild_ReShape>& theReShape) {
              for (size_t i = 0; i < 100; ++i) {
                  theReShape->Replace (aChain[i], aChain[i + 1]);
              }
          },
          aChain.front(), false },
    };
    for (const Case& aCase : aCases) {
        for (const bool isTask : { false, true }) {
            SCOPED_TRACE (std::string (aCase.Name) + (isTask ? " in a task context" : ""));
            const opencascade::handle<Algo_ThreadSafeReShape> aSafe = new Algo_ThreadSafeReShape();
            aCase.Record (aSafe);
            TopoDS_Compound aCompound;
            BRep_Builder().MakeCompound (aCompound);
            BRep_Builder().Add (aCompound, aCase.Applied);
            opencascade::handle<ShapeBuild_ReShape> aContext (aSafe);
            if (isTask) {
                // Seeding follows the same endless history, and this call stands outside the
                // checks for exceptions. It therefore has to come to an end and must not throw;
                // the refusal belongs to Apply.
                aContext = aSafe->NewTaskContext (aCompound);
            }
            auto anApply = [&]() { return aContext->Apply (aCompound); };
            if (!aCase.IsRefused) {
                TopExp_Explorer anExp (anApply(), TopAbs_VERTEX);
                ASSERT_TRUE (anExp.More());
                // The 100 records lead from vertex 0 to vertex 100 of the chain.
                EXPECT_TRUE (anExp.Current().IsSame (aChain[100]));
                continue;
            }
            EXPECT_THROW (anApply(), Standard_Failure);
            // In the wire and chain cases nothing is recorded about aV2, so it would apply at once
            // in a fresh context. The failure shows that the refusal lasts beyond the shape that
            // caused it.
            EXPECT_THROW (aContext->Apply (aV2), Standard_Failure);
        }
    }
}

}
