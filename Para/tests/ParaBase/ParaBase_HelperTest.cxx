/*
 * Tests the helper functions that work on whole models and nodes: moving one model's nodes into
 * another, copying an intersection curve as a plain curve, and dumping nodes as text. The models
 * are built by hand by binding nodes under tags and linking their references, so expected table
 * lengths follow from the tags used. Nodes are held by reference-counted handles; where a test
 * links them in a ring, it clears the references at its end so that they can be released.
 */
#include <ParaTest.hxx>

#include <AlgoGeom_IntersectionCurve.hxx>
#include <BaseGGeom_Curve.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaBase_SchemaDriverTable.hxx>
#include <ParaSchema_AllTypes.hxx>

#include <GeomAPI_IntSS.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

using namespace velto::internal;

namespace {

// Gives the node the same tag as its place in the table, as the index arithmetic of the tests
// relies on the two being equal at the start. The model and the caller both hold the node
// afterwards.
template <typename T>
opencascade::handle<T> HelperTest_Bind (ParaBase_Model& theModel, int theTag)
{
    opencascade::handle<T> aNode = new T();
    aNode->SetTag (theTag);
    theModel.Bind (theTag, aNode);
    return aNode;
}

//! The intersection curve of a cylinder and a plane, of the sense given.
opencascade::handle<AlgoGeom_IntersectionCurve> HelperTest_Intersection (bool theSense)
{
    // The plane is z = 0.5 x and the cylinder has radius 2 about the Z axis, so they meet in one
    // ellipse with half axes 2 and about 2.236.
    const boost::intrusive_ptr<Geom_Surface> aPlane    = new Geom_Plane (gp_Pln (gp_Pnt (0, 0, 0), gp_Dir (-0.5, 0, 1)));
    const boost::intrusive_ptr<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3(), 2.);
    GeomAPI_IntSS                            anIntSS (aPlane.get(), aCylinder.get(), 1e-9);
    // A null result is reported by the caller's assertion.
    if (!anIntSS.IsDone() || anIntSS.NbLines() == 0) {
        return nullptr;
    }
    const opencascade::handle<Geom_Curve> aKernel = anIntSS.Line (1);
    const double                          a = aKernel->FirstParameter(), b = aKernel->LastParameter();
    AlgoGeom_IntersectionCurve::PointVector aPoints;
    // Takes 12 points from 5 % to 65 % of the parameter range (0.05 + 0.6 * 11 / 11 = 0.65). The
    // arc stays open, so its start and end differ and a change of direction can be seen.
    for (int i = 0; i < 12; ++i) {
        aPoints.push_back (aKernel->Value (a + (b - a) * (0.05 + 0.6 * i / 11.)));
    }
    AlgoGeom_IntersectionCurve::LimitArray aLimits;
    // Each end of the curve is limited by one point, the first and the last sample.
    aLimits[0].Kind = aLimits[1].Kind = 1;
    aLimits[0].Count = aLimits[1].Count = 1;
    aLimits[0].Points[0] = aPoints.front();
    aLimits[1].Points[0] = aPoints.back();
    return new AlgoGeom_IntersectionCurve (AlgoGeom_IntersectionCurve::ChartDataType(), aPoints, aLimits,
                                           {std::make_pair (aPlane, false), std::make_pair (aCylinder, false)}, theSense);
}

} // namespace

TEST (ParaBase_HelperTest, InitStaticTwice)
{
    ParaBase_Helper::InitStatic();
    ParaBase_Helper::InitStatic();
    // The second call must leave the shared driver table filled.
    EXPECT_TRUE (ParaBase_SchemaDriverTable::GlobalInstance().LatestSupportedDriver() != nullptr);
}

// Moving the nodes of one model into another.
TEST (ParaBase_HelperTest, MoveModel)
{
    {
        // Five nodes into a table of ten: indices 10 to 14 in source order;
        // the source's BODY becomes the WORLD's body.
        ParaBase_Model                   aTarget;
        const opencascade::handle<WORLD> aWorld = HelperTest_Bind<WORLD> (aTarget, 1);
        // This node only stretches the table: with tag 9 as the highest it has the slots 0 to 9,
        // so the first moved node lands at 10.
        HelperTest_Bind<POINT> (aTarget, 9);
        ParaBase_Model                   aSource;
        const opencascade::handle<BODY>  aBody = HelperTest_Bind<BODY> (aSource, 1);
        for (int aTag = 2; aTag <= 5; ++aTag) {
            HelperTest_Bind<POINT> (aSource, aTag);
        }
        // Asks for the roots before the move, so that a list kept from then would show up in the
        // check for 0 roots below.
        aSource.Roots();
        ParaBase_Helper::MoveModel (aSource, aTarget);
        // The new index is the old length plus the old tag minus 1: tag 1 goes to 10, tag 5 to 14,
        // which makes 15 slots.
        ASSERT_EQ (15, aTarget.Entities().Length());
        EXPECT_EQ (aBody, aTarget.Entities().Value (10));
        // The node keeps its own tag 5 although it now stands at index 14; FindNumber gives the
        // index, not the tag.
        EXPECT_EQ (5, aTarget.Entities().Value (14)->Tag());
        int anIndex = 0;
        EXPECT_TRUE (aTarget.FindNumber (aBody, anIndex));
        EXPECT_EQ (10, anIndex);
        EXPECT_EQ (aBody, aWorld->body.Entity());
        // Only the unused slot 0 remains in the source.
        EXPECT_EQ (1, aSource.Entities().Length());
        EXPECT_EQ (0, aSource.Roots().Length());
        aTarget.ClearReferences();
    }
    {
        // A chain of three bodies gets the fourth; a chain that loops ends where
        // it closes.
        for (const bool isLoop : {false, true}) {
            ParaBase_Model                   aTarget;
            const opencascade::handle<WORLD> aWorld = HelperTest_Bind<WORLD> (aTarget, 1);
            std::vector<opencascade::handle<BODY> > aBodies;
            for (int aTag = 2; aTag <= 4; ++aTag) {
                aBodies.push_back (HelperTest_Bind<BODY> (aTarget, aTag));
            }
            aWorld->body.SetEntity (aBodies[0]);
            aBodies[0]->next.SetEntity (aBodies[1]);
            aBodies[1]->next.SetEntity (aBodies[2]);
            if (isLoop) {
                // The chain is now 2, 3, 4 and back to 3. A walk that waits for an empty next
                // would not end.
                aBodies[2]->next.SetEntity (aBodies[1]);
            }
            ParaBase_Model                  aSource;
            const opencascade::handle<BODY> aBody = HelperTest_Bind<BODY> (aSource, 1);
            ParaBase_Helper::MoveModel (aSource, aTarget);
            // In the looping case the link that closed the ring is replaced by the moved body, so
            // the chain is open afterwards.
            EXPECT_EQ (aBody, aBodies[2]->next.Entity()) << isLoop;
            aTarget.ClearReferences();
        }
    }
    {
        // A first node that is no BODY links nothing; a target without a WORLD
        // keeps the nodes.
        ParaBase_Model                   aTarget;
        const opencascade::handle<WORLD> aWorld = HelperTest_Bind<WORLD> (aTarget, 1);
        ParaBase_Model                   aSource;
        HelperTest_Bind<POINT> (aSource, 1);
        // The source has a BODY, but not as its first node, so it is moved without being linked to
        // the WORLD.
        HelperTest_Bind<BODY> (aSource, 2);
        ParaBase_Helper::MoveModel (aSource, aTarget);
        EXPECT_TRUE (aWorld->body.IsEmpty());
        // Two slots of the target plus two moved nodes make 4; without a WORLD below, 2 + 1 = 3.
        EXPECT_EQ (4, aTarget.Entities().Length());
        ParaBase_Model aNoWorld;
        HelperTest_Bind<POINT> (aNoWorld, 1);
        ParaBase_Model aBodySource;
        HelperTest_Bind<BODY> (aBodySource, 1);
        ParaBase_Helper::MoveModel (aBodySource, aNoWorld);
        EXPECT_EQ (3, aNoWorld.Entities().Length());
    }
}

// The B-spline copy of an intersection curve: in the curve's direction, a
// reversed approximation a copy of its own, the source untouched.
TEST (ParaBase_HelperTest, IntersectionCurveCopy)
{
    for (const bool aSense : {true, false}) {
        const opencascade::handle<AlgoGeom_IntersectionCurve> anIntersection = HelperTest_Intersection (aSense);
        ASSERT_FALSE (anIntersection.IsNull());
        const opencascade::handle<Geom_Curve> anApprox = anIntersection->Approximation();
        ASSERT_FALSE (anApprox.IsNull());
        // Both end points are taken before the copy is made, so they describe the untouched
        // approximation.
        const gp_Pnt aStart = anApprox->Value (anApprox->FirstParameter());
        const gp_Pnt anEnd  = anApprox->Value (anApprox->LastParameter());
        const opencascade::handle<BaseGGeom_Curve> aWrapper = new BaseGGeom_Curve (anIntersection);
        const opencascade::handle<BaseGGeom_Curve> aCopy    = ParaBase_Helper::MakeIntersectionCurveCopy (aWrapper);
        ASSERT_FALSE (aCopy.IsNull());
        const opencascade::handle<Geom_Curve> aCurve = aCopy->Curve();
        ASSERT_FALSE (aCurve.IsNull());
        // The copy holds an ordinary curve, not one computed from its surfaces.
        EXPECT_TRUE (opencascade::handle<AlgoGeom_ProceduralCurve>::DownCast (aCurve).IsNull());
        const gp_Pnt aCopyStart = aCurve->Value (aCurve->FirstParameter());
        // With the sense false the copy starts where the approximation ends.
        EXPECT_LT (aCopyStart.Distance (aSense ? aStart : anEnd), 1e-9) << aSense;
        // The given wrapper keeps its procedural curve, whose approximation
        // runs as before.
        EXPECT_EQ (anIntersection, aWrapper->Curve());
        EXPECT_LT (anIntersection->Approximation()->Value (anApprox->FirstParameter()).Distance (aStart), 1e-12) << aSense;
        // With the sense true the copy shares the approximation object itself, so a change to one
        // would show in the other. With false it must be another object, as reversing in place
        // would turn the source's curve.
        EXPECT_EQ (aSense, aCurve.get() == anApprox.get());
    }
}

// The dump of geometric nodes.
TEST (ParaBase_HelperTest, DumpEntity)
{
    const opencascade::handle<PLANE> aPlane = new PLANE();
    aPlane->SetTag (12);
    aPlane->sense  = '+';
    aPlane->pvec   = {1, 2, 3};
    aPlane->normal = {0, 0, 1};
    aPlane->x_axis = {1, 0, 0};
    std::ostringstream aPlaneText;
    ParaBase_Helper::DumpEntity (aPlane, aPlaneText);
    // The comparison is exact: the tag and type come first, then one line per field behind a tab.
    EXPECT_EQ ("#12 PLANE\n\tSense: +\n\tPVec: 1 2 3\n\tNormal: 0 0 1\n\tXAxis: 1 0 0\n", aPlaneText.str());

    const opencascade::handle<BLEND_BOUND> aBound = new BLEND_BOUND();
    aBound->SetTag (3);
    // The node behind the reference is dumped below its owner with one more tab, which the next
    // dump must not inherit.
    aBound->blend.SetEntity (aPlane);
    std::ostringstream aBoundText;
    ParaBase_Helper::DumpEntity (aBound, aBoundText);
    EXPECT_EQ ("#3 BLEND_BOUND\n\tBasis surfase is:\n\t|\n\t|\n\t|\n\t---> #12 PLANE\n\t\tSense: +\n\t\tPVec: 1 2 3\n"
               "\t\tNormal: 0 0 1\n\t\tXAxis: 1 0 0\n",
               aBoundText.str());
    // Twice in a row: nothing carried over.
    std::ostringstream aSecond;
    ParaBase_Helper::DumpEntity (aPlane, aSecond);
    EXPECT_EQ (aPlaneText.str(), aSecond.str());

    // An empty blend: the label only.
    const opencascade::handle<BLEND_BOUND> anEmpty = new BLEND_BOUND();
    anEmpty->SetTag (4);
    std::ostringstream anEmptyText;
    ParaBase_Helper::DumpEntity (anEmpty, anEmptyText);
    EXPECT_EQ ("#4 BLEND_BOUND\n\tBasis surfase is:\n", anEmptyText.str());

    // A body writes nothing of itself; its named assembly does not loop.
    const opencascade::handle<ASSEMBLY>  anAssembly = new ASSEMBLY();
    const opencascade::handle<ATTRIBUTE> aName      = new ATTRIBUTE();
    aName->owner.SetEntity (anAssembly);
    // Assembly and attribute now refer to each other, so a dump that followed the owner would run
    // forever. The attribute is reached from the assembly, and its field leads to the blend.
    anAssembly->attributes_features.SetEntity (aName);
    const opencascade::handle<BLENDED_EDGE> aBlend = new BLENDED_EDGE();
    aBlend->SetTag (9);
    aBlend->blend_type = 'R';
    aBlend->sense      = '-';
    aBlend->range      = {0.5, 2};
    aName->fields.emplace_back (aBlend);
    std::ostringstream anAssemblyText;
    ParaBase_Helper::DumpEntity (anAssembly, anAssemblyText);
    // Neither the assembly nor the attribute adds text or indentation, so the blend starts at the
    // left margin.
    EXPECT_EQ ("#9 BLENDED_EDGE\n\tType: R\n\tSense: -\n\tRadius0: 0.5\n\tRadius1: 2\n", anAssemblyText.str());
    std::ostringstream aBodyText;
    ParaBase_Helper::DumpEntity (new BODY(), aBodyText);
    EXPECT_TRUE (aBodyText.str().empty());
    // Breaks the ring of assembly and attribute, whose handles would otherwise keep both alive.
    aName->ClearReferences();
    anAssembly->ClearReferences();
    aBound->ClearReferences();
}
