// The drivers over the edge cases and faults of their data: knot rows,
// vertex layouts and counts, chart duplicates, derived curves and surfaces
// on the wrong kinds of node, zero directions, rings that never close, and
// bodies, regions and shells with nothing in them. Each message is checked
// with its gravity and its count in the read information.

#include <ParaReaderTest.hxx>
#include <ParaTestBuilder.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <ParaGGeom_CHARTDriverHelper.hxx>
#include <ParaGTopo_GeneratorHelper.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_HShape.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ParaReaderTest;
using ParaTestBuilder::Link;
using ParaTestBuilder::Vec;

namespace {

// One generator and its counters over a builder's model. The counters add up over the calls of
// Paste, so a test that expects a number has to count what it pasted in the same run.
struct DriverRun
{
    // Info is made in the initialiser list because the body already hands it to the generator.
    explicit DriverRun (const ParaTestBuilder::Builder& theBuilder, bool theIsProcedural = true) : Info (Base_RWInfo::Create())
    {
        velto::Para_ReaderParameters aParameters;
        aParameters.ParaImpl().myProceduralGeometry = theIsProcedural;
        Generator = ParaGTopo_GeneratorHelper::CreateGenerator (TCollection_ExtendedString ("test"), theBuilder.Model(), aParameters, Info);
    }

    opencascade::handle<Standard_Transient> Paste (const opencascade::handle<ParaBase_Entity>& theNode)
    {
        opencascade::handle<Standard_Transient> aResult;
        // The status is dropped; callers see a failure as a null result and read the reason
        // through Messages.
        Generator->Paste (theNode, aResult, false);
        return aResult;
    }

    //! The messages of the node of that gravity.
    std::vector<std::string> Messages (const opencascade::handle<ParaBase_Entity>& theNode, Message_Gravity theGravity) const
    {
        // The list stays empty both for a node without a binder and for one without messages of
        // that gravity. Where the difference matters, the result of Paste has to be checked too.
        std::vector<std::string>                aTexts;
        const boost::intrusive_ptr<Base_Binder> aBinder = Generator->Impl().Result (opencascade::handle<Standard_Transient> (theNode.get()));
        if (aBinder) {
            for (Base_Binder::MessageList::Iterator anIt (aBinder->Messages (theGravity)); anIt.More(); anIt.Next()) {
                aTexts.push_back (velto::Base_UTF16String (anIt.Value()).ToUTF8().Data());
            }
        }
        return aTexts;
    }

    std::shared_ptr<Base_RWInfo>        Info;
    boost::shared_ptr<Base_GeneratorV2> Generator;
};

} // namespace

// A knot row fits when its multiplicities add up to Count + Degree + 1, here 4 + 3 + 1 = 8. So {4,
// 4} and {4, 3, 1} are made, {3, 3} stops at 6, and {4, 4, 1} has its 8 before the last knot,
// which is left out.
TEST (ParaReader_Drivers, KnotRowsAndBSplineData)
{
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char*         Name;
        int                 Degree, Count, Dim;
        bool                Rational;
        std::vector<short>  Mults;
        std::vector<double> Knots;
        // Normally Count * Dim. The short array has 9 where 12 are needed, while the row with
        // dimension 7 stores its full 28, so there the dimension alone is the reason for the
        // refusal.
        size_t              Values; //!< how many vertex values are stored
        // Zero leaves the vertices as they are.
        double              Poison; //!< a value written into the vertices
        // IsMade and IsMessage are separate because {4, 5} yields no curve and yet no message of
        // the driver: the sum of 9 passes 8 at the last knot and the kernel turns it down. With a
        // further knot, {4, 5, 1}, the driver refuses it itself.
        bool                IsMade;
        bool                IsMessage;
    };
    const std::vector<Case> aCases = {
        {"4,4", 3, 4, 3, false, {4, 4}, {0, 1}, 12, 0, true, false},
        {"4,3,1", 3, 4, 3, false, {4, 3, 1}, {0, 1, 2}, 12, 0, true, false},
        {"4,4,1 ignores the last", 3, 4, 3, false, {4, 4, 1}, {0, 1, 2}, 12, 0, true, false},
        {"4,5 is the kernel's to refuse", 3, 4, 3, false, {4, 5}, {0, 1}, 12, 0, false, false},
        {"4,5,1", 3, 4, 3, false, {4, 5, 1}, {0, 1, 2}, 12, 0, false, true},
        {"3,3", 3, 4, 3, false, {3, 3}, {0, 1}, 12, 0, false, true},
        {"short vertex array", 3, 4, 3, false, {4, 4}, {0, 1}, 9, 0, false, true},
        {"vertex_dim 7", 3, 4, 7, false, {4, 4}, {0, 1}, 28, 0, false, true},
        {"2D rational of dim 2", 3, 4, 2, true, {4, 4}, {0, 1}, 8, 0, false, true},
        {"degree 0", 0, 4, 3, false, {1, 1, 1, 1, 1}, {0, 1, 2, 3, 4}, 12, 0, false, true},
        {"degree 30", 30, 4, 3, false, {4, 4}, {0, 1}, 12, 0, false, true},
        {"not finite", 3, 4, 3, false, {4, 4}, {0, 1}, 12, aNaN, false, true},
        {"fewer knots than multiplicities", 3, 4, 3, false, {4, 4}, {0}, 12, 0, false, true},
    };
    for (const Case& aCase : aCases) {
        ParaTestBuilder::Builder aBuilder;
        std::vector<double>      aValues (aCase.Values);
        for (size_t i = 0; i < aValues.size(); ++i) {
            // The values rise by 1 mm each, so the first control point is (0, 1, 2) mm and no two
            // control points coincide.
            aValues[i] = static_cast<double> (i) * 0.001;
        }
        // NaN compares unequal to 0.0, so the poisoned case does enter this branch; a test written
        // as "greater than zero" would skip it.
        if (!aValues.empty() && aCase.Poison != 0.0) {
            aValues[1] = aCase.Poison;
        }
        const opencascade::handle<B_CURVE> aCurve =
            aBuilder.Spline (aCase.Degree, aCase.Count, aCase.Dim, aCase.Rational, aValues, aCase.Knots, aCase.Mults);
        // Builder and run are new for each case, which is what lets the failure count below be
        // exactly 1.
        DriverRun aRun (aBuilder);
        const opencascade::handle<Standard_Transient> aResult = aRun.Paste (aCurve);
        EXPECT_EQ (!aResult.IsNull(), aCase.IsMade) << aCase.Name;
        const std::vector<std::string> aFails = aRun.Messages (aCurve, Message_Fail);
        // The text is searched for among all the failures of the node, since a curve refused by
        // the kernel may carry another one.
        const bool isMessage = std::find (aFails.begin(), aFails.end(), "Wrong B-Spline data. No curve created") != aFails.end();
        EXPECT_EQ (isMessage, aCase.IsMessage) << aCase.Name;
        if (aCase.IsMessage) {
            EXPECT_EQ (aRun.Info->myFailCount.load(), 1u) << aCase.Name;
        }
    }
}

// A control point far outside what a part can hold (one value changed in a
// stored B-spline) is refused with a WARNING naming the node, so that shape
// healing is not set to work on it; one within reach is kept.
TEST (ParaReader_Drivers, ControlPointsFarOutsideAreRefused)
{
    struct Case
    {
        const char* Name;
        // In metres. The limit named in the message is 50000 m, so 1e10 and -1e6 lie outside and
        // 100 lies within; the negative value shows that the size counts, not the sign.
        double      Far;
        bool        IsMade;
    };
    for (const Case& aCase : { Case { "1e10 m", 1e10, false }, Case { "at 100 m", 100.0, true }, Case { "-1e6 m", -1e6, false } }) {
        ParaTestBuilder::Builder aBuilder;
        // Two control points of a straight line; the far value is the y of the second, which is
        // why the message names control point 2.
        const opencascade::handle<B_CURVE> aCurve = aBuilder.Spline (1, 2, 3, false, { 0, 0, 0, 0.01, aCase.Far, 0.02 }, { 0, 1 }, { 2, 2 });
        TColgp_Array2OfPnt aPoles (1, 2, 1, 2);
        aPoles (1, 1) = gp_Pnt (0, 0, 0), aPoles (1, 2) = gp_Pnt (0, 10, 0), aPoles (2, 1) = gp_Pnt (10, 0, 0);
        // The kernel's surface is in millimetres, so the metres of the case are multiplied by
        // 1000. Pole (2, 2) is the last of four, hence control point 4 in the message.
        aPoles (2, 2) = gp_Pnt (10, 10, aCase.Far * 1000.0);
        TColStd_Array1OfReal    aKnots (1, 2);
        TColStd_Array1OfInteger aMults (1, 2);
        // Degree 1 with two poles needs multiplicities adding up to 4. The same two arrays serve
        // both directions of the surface.
        aKnots (1) = 0, aKnots (2) = 1, aMults (1) = 2, aMults (2) = 2;
        const opencascade::handle<ParaBase_Entity> aSurface =
            aBuilder.BSurface (new Geom_BSplineSurface (aPoles, aKnots, aKnots, aMults, aMults, 1, 1));
        // The capture has to exist before the pastes, as the warnings it counts are written during
        // them.
        VeltoTest::LogCapture aLog;
        DriverRun             aRun (aBuilder);
        EXPECT_EQ (aCase.IsMade, !aRun.Paste (aCurve).IsNull()) << aCase.Name;
        EXPECT_EQ (aCase.IsMade, !aRun.Paste (aSurface).IsNull()) << aCase.Name;
        // Zero is expected for the control point within reach, so the warning must not appear for
        // curves that are kept.
        EXPECT_EQ (aCase.IsMade ? 0u : 1u, aLog.Count ("The B_CURVE " + std::to_string (aCurve->Tag()) + " has its control point 2 farther "
                                                       "than 50000 m from the origin"))
            << aCase.Name << "\n" << aLog.All();
        EXPECT_EQ (aCase.IsMade ? 0u : 1u, aLog.Count ("The B_SURFACE " + std::to_string (aSurface->Tag()) + " has its control point 4"))
            << aCase.Name << "\n" << aLog.All();
    }
}

TEST (ParaReader_Drivers, VertexLayouts)
{
    // (2, 4, 6, 2) of a rational 3D curve is the pole (1, 2, 3) mm × 1000 / 1000.
    ParaTestBuilder::Builder aBuilder;
    // Coordinates are stored multiplied by the weight: 0.002 / 2 = 0.001 m, which is 1 mm. Reading
    // them without the division would give the pole (2, 4, 6).
    const opencascade::handle<B_CURVE> aRational =
        aBuilder.Spline (1, 2, 4, true, {0.002, 0.004, 0.006, 2.0, 0.0, 0.0, 0.0, 1.0}, {0, 1}, {2, 2});
    const opencascade::handle<B_CURVE> aPlanar = aBuilder.Spline (1, 2, 2, false, {0.5, 0.25, 1.0, 2.0}, {0, 1}, {2, 2});
    // Three values to a vertex with the rational flag are a 2D point and its weight: (1, 2, 2) is
    // the point (0.5, 1) with weight 2.
    const opencascade::handle<B_CURVE> aPlanarRational = aBuilder.Spline (1, 2, 3, true, {1.0, 2.0, 2.0, 3.0, 3.0, 1.0}, {0, 1}, {2, 2});
    DriverRun aRun (aBuilder);
    // Dimension decides the wrapper: the 3D curve arrives as a BaseGGeom_Curve and the two planar
    // ones as a BaseGGeom_PCurve, so a wrong choice shows up as a null cast.
    const opencascade::handle<BaseGGeom_Curve> a3d = opencascade::handle<BaseGGeom_Curve>::DownCast (aRun.Paste (aRational));
    ASSERT_FALSE (a3d.IsNull());
    const opencascade::handle<Geom_BSplineCurve> aSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (a3d->Curve());
    ASSERT_FALSE (aSpline.IsNull());
    EXPECT_LT (aSpline->Pole (1).Distance (gp_Pnt (1, 2, 3)), 1e-12);
    EXPECT_DOUBLE_EQ (aSpline->Weight (1), 2.0);
    const opencascade::handle<BaseGGeom_PCurve> a2d = opencascade::handle<BaseGGeom_PCurve>::DownCast (aRun.Paste (aPlanar));
    ASSERT_FALSE (a2d.IsNull());
    // With multiplicity 2 at degree 1 the curve starts in its first pole, so the value at 0 is
    // that pole. It comes back as stored, without the factor of 1000 that 3D points get.
    EXPECT_LT (a2d->Curve()->Value (0).Distance (gp_Pnt2d (0.5, 0.25)), 1e-12);
    const opencascade::handle<BaseGGeom_PCurve> a2dw = opencascade::handle<BaseGGeom_PCurve>::DownCast (aRun.Paste (aPlanarRational));
    ASSERT_FALSE (a2dw.IsNull());
    EXPECT_LT (a2dw->Curve()->Value (0).Distance (gp_Pnt2d (0.5, 1.0)), 1e-12);
}

TEST (ParaReader_Drivers, ChartPointsCloserThanTheInterpolationTakes)
{
    // Kernel units equal to metres: c × 1e-8 is below the 1e-7 the
    // interpolation needs between its points.
    ParaBase_Vector<ParaBase::Vector> aVectors;
    // The second point is 1e-8 from the first. On the parabola 2 + 2e-8 also moves y by 8e-8,
    // about 8.2e-8 in all and still below 1e-7. Both go, and four of the six points are left.
    for (const double x : {0.0, 1e-8, 1.0, 2.0, 2.0 + 2e-8, 3.0}) {
        aVectors.push_back (Vec (gp_XYZ (x, x * x, 0)));
    }
    const opencascade::handle<TColgp_HArray1OfPnt> aPoints = ParaGGeom_CHARTDriverHelper::CreatePoints (aVectors, 1.0);
    ASSERT_FALSE (aPoints.IsNull());
    EXPECT_EQ (aPoints->Length(), 4);
    EXPECT_FALSE (ParaGGeom_CHARTDriverHelper::Interpolate (aPoints).IsNull());
    // In millimetres a second point repeating the first goes.
    ParaBase_Vector<ParaBase::Vector> aRepeated;
    for (const double x : {0.0, 0.0, 0.001, 0.002}) {
        aRepeated.push_back (Vec (gp_XYZ (x, 0, 0)));
    }
    // The factor 1000 makes these 0, 0, 1 and 2 mm; the repeated 0 is dropped and three remain.
    EXPECT_EQ (ParaGGeom_CHARTDriverHelper::CreatePoints (aRepeated, 1000.0)->Length(), 3);
}

// Six nodes are refused in one run, each for one reason; the nodes they refer to are otherwise
// usable, so the message can be traced to that reason.
TEST (ParaReader_Drivers, RefusedGeometry)
{
    ParaTestBuilder::Builder aBuilder;
    // A plane with a zero normal and a line with a direction not finite.
    opencascade::handle<PLANE> aFlat = aBuilder.New<PLANE>();
    aFlat->sense                     = '+';
    opencascade::handle<LINE> aLine  = aBuilder.New<LINE>();
    aLine->sense                     = '+';
    aLine->direction                 = Vec (gp_XYZ (std::numeric_limits<double>::infinity(), 0, 0));
    // An SP_CURVE on a plane whose x_axis is missing, and one whose b_curve is 3D.
    opencascade::handle<PLANE> aNoAxis = aBuilder.New<PLANE>();
    aNoAxis->sense                     = '+';
    aNoAxis->normal                    = Vec (gp_XYZ (0, 0, 1));
    opencascade::handle<PLANE> aPlane  = aBuilder.New<PLANE>();
    aPlane->sense                      = '+';
    aPlane->normal                     = Vec (gp_XYZ (0, 0, 1));
    aPlane->x_axis                     = Vec (gp_XYZ (1, 0, 0));
    // This planar curve is fit for the SP_CURVE, where the missing x_axis is the obstacle, but not
    // for the spun surface, which needs a profile in space.
    const opencascade::handle<B_CURVE> a2d = aBuilder.Spline (1, 2, 2, false, {0, 0, 1, 1}, {0, 1}, {2, 2});
    // Linked to a plane that has its x_axis, so the three dimensions of the curve are what makes
    // the conversion fail.
    const opencascade::handle<B_CURVE> a3d = aBuilder.Spline (1, 2, 3, false, {0, 0, 0, 1, 1, 1}, {0, 1}, {2, 2});
    opencascade::handle<SP_CURVE> aDifferent = aBuilder.New<SP_CURVE>();
    aDifferent->sense                        = '+';
    Link (aDifferent->surface, aNoAxis);
    Link (aDifferent->b_curve, a2d);
    opencascade::handle<SP_CURVE> aSpatial = aBuilder.New<SP_CURVE>();
    aSpatial->sense                        = '+';
    Link (aSpatial->surface, aPlane);
    Link (aSpatial->b_curve, a3d);
    // A spun surface whose profile is a 2D curve; a swept one without section.
    opencascade::handle<SPUN_SURF> aSpun = aBuilder.New<SPUN_SURF>();
    aSpun->sense                         = '+';
    Link (aSpun->profile, a2d);
    aSpun->axis                            = Vec (gp_XYZ (0, 0, 1));
    opencascade::handle<SWEPT_SURF> aSwept = aBuilder.New<SWEPT_SURF>();
    aSwept->sense                          = '+';
    // No section is linked, so the missing curve ends in the same message as the unsuitable
    // profile of the spun surface.
    aSwept->sweep                          = Vec (gp_XYZ (0, 0, 1));
    DriverRun aRun (aBuilder);
    struct Row
    {
        opencascade::handle<ParaBase_Entity> Node;
        const char*                          Message; //!< null: the generator's own failure
    };
    const Row aRows[] = {
        {aFlat, nullptr},
        {aLine, nullptr},
        {aDifferent, "Associated surface has different parametrization. Parametric space curves are ignored"},
        {aSpatial, "Failed to convert p-curve"},
        {aSpun, "Failed to translate a profile curve"},
        {aSwept, "Failed to translate a profile curve"},
    };
    for (const Row& aRow : aRows) {
        EXPECT_TRUE (aRun.Paste (aRow.Node).IsNull()) << aRow.Node->DynamicType()->Name();
        const std::vector<std::string> aFails = aRun.Messages (aRow.Node, Message_Fail);
        // Exactly one failure is asserted before the first is read; an empty list would otherwise
        // be indexed on the line below.
        ASSERT_EQ (aFails.size(), 1u) << aRow.Node->DynamicType()->Name();
        if (aRow.Message) {
            EXPECT_EQ (aFails[0], aRow.Message);
        }
    }
    // Only the drivers' own Fail messages count.
    EXPECT_EQ (aRun.Info->myFailCount.load(), 4u);
}

// Nodes without contents differ in how they end: a body still yields a shape, while a region, a
// shell and a loop yield null, the region with a failure and the other two with a warning.
TEST (ParaReader_Drivers, TopologyWithNothingInIt)
{
    ParaTestBuilder::Builder  aBuilder;
    opencascade::handle<BODY> anEmpty = aBuilder.New<BODY>();
    anEmpty->body_type                = 1;
    opencascade::handle<BODY> aSixth  = aBuilder.New<BODY>();
    aSixth->body_type                 = 6;
    opencascade::handle<REGION> aRegion = aBuilder.New<REGION>();
    aRegion->type                       = 'S';
    // The region has no shell, so this body does have a region but nothing to build from it.
    Link (aSixth->region, aRegion);
    // Shell and loop hang under no other node; they are pasted directly, which reaches their
    // drivers without a surrounding body.
    opencascade::handle<SHELL> aShell = aBuilder.New<SHELL>();
    opencascade::handle<LOOP>  aLoop  = aBuilder.New<LOOP>();
    DriverRun                  aRun (aBuilder);
    const opencascade::handle<TopoDS_HShape> anEmptyShape = opencascade::handle<TopoDS_HShape>::DownCast (aRun.Paste (anEmpty));
    ASSERT_FALSE (anEmptyShape.IsNull());
    // An empty body gives a compound without children, not a null shape, so callers can go on
    // using the result.
    EXPECT_EQ (anEmptyShape->Shape().ShapeType(), TopAbs_COMPOUND);
    EXPECT_EQ (aRun.Messages (anEmpty, Message_Warning),
               std::vector<std::string> {"No region or shell in the body. Empty compound created."});
    EXPECT_FALSE (aRun.Paste (aSixth).IsNull());
    // Unlike the first body, this one is made without a warning, so the three warnings counted
    // below leave it out.
    EXPECT_TRUE (aRun.Messages (aSixth, Message_Warning).empty());
    EXPECT_TRUE (aRun.Paste (aRegion).IsNull());
    EXPECT_EQ (aRun.Messages (aRegion, Message_Fail), std::vector<std::string> {"No contents translated"});
    EXPECT_TRUE (aRun.Paste (aShell).IsNull());
    EXPECT_EQ (aRun.Messages (aShell, Message_Warning), std::vector<std::string> {"Skipping shell without subshapes"});
    EXPECT_TRUE (aRun.Paste (aLoop).IsNull());
    EXPECT_EQ (aRun.Messages (aLoop, Message_Warning), std::vector<std::string> {"Skipping loop without subshapes"});
    // The three are the empty body, the shell and the loop. The one failure is the region, counted
    // once although it is linked under aSixth and also pasted by itself.
    EXPECT_EQ (aRun.Info->myWarningCount.load(), 3u);
    EXPECT_EQ (aRun.Info->myFailCount.load(), 1u);
}

TEST (ParaReader_Drivers, RingsThatNeverComeBackEnd)
{
    // A box whose first face's halfedge ring runs into a loop that does not
    // pass its first halfedge again: the face is still made and the walk ends.
    ParaTestBuilder::Builder        aBuilder;
    const opencascade::handle<BODY> aBody  = aBuilder.Body (BRepPrimAPI_MakeBox (10, 20, 30).Shape());
    // The raw pointers give write access to nodes that the graph already owns; they hold no
    // reference and are used only while the builder lives.
    const SHELL*                    aShell = dynamic_cast<const SHELL*> (aBody->shell.get());
    const FACE*                     aFace  = dynamic_cast<const FACE*> (aShell->face.get());
    const LOOP*                     aLoop  = dynamic_cast<const LOOP*> (aFace->loop.get());
    HALFEDGE*                       aFirst = dynamic_cast<HALFEDGE*> (aLoop->halfedge.get());
    HALFEDGE*                       aSecond = dynamic_cast<HALFEDGE*> (aFirst->forward.get());
    HALFEDGE*                       aLast   = dynamic_cast<HALFEDGE*> (aFirst->backward.get());
    // A rectangular face has four halfedges, first, second, third and last. The last now leads to
    // the second, so the walk repeats second, third, last and would never end if it waited for the
    // first.
    Link (aLast->forward, opencascade::handle<ParaBase_Entity> (aSecond));
    // And a face ring that lists a face after itself.
    FACE* aSecondFace = dynamic_cast<FACE*> (aFace->next.get());
    // The self link also cuts off the faces after the second one, so two of the box's six can
    // still be reached.
    Link (aSecondFace->next, opencascade::handle<ParaBase_Entity> (aSecondFace));
    velto::ModelData_Model aModel;
    velto::Base_ProgressStatus aStatus;
    // The whole transfer is run and not a single paste, so the walks over the rings are met as in
    // an ordinary read.
    ASSERT_TRUE (Para_Reader_Private::Transfer (aBuilder.Model(), aModel, aStatus, velto::Para_ReaderParameters(), Base_RWInfo::Create()));
    const std::vector<velto::ModelData_Part> aParts = Parts (aModel);
    ASSERT_EQ (aParts.size(), 1u);
    // The first face is kept in spite of its altered ring, and the second is taken once although
    // it names itself as its next.
    EXPECT_EQ (Count (ShapeOf (aParts[0]), TopAbs_FACE), 2);
}
