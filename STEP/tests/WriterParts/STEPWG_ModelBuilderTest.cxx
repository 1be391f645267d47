// Gathering the entities of a file from its roots.

#include <STEPWriterTest.hxx>

#include <STEPBase_Model.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_CombinedBSplineCurve.hxx>
#include <STEPSchema_EdgeCurve.hxx>
#include <STEPSchema_EdgeLoop.hxx>
#include <STEPSchema_LengthMeasureEntity.hxx>
#include <STEPSchema_Line.hxx>
#include <STEPSchema_MeasureRepresentationItem.hxx>
#include <STEPSchema_NamedUnit.hxx>
#include <STEPSchema_OrientedEdge.hxx>
#include <STEPSchema_RationalBSplineCurve.hxx>
#include <STEPSchema_BSplineCurveWithKnots.hxx>
#include <STEPSchema_TrimmedCurve.hxx>
#include <STEPSchema_VertexPoint.hxx>

#include <oneapi/tbb/task_arena.h>

#include <gtest/gtest.h>

#include <functional>

namespace vi = velto::internal;

namespace {

// Makes a new point on the X axis. Two calls with the same theX give two separate entities, which
// matters because the tests count and compare entities as objects, not by their coordinates.
boost::intrusive_ptr<vi::STEPSchema_CartesianPoint> Point (double theX)
{
    boost::intrusive_ptr<vi::STEPSchema_CartesianPoint> aPoint = vi::make_intrusive<vi::STEPSchema_CartesianPoint>();
    aPoint->coordinates = { theX, 0., 0. };
    return aPoint;
}

// Wraps a fresh point of its own, so a new vertex brings two entities to a model: itself and its
// point. To share a vertex between edges, pass the same pointer; calling this again makes a second
// one.
boost::intrusive_ptr<vi::STEPSchema_VertexPoint> Vertex (double theX)
{
    boost::intrusive_ptr<vi::STEPSchema_VertexPoint> aVertex = vi::make_intrusive<vi::STEPSchema_VertexPoint>();
    aVertex->vertex_geometry = Point (theX);
    return aVertex;
}

} // namespace

TEST (STEPWG_ModelBuilderTest, EachEntityOnceNumberedWithoutGaps)
{
    // A builder without roots must still give a usable model, one of size zero.
    vi::STEPWG_ModelBuilder anEmpty (velto::Base_UTF16String ("e.stp"));
    EXPECT_EQ (anEmpty.Build()->Size(), 0u);

    // Two edges sharing a vertex, in a loop: the loop's PATH level holds the
    // edges, reached only after the loop is numbered.
    const auto aShared = Vertex (0.);
    boost::intrusive_ptr<vi::STEPSchema_EdgeLoop> aLoop = vi::make_intrusive<vi::STEPSchema_EdgeLoop>();
    // Both edges start at aShared; their ends are new vertices at X 1 and X 2, which makes three
    // vertices and three points in all.
    for (double anEnd : { 1., 2. }) {
        boost::intrusive_ptr<vi::STEPSchema_EdgeCurve> anEdge = vi::make_intrusive<vi::STEPSchema_EdgeCurve>();
        anEdge->edge_start    = aShared;
        anEdge->edge_end      = Vertex (anEnd);
        // The two lines are left unfilled and so hold the same data, yet the total of 13 below
        // counts both: entities are told apart by object, not by content.
        anEdge->edge_geometry = vi::make_intrusive<vi::STEPSchema_Line>();
        boost::intrusive_ptr<vi::STEPSchema_OrientedEdge> anOriented = vi::make_intrusive<vi::STEPSchema_OrientedEdge>();
        anOriented->edge_element = anEdge;
        anOriented->orientation  = true;
        aLoop->edge_list.push_back (anOriented);
    }
    vi::STEPWG_ModelBuilder aBuilder (velto::Base_UTF16String ("a.stp"));
    aBuilder.RootEntities().push_back (aLoop);
    // By the time this root's turn comes, the walk from aLoop has already numbered the vertex as
    // the start of the first edge, so it must add nothing to the model.
    aBuilder.RootEntities().push_back (aShared); // reached twice
    const std::shared_ptr<vi::STEPBase_Model> aModel = aBuilder.Build();
    // loop, 2 oriented edges, 2 edge curves, 3 vertices, 3 points, 2 lines
    EXPECT_EQ (aModel->Size(), 13u);
    // The size alone would not show a gap or a number past the end. Finding an entity under each
    // number from 1 to the size does.
    for (uint64_t i = 1; i <= aModel->Size(); ++i) {
        EXPECT_TRUE (aModel->Find (i)) << i;
    }
    // Numbering starts at the first root, so the loop takes 1.
    EXPECT_EQ (aModel->FindNumber (aLoop.get()), 1u);

    const std::vector<std::string> aRecords = STEPWriterTest::Records (aBuilder);
    // An EDGE_CURVE is numbered before its vertices and its curve.
    EXPECT_EQ (aRecords[0], "#1=EDGE_LOOP('',(#2,#9));");
    EXPECT_EQ (aRecords[1], "#2=ORIENTED_EDGE('',*,*,#3,.T.);");
    EXPECT_EQ (aRecords[2], "#3=EDGE_CURVE('',#4,#6,#8,.F.);");

    // Two builds give the same numbers.
    EXPECT_EQ (STEPWriterTest::Records (aBuilder), aRecords);
}

TEST (STEPWG_ModelBuilderTest, ComplexInstancesAndTypedValues)
{
    // A rational B-spline: one numbered instance; its parts get no numbers,
    // its control points do.
    boost::intrusive_ptr<vi::STEPSchema_CombinedBSplineCurve> aCurve = vi::make_intrusive<vi::STEPSchema_CombinedBSplineCurve>();
    aCurve->degree = 1;
    aCurve->control_points_list = { Point (0.), Point (1.) };
    boost::intrusive_ptr<vi::STEPSchema_RationalBSplineCurve> aRational = vi::make_intrusive<vi::STEPSchema_RationalBSplineCurve>();
    aRational->weights_data = { 1., 1. };
    boost::intrusive_ptr<vi::STEPSchema_BSplineCurveWithKnots> aKnots = vi::make_intrusive<vi::STEPSchema_BSplineCurveWithKnots>();
    // Two multiplicities of 2 make four knots, which is what two control points of degree 1 need
    // (2 + 1 + 1).
    aKnots->knot_multiplicities = { 2, 2 };
    aKnots->knots = { 0., 1. };
    aCurve->myParts.push_back (aRational);
    aCurve->myParts.push_back (aKnots);
    vi::STEPWG_ModelBuilder aBuilder (velto::Base_UTF16String ("c.stp"));
    aBuilder.RootEntities().push_back (aCurve);
    const std::shared_ptr<vi::STEPBase_Model> aModel = aBuilder.Build();
    // The three are the combined curve and its two control points.
    EXPECT_EQ (aModel->Size(), 3u);
    // FindNumber gives 0 for an entity that has no number of its own; real numbers start at 1, so
    // the two cannot be confused.
    EXPECT_EQ (aModel->FindNumber (aRational.get()), 0u);
    EXPECT_EQ (aModel->FindNumber (aKnots.get()), 0u);

    // A measure item: its typed value stays inside, its unit (reached through
    // the MEASURE_WITH_UNIT level after the item is numbered) is collected.
    boost::intrusive_ptr<vi::STEPSchema_MeasureRepresentationItem> anItem = vi::make_intrusive<vi::STEPSchema_MeasureRepresentationItem>();
    boost::intrusive_ptr<vi::STEPSchema_LengthMeasureEntity> aValue = vi::make_intrusive<vi::STEPSchema_LengthMeasureEntity>();
    aValue->myValue = 2.5;
    anItem->value_component.myEntity = aValue;
    anItem->unit_component.myEntity  = vi::make_intrusive<vi::STEPSchema_NamedUnit>();
    vi::STEPWG_ModelBuilder aMeasures (velto::Base_UTF16String ("m.stp"));
    aMeasures.RootEntities().push_back (anItem);
    const std::shared_ptr<vi::STEPBase_Model> aMeasureModel = aMeasures.Build();
    // Only the item and its unit count; the typed value is not a numbered instance.
    EXPECT_EQ (aMeasureModel->Size(), 2u);
    EXPECT_EQ (aMeasureModel->FindNumber (aValue.get()), 0u);
}

namespace {

//! The entities of the builder's model in number order, numbered on one
//! thread (one walk over all roots) or on all of them.
std::vector<const vi::P21Schema_BaseEntity*> Numbered (const vi::STEPWG_ModelBuilder& theBuilder, bool theOnOneThread,
                                                       std::shared_ptr<vi::STEPBase_Model>* theKept = nullptr)
{
    // Declared outside the branches because the lambda run in the arena assigns it by reference.
    std::shared_ptr<vi::STEPBase_Model> aModel;
    if (theOnOneThread) {
        // An arena of one slot keeps the parallel work started inside it on a single thread.
        // execute returns only when the build is done, so aModel is set afterwards.
        tbb::task_arena anArena (1);
        anArena.execute ([&] { aModel = theBuilder.Build(); });
    } else {
        aModel = theBuilder.Build();
    }
    // Plain pointers in number order: the entity at index 0 has number 1. Comparing two such lists
    // therefore compares both the set of entities and the number of each.
    std::vector<const vi::P21Schema_BaseEntity*> aList;
    for (const vi::P21Base_Model::Entry& anEntry : *aModel) {
        // The list has not grown yet for this entry, so its size plus one is the number expected:
        // 1 for the first, 2 for the second. A gap or a repeated number fails here, and the next
        // check asks for the same number back from the entity.
        EXPECT_EQ (anEntry.Number, aList.size() + 1);
        EXPECT_EQ (aModel->FindNumber (anEntry.Entity.get()), anEntry.Number);
        aList.push_back (anEntry.Entity.get());
    }
    // With theKept the model outlives this call; otherwise it is released on return and only the
    // list is left.
    if (theKept) {
        *theKept = aModel;
    }
    return aList;
}

// Stores the pointers as given, so vertices and curves passed to several edges stay shared between
// them. This sharing is what the cases below vary.
boost::intrusive_ptr<vi::STEPSchema_EdgeCurve> Edge (const boost::intrusive_ptr<vi::STEPSchema_VertexPoint>& theStart,
                                                     const boost::intrusive_ptr<vi::STEPSchema_VertexPoint>& theEnd,
                                                     const boost::intrusive_ptr<vi::STEPSchema_Curve>&       theCurve)
{
    boost::intrusive_ptr<vi::STEPSchema_EdgeCurve> anEdge = vi::make_intrusive<vi::STEPSchema_EdgeCurve>();
    anEdge->edge_start    = theStart;
    anEdge->edge_end      = theEnd;
    anEdge->edge_geometry = theCurve;
    return anEdge;
}

// Gives each edge a new oriented edge, in the order of theEdges. A loop of one edge with its own
// vertices and an unfilled line comes to eight entities: loop, oriented edge, edge, two vertices,
// two points and line.
boost::intrusive_ptr<vi::STEPSchema_EdgeLoop> Loop (const std::vector<boost::intrusive_ptr<vi::STEPSchema_EdgeCurve>>& theEdges)
{
    boost::intrusive_ptr<vi::STEPSchema_EdgeLoop> aLoop = vi::make_intrusive<vi::STEPSchema_EdgeLoop>();
    for (const auto& anEdge : theEdges) {
        boost::intrusive_ptr<vi::STEPSchema_OrientedEdge> anOriented = vi::make_intrusive<vi::STEPSchema_OrientedEdge>();
        anOriented->edge_element = anEdge;
        anOriented->orientation  = true;
        aLoop->edge_list.push_back (anOriented);
    }
    return aLoop;
}

// theBasis may be null; the cycle case starts from such a curve and fills it in later.
boost::intrusive_ptr<vi::STEPSchema_TrimmedCurve> Trimmed (const boost::intrusive_ptr<vi::STEPSchema_Curve>& theBasis)
{
    boost::intrusive_ptr<vi::STEPSchema_TrimmedCurve> aCurve = vi::make_intrusive<vi::STEPSchema_TrimmedCurve>();
    aCurve->basis_curve = theBasis;
    return aCurve;
}

} // namespace

// A file of many roots is numbered on all threads in runs of roots; the
// numbers must be those of one walk over the roots in their order, however
// the roots share entities.
TEST (STEPWG_ModelBuilderTest, NumbersOnAllThreadsAreThoseOfOneWalk)
{
    // One arrangement of roots: a name that is printed when a check fails, and a function that
    // fills the builder's root list. The entities are made only when the case runs.
    struct Case
    {
        const char*                                          myName;
        std::function<void (vi::STEPWG_ModelBuilder::EntityList&)> myMake;
    };
    const Case THE_CASES[] = {
        { "neighbours share vertices, all share a line, one point reached only by the last root",
          [] (vi::STEPWG_ModelBuilder::EntityList& theRoots) {
              const boost::intrusive_ptr<vi::STEPSchema_Line> aLine = vi::make_intrusive<vi::STEPSchema_Line>();
              aLine->pnt = Point (-1.);
              boost::intrusive_ptr<vi::STEPSchema_VertexPoint> aLast = Vertex (0.);
              for (int i = 0; i < 200; ++i) {
                  const boost::intrusive_ptr<vi::STEPSchema_VertexPoint> aNext = Vertex (i + 1.);
                  // aNext ends the first edge, starts the second and, through aLast, starts the
                  // next root's first edge as well. Wherever the roots are split into runs, the
                  // two roots at the border share a vertex, and all the roots share aLine.
                  theRoots.push_back (Loop ({ Edge (aLast, aNext, aLine), Edge (aNext, Vertex (-i - 1.), aLine) }));
                  aLast = aNext;
              }
              theRoots.push_back (aLast->vertex_geometry);
              // A new point that no loop refers to. Whatever is shared before it must be counted
              // once, or its number shifts.
              theRoots.push_back (Point (1000.));
          } },
        { "an entity deep in a late root reached first, near the top, by an early one",
          [] (vi::STEPWG_ModelBuilder::EntityList& theRoots) {
              const boost::intrusive_ptr<vi::STEPSchema_CartesianPoint> aShared = Point (7.);
              for (int i = 0; i < 100; ++i) {
                  const auto aLine = vi::make_intrusive<vi::STEPSchema_Line>();
                  if (i == 90) {
                      // Loop 90 reaches the point only through loop, oriented edge, edge and line,
                      // while the root added after loop 3 is the point itself. In one walk the
                      // first four loops take 32 numbers, so the point gets 33, and loop 90 must
                      // refer to that number instead of giving a new one.
                      aLine->pnt = aShared;
                  }
                  theRoots.push_back (Loop ({ Edge (Vertex (i), Vertex (i + .5), aLine) }));
                  if (i == 3) {
                      theRoots.push_back (aShared);
                  }
              }
          } },
        { "roots that are reached again, and roots given twice",
          [] (vi::STEPWG_ModelBuilder::EntityList& theRoots) {
              std::vector<boost::intrusive_ptr<vi::STEPSchema_EdgeLoop>> aMade;
              for (int i = 0; i < 120; ++i) {
                  aMade.push_back (Loop ({ Edge (Vertex (i), Vertex (i + 1.), vi::make_intrusive<vi::STEPSchema_Line>()) }));
                  theRoots.push_back (aMade.back());
                  // For i = 0 and 1 the index picks the loop just added, so the same root comes
                  // twice in a row; from i = 2 on it picks an earlier one, such as loop 3 for i =
                  // 5. The 360 roots hold only 120 separate loops.
                  theRoots.push_back (aMade[aMade.size() / 2]);
                  theRoots.push_back (aMade.back()->edge_list.front());
              }
          } },
        { "a cycle of curves reached from many roots",
          [] (vi::STEPWG_ModelBuilder::EntityList& theRoots) {
              // The basis has to start out null because the curve it will refer to does not exist
              // yet; the third curve, made below, closes the ring.
              const boost::intrusive_ptr<vi::STEPSchema_TrimmedCurve> aFirst = Trimmed (nullptr);
              const boost::intrusive_ptr<vi::STEPSchema_TrimmedCurve> aSecond = Trimmed (aFirst);
              aFirst->basis_curve = Trimmed (aSecond);
              for (int i = 0; i < 100; ++i) {
                  // Each root is a new curve that enters the ring at one of two places. The walk
                  // from the first root goes through aSecond, aFirst and the third curve and must
                  // stop on meeting aSecond again.
                  theRoots.push_back (Trimmed (i % 2 ? aFirst : aSecond));
              }
          } },
        { "a part of a complex instance named as a curve of its own, before and after the instance",
          [] (vi::STEPWG_ModelBuilder::EntityList& theRoots) {
              // Far apart too: the instance and the curve in different runs.
              vi::STEPWG_ModelBuilder::EntityList aLater;
              for (int i = 0; i < 100; ++i) {
                  const auto aCurve = vi::make_intrusive<vi::STEPSchema_CombinedBSplineCurve>();
                  aCurve->control_points_list = { Point (i), Point (i + 1.) };
                  const auto aKnots = vi::make_intrusive<vi::STEPSchema_BSplineCurveWithKnots>();
                  // This point hangs on the part alone and is not among the control points of the
                  // instance.
                  aKnots->control_points_list = { Point (-i) };
                  aCurve->myParts.push_back (aKnots);
                  // The remainder decides where the part is named as a curve: just before its
                  // instance for i = 1, just after it for i = 2, and behind all the instances for
                  // i = 0 and 3.
                  if (i % 3 == 1) {
                      theRoots.push_back (Trimmed (aKnots));
                  }
                  theRoots.push_back (aCurve);
                  if (i % 3 == 2) {
                      theRoots.push_back (Trimmed (aKnots));
                  }
                  if (i % 3 == 0) {
                      aLater.push_back (Trimmed (aKnots));
                  }
              }
              theRoots.insert (theRoots.end(), aLater.begin(), aLater.end());
          } },
        { "a chain of curves deeper than a walk goes, beside many roots",
          [] (vi::STEPWG_ModelBuilder::EntityList& theRoots) {
              // The walk from the chain's head stops short of its tail,
              // which the loops reach later.
              boost::intrusive_ptr<vi::STEPSchema_TrimmedCurve> aChain = Trimmed (vi::make_intrusive<vi::STEPSchema_Line>());
              vi::STEPWG_ModelBuilder::EntityList aLoops;
              for (int i = 0; i < 1100; ++i) {
                  // After the loop the chain has 1101 trimmed curves above one line.
                  aChain = Trimmed (aChain);
                  if (i % 40 == 0) {
                      // These 28 loops enter the chain at every fortieth link. The first enters
                      // two trimmed curves above the line, and later ones enter nearer the head.
                      aLoops.push_back (Loop ({ Edge (Vertex (i), Vertex (i + 1.), aChain) }));
                  }
              }
              // The head goes in before the loops, so the long walk comes first in root order and
              // the loops then meet links at many depths.
              theRoots.push_back (aChain);
              theRoots.insert (theRoots.end(), aLoops.begin(), aLoops.end());
          } },
    };
    for (const Case& aCase : THE_CASES) {
        // Each case has a builder of its own, so roots of one case never reach the next.
        vi::STEPWG_ModelBuilder aBuilder (velto::Base_UTF16String ("r.stp"));
        aCase.myMake (aBuilder.RootEntities());
        // The single-thread numbering is the reference that every later build of the same roots is
        // compared with.
        const std::vector<const vi::P21Schema_BaseEntity*> aOne = Numbered (aBuilder, true);
        // Guards the comparisons below, since two empty lists would be equal too.
        EXPECT_FALSE (aOne.empty()) << aCase.myName;
        EXPECT_EQ (Numbered (aBuilder, false), aOne) << aCase.myName;

        // While a model holds the entities, the next build numbers them alike.
        std::shared_ptr<vi::STEPBase_Model> aHolder;
        // This build's model stays in aHolder, so the build on the next line runs while another
        // model still holds the same entities.
        EXPECT_EQ (Numbered (aBuilder, false, &aHolder), aOne) << aCase.myName;
        EXPECT_EQ (Numbered (aBuilder, false), aOne) << aCase.myName;
        aHolder.reset();
        // Once the holder is released, the numbers must again be the same.
        EXPECT_EQ (Numbered (aBuilder, false), aOne) << aCase.myName;

        // The cycle's references are let go by hand.
        for (const vi::P21Schema_BaseEntity* anEntity : aOne) {
            if (const auto* aTrimmed = dynamic_cast<const vi::STEPSchema_TrimmedCurve*> (anEntity)) {
                const_cast<vi::STEPSchema_TrimmedCurve*> (aTrimmed)->basis_curve.reset();
            }
        }
    }
}
