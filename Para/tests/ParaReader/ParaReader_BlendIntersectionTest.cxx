// Blend surfaces and intersection curves rebuilt from their constructions:
// a rolling ball between two planes along a line, its tube and its bound,
// and the intersection of a plane and a cylinder fitted to its chart.

#include <ParaReaderTest.hxx>
#include <ParaTestBuilder.hxx>

#include <Para_ReaderParameters.hxx>
#include <ParaAlgo_Intersector.hxx>
#include <ParaGTopo_GeneratorHelper.hxx>

#include <AlgoGeom_RollingBallSurface.hxx>
#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <GeomAPI_IntSS.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ParaReaderTest;
using ParaTestBuilder::Link;
using ParaTestBuilder::Vec;

namespace {

//! A generator over the builder's model with procedural geometry on or off.
boost::shared_ptr<Base_GeneratorV2> Generator (const ParaTestBuilder::Builder& theBuilder, bool theIsProcedural,
                                               const std::shared_ptr<velto::internal::Base_RWInfo>& theInfo = nullptr)
{
    // Default parameters are taken and one flag is changed, so two generators over the same model
    // differ just in procedural geometry. theInfo may stay null; a test that wants to read the
    // message counters afterwards passes its own.
    velto::Para_ReaderParameters aParameters;
    aParameters.ParaImpl().myProceduralGeometry = theIsProcedural;
    return ParaGTopo_GeneratorHelper::CreateGenerator (TCollection_ExtendedString(), theBuilder.Model(), aParameters, theInfo);
}

// Looks the text up among the messages the generator has bound to the node. A node without a
// binder gives false, so a node that was not pasted and a text that was not reported look the same
// to the caller.
bool HasMessage (const Base_GeneratorV2& theGenerator, const opencascade::handle<ParaBase_Entity>& theNode, Message_Gravity theGravity,
                 const char* theText)
{
    // The reference count lives inside the object, so a second handle made from the raw pointer
    // shares ownership with theNode instead of starting a count of its own.
    const boost::intrusive_ptr<Base_Binder> aBinder = theGenerator.Impl().Result (opencascade::handle<Standard_Transient> (theNode.get()));
    if (!aBinder) {
        return false;
    }
    for (Base_Binder::MessageList::Iterator anIt (aBinder->Messages (theGravity)); anIt.More(); anIt.Next()) {
        // The whole text has to be equal; a prefix or a reworded message does not match, so a
        // change of wording in a driver shows up here.
        if (anIt.Value() == TCollection_ExtendedString (theText)) {
            return true;
        }
    }
    return false;
}

//! The planes z = 0 and y = 0 of a box's edge along X, the blend of radius
//! r along the line (x, r, r) over x in [0, 30] mm, written in metres.
struct BlendFixture
{
    // Takes the radius in millimetres and builds the two support planes, the spine and the blend.
    // theIsFinite chooses between a trimmed spine and a bare line, which decides whether a strip
    // between the planes or a full tube is expected.
    explicit BlendFixture (double theRadius, bool theIsFinite = true)
    {
        // Nodes hold metres while the checks work in millimetres: a radius of 5 is stored as 0.005
        // and is measured as 5 again on the surface read back.
        const double r = theRadius / 1000.0;
        opencascade::handle<PLANE> aBottom = Builder.New<PLANE>();
        aBottom->sense  = '+';
        aBottom->normal = Vec (gp_XYZ (0, 0, 1));
        aBottom->x_axis = Vec (gp_XYZ (1, 0, 0));
        opencascade::handle<PLANE> aSide = Builder.New<PLANE>();
        aSide->sense  = '+';
        aSide->normal = Vec (gp_XYZ (0, 1, 0));
        aSide->x_axis = Vec (gp_XYZ (1, 0, 0));
        opencascade::handle<LINE> aLine = Builder.New<LINE>();
        aLine->sense     = '+';
        // The spine is the path of the ball's centre. At y = r and z = r it is r away from both
        // planes, so a ball of radius r touches each of them.
        aLine->pvec      = Vec (gp_XYZ (0, r, r));
        aLine->direction = Vec (gp_XYZ (1, 0, 0));
        Blend            = Builder.New<BLENDED_EDGE>();
        Blend->sense      = '+';
        Blend->blend_type = 'R';
        Link (Blend->surface[0], aBottom);
        Link (Blend->surface[1], aSide);
        // Both entries have to equal the offset of the spine set in pvec above. Changing one
        // without the other would give a ball that no longer touches the planes, and the boundary
        // checks rest on that contact.
        Blend->range = {{r, r}};
        if (theIsFinite) {
            opencascade::handle<TRIMMED_CURVE> aSpine = Builder.New<TRIMMED_CURVE>();
            aSpine->sense                             = '+';
            Link (aSpine->basis_curve, aLine);
            // Points and parameters state the same ends twice and must agree: the line starts at x
            // = 0 with a unit direction, so parameter 0.03 is the point x = 0.03 m, which is 30
            // mm.
            aSpine->point_1 = Vec (gp_XYZ (0, r, r));
            aSpine->point_2 = Vec (gp_XYZ (0.03, r, r));
            aSpine->parm_1  = 0.0;
            aSpine->parm_2  = 0.03;
            Link (Blend->spine, aSpine);
        } else {
            // The bare line has no ends from which an extent of the blend could be taken.
            Link (Blend->spine, aLine);
        }
    }

    // Declared before Blend, so on destruction the handle to the blend is released first and the
    // builder goes last.
    ParaTestBuilder::Builder           Builder;
    opencascade::handle<BLENDED_EDGE> Blend;
};

// Pastes the blend and unwraps its surface. The generator is handed back through the last argument
// because the messages bound to the blend are read from it later.
opencascade::handle<Geom_Surface> BlendSurface (BlendFixture& theFixture, bool theIsProcedural, boost::shared_ptr<Base_GeneratorV2>& theGenerator)
{
    theGenerator = Generator (theFixture.Builder, theIsProcedural);
    opencascade::handle<Standard_Transient> aResult;
    theGenerator->Paste (theFixture.Blend, aResult, false);
    const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aResult);
    // The status returned by Paste is not looked at: a failed paste and a result of another type
    // both end as a null surface, which the callers assert against.
    return aWrapper.IsNull() ? opencascade::handle<Geom_Surface>() : aWrapper->Surface();
}

} // namespace

// Samples the blend in both modes and measures the distance of the points from the spine, so the
// test does not depend on how either surface is parametrised.
TEST (ParaReader_Blend, RollingBallBetweenTwoPlanesKeepsItsRadius)
{
    const double r = 5.0;
    opencascade::handle<Geom_Surface> aSurfaces[2];
    for (const bool isProcedural : {true, false}) {
        // Nodes and generator are made anew for each mode, so nothing bound in the procedural pass
        // can be picked up by the other one.
        BlendFixture                        aFixture (r);
        boost::shared_ptr<Base_GeneratorV2> aGenerator;
        const opencascade::handle<Geom_Surface> aSurface = BlendSurface (aFixture, isProcedural, aGenerator);
        ASSERT_FALSE (aSurface.IsNull()) << isProcedural;
        aSurfaces[isProcedural ? 0 : 1] = aSurface;
        // The procedural blend and the B-spline approximation its faces
        // take, or the swept blend.
        std::vector<opencascade::handle<Geom_Surface>> aForms = {aSurface};
        if (const AlgoGeom_RollingBallSurface* aBall = dynamic_cast<const AlgoGeom_RollingBallSurface*> (aSurface.get())) {
            ASSERT_FALSE (aBall->Approximation().IsNull());
            aForms.push_back (aBall->Approximation());
        }
        // Without this count a procedural run that fell back to an ordinary surface would pass
        // with just one form checked.
        EXPECT_EQ (aForms.size(), isProcedural ? 2u : 1u);
        // The tolerance is in millimetres: 1e-7 for the procedural surface and its approximation,
        // and 1e-4 * 5 = 5e-4 for the swept blend.
        const double aTolerance = isProcedural ? 1e-7 : 1e-4 * r;
        for (size_t k = 0; k < aForms.size(); ++k) {
            double aU1, aU2, aV1, aV2;
            aForms[k]->Bounds (aU1, aU2, aV1, aV2);
            for (int i = 0; i <= 10; ++i) {
                for (int j = 0; j <= 10; ++j) {
                    const gp_Pnt aPoint    = aForms[k]->Value (aU1 + (aU2 - aU1) * i / 10.0, aV1 + (aV2 - aV1) * j / 10.0);
                    // The axis of the tube is the line y = r, z = r, so X drops out of the
                    // distance. The length of the blend along the spine is therefore not measured
                    // here.
                    const double aDistance = std::hypot (aPoint.Y() - r, aPoint.Z() - r);
                    EXPECT_NEAR (aDistance, r, aTolerance) << isProcedural << " " << k << " " << i << " " << j;
                }
                // Its two boundaries lie on the planes.
                const gp_Pnt aFirst = aForms[k]->Value (aU1 + (aU2 - aU1) * i / 10.0, aV1);
                const gp_Pnt aLast  = aForms[k]->Value (aU1 + (aU2 - aU1) * i / 10.0, aV2);
                // The ball touches z = 0 at (x, 5, 0) and y = 0 at (x, 0, 5). The smaller of |y|
                // and |z| must be 0 and the larger 5, which accepts the two boundaries in either
                // order.
                EXPECT_NEAR (std::min (std::fabs (aFirst.Y()), std::fabs (aFirst.Z())), 0.0, aTolerance) << isProcedural << k;
                EXPECT_NEAR (std::min (std::fabs (aLast.Y()), std::fabs (aLast.Z())), 0.0, aTolerance) << isProcedural << k;
                EXPECT_NEAR (std::max (std::fabs (aFirst.Y()), std::fabs (aFirst.Z())), r, aTolerance) << isProcedural << k;
            }
        }
    }
}

// With a bare line as spine the blend becomes the whole tube round it, and the loss of the support
// surfaces is reported as a warning on the blend node, not as a failure.
TEST (ParaReader_Blend, InfiniteSpineGivesTheFullTube)
{
    BlendFixture                        aFixture (5.0, false);
    boost::shared_ptr<Base_GeneratorV2> aGenerator;
    const opencascade::handle<Geom_Surface> aSurface = BlendSurface (aFixture, false, aGenerator);
    ASSERT_FALSE (aSurface.IsNull());
    EXPECT_TRUE (HasMessage (*aGenerator, aFixture.Blend, Message_Warning, "Support surfaces are ignored. Created a full tube surface"));
    // Whatever the parameters 0.3 and 0.7 stand for, a point of the tube is 5 mm from the line y =
    // z = 5.
    const gp_Pnt aPoint = aSurface->Value (0.3, 0.7);
    EXPECT_NEAR (std::hypot (aPoint.Y() - 5.0, aPoint.Z() - 5.0), 5.0, 1e-6);
}

TEST (ParaReader_Blend, BoundOfTheWrongSideIsRefused)
{
    // The blend itself is the same valid one as in the first test, so the refusal can come just
    // from the boundary number: 2 is refused, and 1 is accepted further down.
    BlendFixture                      aFixture (5.0);
    opencascade::handle<BLEND_BOUND> aBound = aFixture.Builder.New<BLEND_BOUND>();
    aBound->sense                           = '+';
    aBound->boundary                        = 2;
    Link (aBound->blend, aFixture.Blend);
    const std::shared_ptr<velto::internal::Base_RWInfo> anInfo = velto::internal::Base_RWInfo::Create();
    const boost::shared_ptr<Base_GeneratorV2>            aGenerator = Generator (aFixture.Builder, true, anInfo);
    opencascade::handle<Standard_Transient>              aResult;
    EXPECT_FALSE (aGenerator->Paste (aBound, aResult, false));
    EXPECT_TRUE (HasMessage (*aGenerator, aBound, Message_Fail, "Invalid data fields"));
    // The counter covers the whole run, so a value of 1 also shows that the blend, if it was
    // pasted on the way, added no failure of its own.
    EXPECT_EQ (anInfo->myFailCount.load(), 1u);
    // A good side gives the bound surface over the procedural blend.
    aBound->boundary = 1;
    // A new generator is needed because the first one keeps the binder of this node with its
    // failure. Nothing is counted this time, so no information object is passed.
    const boost::shared_ptr<Base_GeneratorV2> aSecond = Generator (aFixture.Builder, true);
    EXPECT_TRUE (aSecond->Paste (aBound, aResult, false));
}

TEST (ParaReader_Intersection, PlaneAndCylinderFollowTheirChart)
{
    // The cylinder of radius 10 mm about Z cut by the plane z = x / 2 + 3:
    // an ellipse, charted by points the kernel's intersection gives.
    const opencascade::handle<Geom_Surface> aPlane    = new Geom_Plane (gp_Pnt (0, 0, 3), gp_Dir (-0.5, 0, 1));
    const opencascade::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3 (gp::Origin(), gp::DZ()), 10.0);
    GeomAPI_IntSS                           anIntersection (aPlane, aCylinder, 1e-9);
    ASSERT_TRUE (anIntersection.IsDone());
    ASSERT_GE (anIntersection.NbLines(), 1);
    // Lines are numbered from 1. The ellipse has half axes 10 and 11.18 mm, since z runs from -2
    // to 8 while x runs from -10 to 10; it is the reference for both modes.
    const opencascade::handle<Geom_Curve> anExact = anIntersection.Line (1);
    for (const bool isProcedural : {false, true}) {
        ParaTestBuilder::Builder aBuilder;
        double                   aU, aV;
        opencascade::handle<ParaBase_Entity> aPlaneNode    = aBuilder.Surface (aPlane, aU, aV);
        opencascade::handle<ParaBase_Entity> aCylinderNode = aBuilder.Surface (aCylinder, aU, aV);
        opencascade::handle<INTERSECTION>    aCurve        = aBuilder.New<INTERSECTION>();
        opencascade::handle<CHART>           aChart        = aBuilder.New<CHART>();
        aCurve->sense = '+';
        Link (aCurve->surface[0], aPlaneNode);
        Link (aCurve->surface[1], aCylinderNode);
        Link (aCurve->chart, aChart);
        // A quarter of the ellipse, sampled along the kernel's curve.
        const double aFirst = anExact->FirstParameter();
        for (int i = 0; i <= 12; ++i) {
            // Thirteen points, pi / 24 apart in the parameter, cover a quarter turn. The factor
            // 0.001 turns the kernel's millimetres into the metres of the nodes.
            aChart->hvec.push_back (Vec (anExact->Value (aFirst + 0.5 * M_PI * i / 12).XYZ(), 0.001));
        }
        aChart->base_parameter = 0.0;
        aChart->base_scale     = 0.0;
        opencascade::handle<LIMIT> aStart = aBuilder.New<LIMIT>();
        opencascade::handle<LIMIT> anEnd  = aBuilder.New<LIMIT>();
        aStart->type = anEnd->type = 'L';
        // Both limits reuse the end vectors of the chart itself, so they match its first and last
        // points exactly and no search for a near point can blur the ends.
        aStart->hvec.push_back (aChart->hvec.front());
        anEnd->hvec.push_back (aChart->hvec.back());
        Link (aCurve->start, aStart);
        Link (aCurve->end, anEnd);
        const boost::shared_ptr<Base_GeneratorV2> aGenerator = Generator (aBuilder, isProcedural);
        opencascade::handle<Standard_Transient>   aResult;
        // This has to be an assertion that stops the test, as the cast result is dereferenced on
        // the next line.
        ASSERT_TRUE (aGenerator->Paste (aCurve, aResult, false)) << isProcedural;
        const opencascade::handle<Geom_Curve> aRead = opencascade::handle<BaseGGeom_Curve>::DownCast (aResult)->Curve();
        ASSERT_FALSE (aRead.IsNull());
        const double aReadFirst = aRead->FirstParameter(), aReadLast = aRead->LastParameter();
        if (!isProcedural) {
            // The chart's parametrisation: from its base parameter 0, scale 1.
            EXPECT_NEAR (aReadFirst, 0.0, 1e-9);
        }
        for (int i = 0; i <= 20; ++i) {
            // Twenty-one points against thirteen in the chart: the check also looks between the
            // samples, where a curve could pass through the chart and still leave the ellipse.
            const gp_Pnt                aPoint = aRead->Value (aReadFirst + (aReadLast - aReadFirst) * i / 20);
            GeomAPI_ProjectPointOnCurve aProjection (aPoint, anExact);
            // A point may have no perpendicular foot on a curve, and LowerDistance throws when
            // none was found, so the number of solutions is checked first.
            ASSERT_GT (aProjection.NbPoints(), 0);
            // The fitted curve is an arc-length approximation within a tenth
            // of the XT precision (3e-7 here; it was 1.4e-5 at a fixed 1e-4);
            // the procedural one refines its own samples to 1e-5 (6e-6).
            EXPECT_LT (aProjection.LowerDistance(), isProcedural ? 1e-5 : 1e-6) << isProcedural << " " << i;
        }
        // Projection alone would accept a curve that runs backwards or starts elsewhere on the
        // ellipse. This ties its start to the first point of the chart.
        EXPECT_LT (aRead->Value (aReadFirst).Distance (anExact->Value (aFirst)), isProcedural ? 1e-5 : 1e-6) << isProcedural;
    }
}

TEST (ParaReader_Intersection, FittingPicksOrientsAndRefuses)
{
    // Two planes meeting along the X axis.
    const opencascade::handle<Geom_Surface> aBottom = new Geom_Plane (gp::Origin(), gp::DZ());
    const opencascade::handle<Geom_Surface> aSide   = new Geom_Plane (gp::Origin(), gp::DY());
    auto aPoints = [] (std::initializer_list<double> theXs) {
        // The bounds start at 1, hence the counter from 1, and hence aRow (1) and aRow (4) below
        // for the ends of a row of four.
        NCollection_Array1<gp_Pnt> anArray (1, static_cast<int> (theXs.size()));
        int                        i = 1;
        for (const double x : theXs) {
            anArray (i++) = gp_Pnt (x, 0, 0);
        }
        return anArray;
    };
    const opencascade::handle<Algo_BSplineCurveProcessor> aProcessor = new Algo_BSplineCurveProcessor();
    // Points along the line: a curve from the first to the last, parameters
    // from 0 by their spacing.
    for (const bool isAgainst : {false, true}) {
        // The reversed row shows that the points set the direction: the curve must then start at x
        // = 30 and end at x = 0, whichever way the kernel's own line runs.
        const NCollection_Array1<gp_Pnt> aRow = isAgainst ? aPoints ({30, 20, 10, 0}) : aPoints ({0, 10, 20, 30});
        opencascade::handle<BaseGGeom_Curve> aResult;
        ASSERT_TRUE (ParaAlgo_Intersector::Intersect (aBottom, aSide, aRow, false, false, aProcessor, true, 1e-6, aResult)) << isAgainst;
        const opencascade::handle<Geom_Curve> aCurve = aResult->Curve();
        EXPECT_NEAR (aCurve->FirstParameter(), 0.0, 1e-9);
        // Parameters add up the spacing of the points, 10 + 10 + 10 = 30, in both directions.
        EXPECT_NEAR (aCurve->LastParameter(), 30.0, 1e-6);
        EXPECT_LT (aCurve->Value (aCurve->FirstParameter()).Distance (aRow (1)), 1e-6) << isAgainst;
        EXPECT_LT (aCurve->Value (aCurve->LastParameter()).Distance (aRow (4)), 1e-6) << isAgainst;
    }
    // Back and forth along an open curve, and points far from every branch.
    opencascade::handle<BaseGGeom_Curve> aResult;
    // From 0 to 10 and back to 5 the row changes direction, so no stretch of the open line passes
    // its points in their order.
    EXPECT_FALSE (ParaAlgo_Intersector::Intersect (aBottom, aSide, aPoints ({0, 10, 5}), false, false, aProcessor, true, 1e-6, aResult));
    NCollection_Array1<gp_Pnt> aFar (1, 3);
    // Each of the three points is 1.41 mm from the X axis, far beyond the 1e-6 passed in.
    aFar (1) = gp_Pnt (0, 1, 1);
    aFar (2) = gp_Pnt (1, 1, 1);
    aFar (3) = gp_Pnt (2, 1, 1);
    EXPECT_FALSE (ParaAlgo_Intersector::Intersect (aBottom, aSide, aFar, false, false, aProcessor, true, 1e-6, aResult));
    // Both refused calls were given this one handle, so it shows that neither left a curve behind.
    EXPECT_TRUE (aResult.IsNull());
}
