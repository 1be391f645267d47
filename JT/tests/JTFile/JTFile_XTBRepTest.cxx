// XT B-rep data of JT parts: bodies written by the XT writer come back
// through the reader's B-rep provider with the source's volume and area,
// alone, in a written JT file and as bodies of a shared XT model that other
// segments list; PMI associated with XT node identifiers lands on the faces
// made from those nodes.

#include <JTFixtureBuilder.hxx>
#include <JTReaderTest.hxx>

#include <JTModelXDEG_BRepRepresentationProvider.hxx>
#include <JTModelXDEG_PartPMIContext.hxx>

#include <JTBase_Tools.hxx>
#include <JTDS_XTBRepSegment.hxx>
#include <JTE_XTBRepElement.hxx>

#include <Para_WriterParameters.hxx>
#include <Para_Writer_Private.hxx>
#include <ParaBase_Model.hxx>
#include <ParaModelXDEG_BRepRepresentationProvider.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_FACE.hxx>

#include <Base_GeneratorHelper.hxx>
#include <Base_RWInfo.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::internal;

namespace {

// Area-weighted centroid of the shape's surface, integrated to a relative error of 1e-9. The PMI
// test uses it as a position key: a face built directly by the generator and the same face
// delivered by the provider are different shape objects, but their centroids coincide.
gp_Pnt XTCentre (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps, 1e-9);
    return aProps.CentreOfMass();
}

//! The XT model the XT writer makes of one part holding theShapes as bodies,
//! as the JT writer asks for it.
std::shared_ptr<ParaBase_Model> XTModelOf (const std::vector<TopoDS_Shape>& theShapes)
{
    // The inner parentheses keep this an object definition. With a type name inside single ones,
    // the line would declare a function instead.
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    for (const TopoDS_Shape& aShape : theShapes) {
        // One body is added per shape, in the order of theShapes. Tests that index the bodies
        // afterwards count on that order.
        aRep.Add (ModelData_ShapeConverter::Convert (aShape));
    }
    const ModelData_Part  aPart (aRep, Base_UTF16String ("xt"));
    Para_WriterParameters aParameters;
    aParameters.TargetParasolidVersion()          = 19;
    // This switch is set on the implementation object, so the cast needs Impl() to hold a
    // Para_WriterParametersImpl.
    static_cast<Para_WriterParametersImpl&> (*aParameters.Impl()).mySkipPartAttributes = true;
    std::shared_ptr<ParaBase_Model> aModel;
    Base_ProgressStatus             aStatus;
    // The check is an EXPECT because the ASSERT macros return without a value and do not compile
    // in a function that returns one. After a failed transfer the pointer is still returned,
    // possibly null, so tests that dereference it assert it first.
    EXPECT_TRUE (Para_Writer_Private::Transfer (aPart, "xt", aModel, aStatus, aParameters, Base_RWInfo::Create()));
    return aModel;
}

// Wraps theModel in an element and a segment. The two arguments give the kinds of segment the
// tests need: a model without a list is a whole model or the shared context, a list without a
// model is a subordinate that draws on another segment's model, and neither gives an element with
// nothing to convert.
opencascade::handle<JTDS_XTBRepSegment> XTSegment (const std::shared_ptr<ParaBase_Model>& theModel, const std::vector<int32_t>* theBodies = nullptr)
{
    opencascade::handle<JTE_XTBRepElement> anElement = new JTE_XTBRepElement (1);
    anElement->XTModel                               = theModel;
    // A null pointer leaves BodyIds unset, which is not the same as a list with no entries.
    if (theBodies) {
        anElement->BodyIds.reset (new JTE_XTBRepElement::IdList (*theBodies));
    }
    // Each segment gets its own generated GUID, so several of them can stand in one list without
    // sharing an identity.
    opencascade::handle<JTDS_XTBRepSegment> aSegment = new JTDS_XTBRepSegment (JTBase_Tools::GenerateGUID());
    aSegment->AddElement (anElement);
    return aSegment;
}

// What one run of the provider gives. Rep is kept beside the plain shapes because PMI is looked up
// through the representation that was fed, not through a shape alone.
struct Fed
{
    ModelData_BRepRepresentation Rep = ModelData_BRepRepresentation ((ModelData_BaseObject::initialized()));
    std::vector<TopoDS_Shape>    Bodies;
};

// Runs the provider directly on segments held in memory, with no file and no reader in between.
// The defaults give a concurrent run without PMI.
Fed Feed (const JTModelXDEG_BRepRepresentationProvider::SegmentList& theSegments,
          bool                                                      theIsConcurrent = true,
          const std::shared_ptr<JTModelXDEG_PartPMIContext>&        theContext      = nullptr)
{
    JT_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = theIsConcurrent;
    ModelData_AppearanceRepository         aRepository;
    JTModelXDEG_BRepRepresentationProvider aProvider (theSegments, "xt", aParameters, Base_RWInfo::Create(), aRepository);
    // The context has to be set before Feed, as the associations are attached to faces while the
    // bodies are converted.
    aProvider.SetPMIContext (theContext);
    Fed                 aResult;
    Base_ProgressStatus aStatus;
    aProvider.Feed (aResult.Rep, aStatus);
    const ModelData_BodyList& aBodies = aResult.Rep.Get();
    // The list may be null when nothing was converted. It is tested before Size(), so such a run
    // ends with an empty Bodies.
    for (size_t i = 0; !aBodies.IsNull() && i < aBodies.Size(); ++i) {
        aResult.Bodies.push_back (static_cast<const TopoDS_Shape&> (aBodies.Element (i)));
    }
    return aResult;
}

// Identifiers of the model's bodies in slot order. Slots are counted from 1, and empty slots or
// other entities fail the cast and are passed over. The test of subordinates pairs entry i with
// the i-th shape given to the writer, so the order matters as much as the values.
std::vector<int32_t> BodyIds (const ParaBase_Model& theModel)
{
    std::vector<int32_t> anIds;
    for (int i = 1; i < theModel.NbSlots(); ++i) {
        if (const BODY* aBody = dynamic_cast<const BODY*> (theModel.Entities().Value (i).get())) {
            // Subordinate lists name a body by its highest_node_id, not by the node_id that the
            // PMI test uses for faces.
            anIds.push_back (aBody->highest_node_id);
        }
    }
    return anIds;
}

//! The B-rep representations of the model's parts, in visit order.
std::vector<ModelData_BRepRepresentation> XTBRepsOf (const ModelData_Model& theModel)
{
    // Only parts are handled here; the other element kinds keep the behaviour of
    // VoidElementVisitor.
    struct Collector : public ModelData_Model::VoidElementVisitor
    {
        std::vector<ModelData_BRepRepresentation> Reps;
        void operator() (const ModelData_Part& thePart) override
        {
            for (ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
                const ModelData_Representation& aRep = anIt.Next();
                // The exact type is compared before the cast, so a part's other representations
                // are left out and the static_cast only meets B-reps.
                if (aRep.TypeId() == ModelData_BRepRepresentation::GetTypeId()) {
                    Reps.push_back (static_cast<const ModelData_BRepRepresentation&> (aRep));
                }
            }
        }
    } aCollector;
    theModel.Accept (aCollector);
    return aCollector.Reps;
}

} // namespace

TEST (JTFile_XTBRep, SolidsComeBackWithTheirVolumesAndAreas)
{
    // The expected values are measured on these shapes, not written down. The first box, for
    // example, has volume 10 * 20 * 30 = 6000 and area 2 * (200 + 300 + 600) = 2200. In the last
    // case the tool runs from z = -1 to z = 5 through a plate from 0 to 4, so it passes both sides
    // without coplanar faces and leaves 400 - 16 * pi.
    const std::pair<const char*, TopoDS_Shape> THE_CASES[] = {
        {"box", BRepPrimAPI_MakeBox (gp_Pnt (1., 2., 3.), 10., 20., 30.).Shape()},
        {"cylinder", BRepPrimAPI_MakeCylinder (2., 5.).Shape()},
        {"cone", BRepPrimAPI_MakeCone (3., 1., 4.).Shape()},
        {"sphere", BRepPrimAPI_MakeSphere (3.).Shape()},
        {"torus", BRepPrimAPI_MakeTorus (5., 1.).Shape()},
        {"box with a hole", BRepAlgoAPI_Cut (BRepPrimAPI_MakeBox (10., 10., 4.).Shape(),
                                             BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (5., 5., -1.), gp::DZ()), 2., 6.).Shape())
                                .Shape()},
    };
    for (const auto& aCase : THE_CASES) {
        const std::shared_ptr<ParaBase_Model> anXT = XTModelOf ({aCase.second});
        ASSERT_TRUE (anXT) << aCase.first;
        // The same XT model is fed in both modes, so the second run also shows that the first one
        // left it usable.
        for (const bool isConcurrent : {true, false}) {
            const Fed aFed = Feed ({XTSegment (anXT)}, isConcurrent);
            ASSERT_EQ (1u, aFed.Bodies.size()) << aCase.first;
            EXPECT_TRUE (BRepCheck_Analyzer (aFed.Bodies[0]).IsValid()) << aCase.first;
            // The tolerance is relative to the source: for the box of volume 6000 it is 6e-6.
            EXPECT_NEAR (JTReaderTest::Volume (aCase.second), JTReaderTest::Volume (aFed.Bodies[0]), 1e-9 * JTReaderTest::Volume (aCase.second)) << aCase.first;
            EXPECT_NEAR (JTReaderTest::Area (aCase.second), JTReaderTest::Area (aFed.Bodies[0]), 1e-9 * JTReaderTest::Area (aCase.second)) << aCase.first;
        }
    }
    // an element without XT model adds nothing and raises nothing
    EXPECT_TRUE (Feed ({XTSegment (nullptr)}).Bodies.empty());
}

TEST (JTFile_XTBRep, PartOfAWrittenFileReadsBackItsBodies)
{
    // a part node with an XT B-rep segment of two bodies, written as JT 9.5
    // and read by the reader: the B-rep is converted on first access
    const TopoDS_Shape aBox      = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 4., 5., 6.).Shape();
    // The cylinder spans x from 18 to 22 and the box from 0 to 4. The bodies are disjoint, so
    // their volumes simply add up to 120 + 20 * pi.
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (20., 0., 0.), gp::DZ()), 2., 5.).Shape();
    JTTest::Builder    b;
    b.Units (b.Root, "Millimeters");
    opencascade::handle<JTE_PartNodeElement> aPart = b.Node<JTE_PartNodeElement> (b.Root);
    b.Name (aPart, "xt.part;0;0:");
    // The segment from XTSegment serves only as a carrier here: its element is taken out and
    // handed to the builder, which attaches it to the part under this property name.
    b.Segment<JTDS_XTBRepSegment> (aPart, "JT_LLPROP_XTBREP", XTSegment (XTModelOf ({aBox, aCylinder}))->Element());
    const std::string aPath = b.Write ("xt.jt");
    // The file's structure is checked before it is read, which tells a malformed file from a
    // failure in the reader.
    EXPECT_EQ (0, JTTest::CheckStructure (aPath, true).Status);

    // With delayed conversion the bodies are made when Get() is called below, otherwise during
    // reading. Both ways must give the same bodies, and each pass reads into a fresh model so that
    // nothing converted earlier is reused.
    for (const bool isDelayed : {true, false}) {
        ModelData_Model aModel;
        ASSERT_TRUE (JTReaderTest::Read (aPath, aModel, [&] (JT_Reader& r) { r.Parameters().DelayedConversion() = isDelayed; }));
        const std::vector<ModelData_BRepRepresentation> aReps = XTBRepsOf (aModel);
        ASSERT_EQ (1u, aReps.size());
        const ModelData_BodyList& aBodies = aReps[0].Get();
        ASSERT_EQ (2u, aBodies.Size());
        double aVolume = 0.;
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            EXPECT_TRUE (BRepCheck_Analyzer (static_cast<const TopoDS_Shape&> (aBodies.Element (i))).IsValid());
            aVolume += JTReaderTest::Volume (static_cast<const TopoDS_Shape&> (aBodies.Element (i)));
        }
        // Comparing the sum makes the check independent of the order in which the two bodies come
        // back.
        EXPECT_NEAR (JTReaderTest::Volume (aBox) + JTReaderTest::Volume (aCylinder), aVolume, 1e-9 * aVolume);
    }
}

TEST (JTFile_XTBRep, SubordinatesTakeTheirBodiesFromTheSharedModel)
{
    // the context segment holds three bodies; the subordinates list some of
    // them by identifier (a body's highest node identifier, distinct here as
    // the bodies have different numbers of nodes)
    const TopoDS_Shape aShapes[3] = {BRepPrimAPI_MakeBox (1., 1., 1.).Shape(),
                                     BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (5., 0., 0.), gp::DZ()), 1., 1.).Shape(),
                                     BRepPrimAPI_MakeSphere (gp_Pnt (10., 0., 0.), 1.).Shape()};
    // Analytic volumes, parallel to aShapes: 1, about 3.1416 and about 4.1888. As all three
    // differ, a volume tells which body stands at a position, and the comparisons below also check
    // the order.
    const double aVolumes[3] = {1., M_PI, 4. * M_PI / 3.};
    const std::shared_ptr<ParaBase_Model> anXT = XTModelOf ({aShapes[0], aShapes[1], aShapes[2]});
    ASSERT_TRUE (anXT);
    const std::vector<int32_t> anIds = BodyIds (*anXT);
    ASSERT_EQ (3u, anIds.size());
    // If two bodies shared an identifier, a list entry would be ambiguous and the expected volumes
    // would mean nothing, so the test stops here.
    ASSERT_EQ (3u, std::set<int32_t> (anIds.begin(), anIds.end()).size());
    // Lies above the largest identifier and so cannot match a body: with a largest value of 60 it
    // would be 1060.
    const int32_t anAbsent = *std::max_element (anIds.begin(), anIds.end()) + 1000;

    // Lists holds one identifier list per subordinate segment. Volumes runs through all lists one
    // after the other, so {1}, {0, 2} expects pi, then 1, then 4 * pi / 3: the order of the lists,
    // not that of the model.
    struct Case
    {
        const char*                       Name;
        std::vector<std::vector<int32_t>> Lists;
        std::vector<double>               Volumes; //!< of the bodies, in order
    } THE_CASES[] = {
        {"one subordinate: the third and the first, an absent one passed over", {{anIds[2], anIds[0], anAbsent}}, {aVolumes[2], aVolumes[0]}},
        {"two subordinates in list order", {{anIds[1]}, {anIds[0], anIds[2]}}, {aVolumes[1], aVolumes[0], aVolumes[2]}},
    };
    for (const Case& aCase : THE_CASES) {
        for (const bool isDiscarding : {true, false}) {
            JTModelXDEG_BRepRepresentationProvider::SegmentList aSegments;
            // Handles to the subordinates are kept apart from aSegments so that their elements can
            // be inspected after Feed. The segments are made anew in each pass because a
            // discarding run drops the subordinates' elements.
            std::vector<opencascade::handle<JTDS_XTBRepSegment>> aSubordinates;
            for (const std::vector<int32_t>& aList : aCase.Lists) {
                aSubordinates.push_back (XTSegment (nullptr, &aList));
            }
            const opencascade::handle<JTDS_XTBRepSegment> aContext = XTSegment (anXT);
            // the context segment need not come first
            aSegments.push_back (aSubordinates.front());
            aSegments.push_back (aContext);
            // The remaining subordinates follow the context. Two lists give subordinate, context,
            // subordinate; with one list the range is empty.
            aSegments.insert (aSegments.end(), aSubordinates.begin() + 1, aSubordinates.end());
            JT_ReaderParameters aParameters;
            aParameters.JTImpl().myDiscardDataSegments = isDiscarding;
            ModelData_AppearanceRepository         aRepository;
            JTModelXDEG_BRepRepresentationProvider aProvider (aSegments, "xt", aParameters, Base_RWInfo::Create(), aRepository);
            ModelData_BRepRepresentation           aRep ((ModelData_BaseObject::initialized()));
            Base_ProgressStatus                    aStatus;
            aProvider.Feed (aRep, aStatus);
            const ModelData_BodyList& aBodies = aRep.Get();
            // A null list counts as zero bodies, so a run without a result is reported as a size
            // mismatch before any element is accessed.
            ASSERT_EQ (aCase.Volumes.size(), aBodies.IsNull() ? 0u : aBodies.Size()) << aCase.Name;
            for (size_t i = 0; i < aCase.Volumes.size(); ++i) {
                EXPECT_NEAR (aCase.Volumes[i], JTReaderTest::Volume (static_cast<const TopoDS_Shape&> (aBodies.Element (i))), 1e-9 * aCase.Volumes[i]) << aCase.Name << " body " << i;
            }
            // the context stays for other parts; subordinates go when discarding
            EXPECT_FALSE (aContext->Element().IsNull()) << aCase.Name;
            for (const opencascade::handle<JTDS_XTBRepSegment>& aSubordinate : aSubordinates) {
                // Checks both directions: the element must be gone when discarding and must still
                // be there when not.
                EXPECT_EQ (isDiscarding, aSubordinate->Element().IsNull()) << aCase.Name;
            }
        }
    }
}

TEST (JTFile_XTBRep, SegmentsWithoutASharedModelConvertOneByOne)
{
    // two segments that each hold a whole model (no list): one by one, with
    // a WARNING, and both models' bodies come out
    const std::shared_ptr<ParaBase_Model> aFirst  = XTModelOf ({BRepPrimAPI_MakeBox (1., 1., 1.).Shape()});
    const std::shared_ptr<ParaBase_Model> aSecond = XTModelOf ({BRepPrimAPI_MakeBox (2., 2., 2.).Shape()});
    // The capture has to exist before Feed runs, or the warning would be missed.
    VeltoTest::LogCapture                 aLog (Base_Logger::WARNING);
    const Fed                             aFed = Feed ({XTSegment (aFirst), XTSegment (aSecond)});
    ASSERT_EQ (2u, aFed.Bodies.size());
    // Volumes 1 and 8 tell the two models apart, so these lines also check that the bodies come
    // out in segment order.
    EXPECT_NEAR (1., JTReaderTest::Volume (aFed.Bodies[0]), 1e-9);
    EXPECT_NEAR (8., JTReaderTest::Volume (aFed.Bodies[1]), 1e-9);
    // The warning is expected once for the whole run, not once for each segment.
    EXPECT_EQ (1u, aLog.Count ("they are converted one by one"));
    // lists without the model they refer to: nothing, and no exception
    const std::vector<int32_t> aList = {1};
    EXPECT_TRUE (Feed ({XTSegment (nullptr, &aList), XTSegment (nullptr, &aList)}).Bodies.empty());
}

TEST (JTFile_XTBRep, AssociationsByNodeIdentifierLandOnTheirFaces)
{
    // three bodies; associations name faces by XT node identifier, one also
    // an unknown identifier. Every face made from a node of that identifier
    // gets the items recorded under it, in their order; the faces and their
    // identifiers are found through the XT library's own generator of each
    // body. (The XT writer numbers the nodes of each body from 1, so an
    // identifier may name a face in several bodies.)
    const TopoDS_Shape aShapes[3] = {BRepPrimAPI_MakeBox (1., 2., 3.).Shape(),
                                     BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (10., 0., 0.), gp::DZ()), 1., 2.).Shape(),
                                     BRepPrimAPI_MakeBox (gp_Pnt (20., 0., 0.), 3., 2., 1.).Shape()};
    // With one body, front() and back() below are the same face list. With three, identifiers can
    // recur across bodies, which tests that PMI reaches every face with a matching identifier.
    for (const int aNbBodies : {1, 3}) {
        const std::shared_ptr<ParaBase_Model> anXT =
            XTModelOf (aNbBodies == 1 ? std::vector<TopoDS_Shape>{aShapes[0]} : std::vector<TopoDS_Shape>{aShapes[0], aShapes[1], aShapes[2]});
        ASSERT_TRUE (anXT);
        std::vector<const BODY*> aBodies;
        for (int i = 1; i < anXT->NbSlots(); ++i) {
            if (const BODY* aBody = dynamic_cast<const BODY*> (anXT->Entities().Value (i).get())) {
                aBodies.push_back (aBody);
            }
        }
        ASSERT_EQ (static_cast<size_t> (aNbBodies), aBodies.size());
        // (identifier, centre) of every face, body by body
        std::vector<std::vector<std::pair<int, gp_Pnt>>> aFaces (aBodies.size());
        for (size_t b = 0; b < aBodies.size(); ++b) {
            // Generator and reshape are filled by ConvertBody and belong to one body, so they are
            // declared inside the loop and start empty each time.
            boost::shared_ptr<Base_GeneratorV2>    aGenerator;
            opencascade::handle<BRepTools_ReShape> aReShape;
            TopoDS_Shape                           aShape;
            ASSERT_TRUE (ParaModelXDEG_BRepRepresentationProvider::ConvertBody (anXT, *aBodies[b], aGenerator, aReShape, aShape));
            for (int i = 1; i < anXT->NbSlots(); ++i) {
                // All slots of the model are scanned for each body. Entities that are not faces
                // give a null handle, and faces from which this generator made nothing give a null
                // shape; both are dropped by the test below.
                const opencascade::handle<FACE> aFace = opencascade::handle<FACE>::DownCast (anXT->Entities().Value (i));
                bool                            isSplit = false;
                const TopoDS_Shape              aMade   = aFace.IsNull() ? TopoDS_Shape()
                                                                         : Base_GeneratorHelper::ResultingShape (aFace, *aGenerator, aReShape, isSplit);
                if (!aMade.IsNull()) {
                    aFaces[b].emplace_back (aFace->node_id, XTCentre (aMade));
                }
            }
            // Three faces are the least the indices [0], [1] and [2] below need. The cylinder has
            // just three: its side and two caps.
            ASSERT_GE (aFaces[b].size(), 3u);
        }
        const int anId1 = aFaces.front()[2].first;
        // The second identifier must differ from the first, or the expected texts would merge. If
        // the last body's second face happens to carry anId1, its first face is taken; identifiers
        // within one body are distinct, so that one differs. For example, with anId1 = 20 and a
        // last body starting 14, 20, the result is 14.
        const int anId2 = aFaces.back()[1].first != anId1 ? aFaces.back()[1].first : aFaces.back()[0].first;
        ModelData_PMITable                                aTable;
        const std::shared_ptr<JTModelXDEG_PartPMIContext> aContext = std::make_shared<JTModelXDEG_PartPMIContext> (aTable);
        const ModelData_PMIData                           aDimension (ModelData_PMIT_Dimension, "dim");
        const ModelData_PMIData                           aNote (ModelData_PMIT_Note, "note");
        aContext->AddAssociation ("", ModelData_ST_Face, anId1, aDimension);
        aContext->AddAssociation ("", ModelData_ST_Face, anId2, aDimension);
        aContext->AddAssociation ("", ModelData_ST_Face, anId2, aNote);
        // No face carries this identifier, so it adds nothing to anExpected. Were the note put on
        // some face anyway, the comparison of texts or the final count would fail.
        aContext->AddAssociation ("", ModelData_ST_Face, 1000000, aNote);
        // The texts are the item names in the order of the AddAssociation calls, each followed by
        // a semicolon, just as aText is put together below.
        std::map<int, std::string> aNames = {{anId1, "dim;"}, {anId2, "dim;note;"}};
        std::vector<std::pair<gp_Pnt, std::string>> anExpected;
        for (const auto& aBody : aFaces) {
            for (const auto& aFace : aBody) {
                // There is one entry per face, not per identifier: an identifier found in two
                // bodies yields two entries with the same text.
                if (aNames.count (aFace.first)) {
                    anExpected.emplace_back (aFace.second, aNames[aFace.first]);
                }
            }
        }
        // Both passes share one context, so the associations must still be available after the
        // first Feed.
        for (const bool isConcurrent : {true, false}) {
            const Fed aFed = Feed ({XTSegment (anXT)}, isConcurrent, aContext);
            ASSERT_EQ (static_cast<size_t> (aNbBodies), aFed.Bodies.size());
            size_t aWithPMI = 0;
            for (TopExp_Explorer anIt (aFed.Rep.Get().ToOCC(), TopAbs_FACE); anIt.More(); anIt.Next()) {
                // Items are looked up by the face's shape within the representation of the same
                // run.
                ModelData_BRepRepresentation::PMIDataIterator aData (ModelData_Shape (ModelData_ShapeConverter::Convert (anIt.Current())), aFed.Rep);
                std::string aText;
                while (aData.HasNext()) {
                    aText += JTReaderTest::Text (aData.Next().Name()) + ";";
                }
                // Faces without PMI are skipped here; one that should have had some shows up as a
                // shortfall in the count at the end.
                if (aText.empty()) {
                    continue;
                }
                ++aWithPMI;
                const gp_Pnt aCentre = XTCentre (anIt.Current());
                bool         isFound = false;
                for (const auto& anEntry : anExpected) {
                    // Face centres of these three bodies lie at least 1 apart, so a distance of
                    // 1e-6 can match only one face.
                    if (anEntry.first.Distance (aCentre) < 1e-6) {
                        EXPECT_EQ (anEntry.second, aText);
                        isFound = true;
                    }
                }
                EXPECT_TRUE (isFound) << "PMI on a face no association names, centre " << aCentre.X() << " " << aCentre.Y() << " " << aCentre.Z();
            }
            // The loop only checks faces that carry PMI. The equal count makes the check complete:
            // with one body, two distinct identifiers call for exactly two such faces.
            EXPECT_EQ (anExpected.size(), aWithPMI) << aNbBodies << " bodies";
        }
    }
}
