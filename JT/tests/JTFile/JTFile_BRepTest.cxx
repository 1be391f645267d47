// JT B-rep data converted by the reader's B-rep provider: elements filled
// from kernel solids come back as valid bodies with the source's faces,
// volume and area; the failures of single entries and roots are messages
// on their entities; roots convert alike in parallel and one by one.

#include <JTBRepFixture.hxx>
#include <JTReaderTest.hxx>

#include <JTModelXDEG_BRepRepresentationProvider.hxx>

#include <JTBRep_Region.hxx>
#include <JTBase_Tools.hxx>
#include <JTDS_JTBRepSegment.hxx>

#include <Base_RWInfo.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::internal;

namespace {

// Carries the outcome of one conversion from Convert to the checks. The tests turn kernel solids
// into an element, Convert puts that element in a segment and feeds a representation through the
// provider, and the bodies, the joined shape and the counters end up here. It is filled after Feed
// returns, so it outlives the provider; without a body list Shape stays null and Bodies stays 0.
struct Converted
{
    TopoDS_Shape                 Shape;
    int                          Bodies = 0;
    std::shared_ptr<Base_RWInfo> Info;
};

//! Feeds a B-rep representation from one JT B-rep segment holding theElement.
Converted Convert (const opencascade::handle<JTE_JTBRepElement>& theElement, bool theIsConcurrent = true, bool theIsHealing = true,
                   double theUnitCoef = 1.0, const Base_ProgressStatus& theStatus = Base_ProgressStatus())
{
    // The segment gets a new GUID and holds this one element, so whatever the provider yields
    // comes from theElement alone.
    opencascade::handle<JTDS_JTBRepSegment> aSegment = new JTDS_JTBRepSegment (JTBase_Tools::GenerateGUID());
    aSegment->AddElement (theElement);
    JT_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency       = theIsConcurrent;
    aParameters.Impl()->myApplyShapeHealing = theIsHealing;
    Converted                      aResult;
    // Created before the provider, which takes it as an argument, and handed back so that a test
    // can read the fail counter once the provider is gone.
    aResult.Info = Base_RWInfo::Create();
    ModelData_AppearanceRepository aRepository;
    JTModelXDEG_BRepRepresentationProvider aProvider ({aSegment}, "brep", aParameters, aResult.Info, aRepository);
    // The factor has to be in place before Feed, which does the conversion.
    aProvider.UnitCoef() = theUnitCoef;
    // The inner parentheses make the argument an expression; without them the line could be parsed
    // as the declaration of a function named aRep.
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    // Feed gets a modifiable copy because theStatus is const. The cancellation test relies on this
    // copy still taking part in the progress and the cancelling of the caller's status.
    Base_ProgressStatus          aStatus = theStatus;
    aProvider.Feed (aRep, aStatus);
    const ModelData_BodyList& aBodies = aRep.Get();
    // A null list is tested first, here and for the shape, so neither Size nor ToOCC is called on
    // it.
    aResult.Bodies                    = aBodies.IsNull() ? 0 : static_cast<int> (aBodies.Size());
    aResult.Shape                     = aBodies.IsNull() ? TopoDS_Shape() : aBodies.ToOCC();
    return aResult;
}

// Counts distinct subshapes, because the map keeps a shape once however often it is reached. A box
// whose faces share their edges gives 6 faces and 12 edges, although a walk face by face passes 24
// edges.
int Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.Extent();
}

} // namespace

// Each solid is turned into an element and converted three times: once unhealed for the face
// count, then healed with and without concurrency for the full set of checks.
TEST (JTFile_BRep, SolidsComeBackWithTheirFacesVolumesAndAreas)
{
    // The cases cover planar, cylindrical, conical and toroidal faces and one boolean result. The
    // drilling cylinder runs from z = -1 to z = 5 through a box of height 4, so it sticks out at
    // both ends and leaves a clean through hole: 7 faces and a volume of 400 - 16 pi, about
    // 349.73.
    struct Case
    {
        const char*  Name;
        TopoDS_Shape Shape;
    } THE_CASES[] = {
        {"box", BRepPrimAPI_MakeBox (gp_Pnt (1., 2., 3.), 10., 20., 30.).Shape()},
        {"cylinder", BRepPrimAPI_MakeCylinder (2., 5.).Shape()},
        {"cone", BRepPrimAPI_MakeCone (3., 1., 4.).Shape()},
        {"torus", BRepPrimAPI_MakeTorus (5., 1.).Shape()},
        {"box with a hole", BRepAlgoAPI_Cut (BRepPrimAPI_MakeBox (10., 10., 4.).Shape(),
                                             BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (5., 5., -1.), gp::DZ()), 2., 6.).Shape())
                                .Shape()},
    };
    for (const Case& aCase : THE_CASES) {
        TopoDS_Shape                                 aSource  = aCase.Shape;
        const opencascade::handle<JTE_JTBRepElement> anElement = JTBRepFixture::Element (aSource);
        // without healing the shape is what the drivers made: its edges do
        // not share vertices yet
        const Converted aRaw = Convert (anElement, true, false);
        EXPECT_EQ (Count (aSource, TopAbs_FACE), Count (aRaw.Shape, TopAbs_FACE)) << aCase.Name;
        // Both modes convert the same element, so a case that fails in one of them only points at
        // the mode and not at the input.
        for (const bool isConcurrent : {true, false}) {
            const Converted aResult = Convert (anElement, isConcurrent, true);
            ASSERT_EQ (1, aResult.Bodies) << aCase.Name;
            EXPECT_TRUE (BRepCheck_Analyzer (aResult.Shape).IsValid()) << aCase.Name;
            EXPECT_EQ (Count (aSource, TopAbs_FACE), Count (aResult.Shape, TopAbs_FACE)) << aCase.Name;
            // The tolerance is relative to the source. The first box has a volume of 6000, which
            // allows a difference of 6e-6; its area of 2200 allows 2.2e-6 in the next check.
            EXPECT_NEAR (JTReaderTest::Volume (aSource), JTReaderTest::Volume (aResult.Shape), 1e-9 * JTReaderTest::Volume (aSource)) << aCase.Name;
            EXPECT_NEAR (JTReaderTest::Area (aSource), JTReaderTest::Area (aResult.Shape), 1e-9 * JTReaderTest::Area (aSource)) << aCase.Name;
            EXPECT_EQ (0, aResult.Info->myFailCount.load()) << aCase.Name;
        }
    }
}

namespace {

//! Three boxes side by side as one element of three regions.
opencascade::handle<JTE_JTBRepElement> ThreeBoxes()
{
    // The compound gives the fixture one shape to write, with the boxes as separate shells in the
    // order they are added.
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < 3; ++i) {
        // The boxes span 0 to 1, 3 to 5 and 6 to 9 along x. They never touch, so none of their 18
        // faces can be shared between them.
        aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (gp_Pnt (3. * i, 0., 0.), 1. + i, 1., 1.).Shape());
    }
    TopoDS_Shape                           aShape    = aCompound;
    opencascade::handle<JTE_JTBRepElement> anElement = JTBRepFixture::Element (aShape);
    // Each region covers an inclusive range of shells, here just one shell, so region i is box i.
    // The provider then sees three roots that can fail separately.
    anElement->Topology.Regions.FirstShell = {0, 1, 2};
    anElement->Topology.Regions.LastShell  = {0, 1, 2};
    anElement->TopologicalCounts.Regions   = 3;
    // The model comes last because it is built from the arrays and the count set above.
    anElement->Model                       = std::make_shared<JTBRep_Model> (anElement.get(), 905);
    return anElement;
}

//! Rebuilds the entity model after a change of the element's arrays.
void Remodel (const opencascade::handle<JTE_JTBRepElement>& theElement)
{
    theElement->Model = std::make_shared<JTBRep_Model> (theElement.get(), 905);
}

} // namespace

// Each case damages one array of the three-box element and states what must survive. The undamaged
// case sets the measure: 3 bodies of 6 faces, 18 in all, and no failure message.
TEST (JTFile_BRep, FailuresStayWithTheirEntities)
{
    struct Case
    {
        const char*                                               Name;
        // Edits the arrays in place, on an element built anew for the run.
        std::function<void (JTE_JTBRepElement&)>                  Change;
        int                                                       Bodies;
        // Total over all bodies. Losing one surface costs one face (17), and losing a whole root
        // costs six (12).
        int                                                       Faces;
        // Message text and the exact number of times it must be logged; 0 demands its absence. The
        // 72 pcurve messages are 18 faces with 4 edges each. The bad knot vector gives 4 surface
        // messages, 1 for the face and 3 from the tables built once per root.
        std::vector<std::pair<std::string, size_t>>               Messages;
    } THE_CASES[] = {
        {"as written", [] (JTE_JTBRepElement&) {}, 3, 18, {{"Failed", 0}}},
        {"no surfaces", [] (JTE_JTBRepElement& e) { for (auto& f : e.Geometry.Surfaces.Fields) f.clear(); }, 3, 0,
         {{"Empty entity. Skipped.", 3}, {"Failed to translate surface", 18}}},
        {"no pcurves", [] (JTE_JTBRepElement& e) { for (auto& f : e.Geometry.PCSCurves.Curves.Fields) f.clear(); }, 3, 18,
         {{"Empty entity. Skipped.", 3}, {"Failed to translate pcurve surface. Pcurve will be recalculated", 72}}},
        // one surface the kernel would refuse loses its face only (each
        // root's generator builds the tables again: three table messages)
        {"a bad knot vector", [] (JTE_JTBRepElement& e) { e.Geometry.Surfaces.UKnots[1] = -5.; }, 3, 17, {{"Failed to translate surface", 4}}},
        {"two faces on one surface", [] (JTE_JTBRepElement& e) { e.Topology.Faces.Surface[1] = 0; }, 3, 18,
         {{"Surface referenced more than once, copy created", 1}}},
        {"a surface index out of range", [] (JTE_JTBRepElement& e) { e.Topology.Faces.Surface[4] = 999; }, 3, 17, {{"Failed to translate surface", 1}}},
        {"a curve index out of range", [] (JTE_JTBRepElement& e) { e.Topology.Edges.MCSCurve[0] = -7; }, 3, 18, {{"Failed to translate curve", 1}}},
        {"a root without shells", [] (JTE_JTBRepElement& e) { e.Topology.Regions.FirstShell[1] = 5; e.Topology.Regions.LastShell[1] = 9; }, 2, 12,
         {{"Failed to convert a root", 1}}},
    };
    // one generator per root: the tables are built, and their empty ones
    // reported, once per root
    for (const Case& aCase : THE_CASES) {
        for (const bool isConcurrent : {false, true}) {
            // A new element for every run, since the change of one run would otherwise still be
            // there in the next.
            opencascade::handle<JTE_JTBRepElement> anElement = ThreeBoxes();
            aCase.Change (*anElement);
            Remodel (anElement);
            // Capturing starts after the element is built, so messages logged while preparing it
            // do not enter the counts.
            VeltoTest::LogCapture aLog (Base_Logger::INFO);
            const Converted       aResult = Convert (anElement, isConcurrent, true);
            EXPECT_EQ (aCase.Bodies, aResult.Bodies) << aCase.Name;
            // With no shape at all the face count is taken as 0.
            EXPECT_EQ (aCase.Faces, aResult.Shape.IsNull() ? 0 : Count (aResult.Shape, TopAbs_FACE)) << aCase.Name;
            for (const std::pair<std::string, size_t>& aMessage : aCase.Messages) {
                EXPECT_EQ (aMessage.second, aLog.Count (aMessage.first)) << aCase.Name << ": " << aMessage.first << "\n" << aLog.All();
            }
        }
    }
}

TEST (JTFile_BRep, CancellationKeepsTheConvertedRoots)
{
    // the status is cancelled while the first root converts: the roots not
    // started are left out, the one converted is kept
    class CancelAfterFirst : public Base_ProgressStatus::Observer
    {
    public:
        explicit CancelAfterFirst (const Base_ProgressStatus& theStatus) : myStatus (theStatus) {}
        // Cancels on the first progress report, whatever its value; later reports just cancel
        // again.
        void ChangedValue (const Base_ProgressStatus&) override { myStatus.Cancel(); }
        void Completed (const Base_ProgressStatus&) override {}

    private:
        // The observer's own copy, needed because the status passed to ChangedValue is const.
        Base_ProgressStatus myStatus;
    };
    Base_ProgressStatus aStatus;
    CancelAfterFirst    anObserver (aStatus);
    aStatus.Register (anObserver);
    // Concurrency is off so that the roots convert one after another. In parallel all three might
    // have started before the cancel, and the upper bound below would not hold.
    const Converted aResult = Convert (ThreeBoxes(), false, false, 1.0, aStatus);
    // The observer is a local object declared after the status and is destroyed before it, so it
    // must be taken off first.
    aStatus.Unregister (anObserver);
    // The bounds accept 1 or 2 bodies, as the moment of the first progress report within the work
    // is not fixed.
    EXPECT_GE (aResult.Bodies, 1);
    EXPECT_LT (aResult.Bodies, 3);
}
