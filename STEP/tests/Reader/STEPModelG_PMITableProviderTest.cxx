// The PMI table provider on small entity models: which draughting
// representations hold annotations and saved views, the PMI data made of
// annotations, cameras, and the semantic elements made of items.

#include <STEPTest.hxx>
#include <STEPTestPMI.hxx>

#include <STEPModelG_PMISemanticItem.hxx>
#include <STEPModelG_PMITableProvider.hxx>
#include <STEPModelG_PMITableProviderBuilder.hxx>

#include <STEPG_GeneratorBuilder.hxx>
#include <STEP_ReaderParameters.hxx>

#include <Base_RWInfo.hxx>
#include <sstream>

namespace STEPModelG_PMITableProviderTestLocal {

namespace vi = velto::internal;
using namespace STEPTestPMI;

//! A provider over records read into a model, fed once.
struct Fed
{
    // Declared first and so destroyed last, after the table and the provider that were filled from
    // its entities.
    STEPTest::Model                                  Model;
    // Null when the builder finds no representation to serve; the tests check it before they use
    // it or the table.
    std::shared_ptr<vi::STEPModelG_PMITableProvider> Provider;
    // Stays default-constructed when there is no provider.
    velto::ModelData_PMITable                        Table;
};

// Builds a provider for the given representations, plants the semantic items and annotation links
// by hand, and only then attaches it to a table and flushes it. The planting has to come before
// the flush, because the flush turns this input into PMI data. Entities are given by their file
// numbers. The items skip the structured model builder, so a case can pass combinations of its own
// choosing.
std::unique_ptr<Fed> Feed (const std::string&                              theRecords,
                           const std::vector<uint64_t>&                    theRepresentations,
                           const std::vector<std::vector<uint64_t>>&       theItems       = {},
                           const std::vector<std::pair<uint64_t, uint64_t>>& theAnnotations = {},
                           double                                          theLength      = 1.)
{
    std::unique_ptr<Fed> aFed (new Fed());
    EXPECT_TRUE (aFed->Model.Read (theRecords)) << theRecords;
    std::vector<boost::intrusive_ptr<vi::STEPSchema_Representation>> aRepresentations;
    for (uint64_t aNumber : theRepresentations) {
        // Keeps the caller's order, which matters: of several representations with annotations
        // only, the last one is used.
        aRepresentations.push_back (aFed->Model.Get<vi::STEPSchema_Representation> (aNumber));
    }
    vi::STEPG_GeneratorBuilder aBuilder;
    aBuilder.myParameters        = std::make_shared<vi::STEP_ReaderParametersImpl>();
    aBuilder.myRWInfo            = std::make_shared<vi::Base_RWInfo>();
    // Scales lengths from the file: with 2, a camera origin at y = 10 ends up at y = 20.
    aBuilder.myLengthCoefficient = theLength;
    aFed->Provider               = vi::STEPModelG_PMITableProviderBuilder::Build (aRepresentations, aBuilder);
    // Having no provider is a valid outcome that one test asks for, so this returns quietly and
    // leaves the judgement to the caller.
    if (!aFed->Provider) {
        return aFed;
    }
    // Set even when the case has no items, so the provider holds an empty list and not a null
    // pointer.
    aFed->Provider->mySemanticItems = std::make_shared<std::vector<std::shared_ptr<vi::STEPModelG_PMISemanticItem>>>();
    for (const std::vector<uint64_t>& anItem : theItems) {
        auto aSemanticItem = std::make_shared<vi::STEPModelG_PMISemanticItem>();
        for (uint64_t aNumber : anItem) {
            // The order within an item is kept and matters: a plus-minus tolerance counts only
            // when a dimension comes before it.
            aSemanticItem->myEntities.push_back (aFed->Model.Get<vi::STEPSchema_BaseEntity> (aNumber));
        }
        aFed->Provider->mySemanticItems->push_back (aSemanticItem);
    }
    for (const auto& anAnnotation : theAnnotations) {
        // The first of the pair is the annotation, the second the entity it shows: (9, 20) says
        // that callout #9 shows #20.
        aFed->Provider->myAnnotationEntities.emplace_back (aFed->Model.Get<vi::STEPSchema_RepresentationItem> (anAnnotation.first),
                                                           aFed->Model.Get<vi::STEPSchema_BaseEntity> (anAnnotation.second));
    }
    // Replaces the default-constructed table by one made with the initialized tag before a
    // provider is added to it.
    aFed->Table = velto::ModelData_PMITable (velto::ModelData_BaseObject::initialized{});
    aFed->Table.AddProvider (aFed->Provider);
    aFed->Table.NumberOfPMIData(); // flushes the provider
    return aFed;
}

// A plane at z = 5 (#1 to #5), an annotation plane #10 on it holding what a
// case adds from #20 on, and the draughting model #9 listing the plane.
const char THE_PLANE[] = "#1=CARTESIAN_POINT('',(0.,0.,5.));#2=DIRECTION('',(0.,0.,1.));#3=DIRECTION('',(1.,0.,0.));"
                         "#4=AXIS2_PLACEMENT_3D('',#1,#2,#3);#5=PLANE('',#4);#9=DRAUGHTING_MODEL('',(#10),$);";

TEST (STEPModelG_PMITableProvider, RepresentationsOfAPart)
{
    // A: annotations; B: annotations and a camera; C: annotations; D: only a
    // camera. The last annotation-only one holds the planes.
    const std::string aRecords = "#1=DRAUGHTING_CALLOUT('c',());#2=CAMERA_MODEL_D3('cam',$,$);"
                                 "#10=DRAUGHTING_MODEL('A',(#1),$);#11=DRAUGHTING_MODEL('B',(#2,#1),$);"
                                 "#12=DRAUGHTING_MODEL('C',(#1),$);#13=DRAUGHTING_MODEL('D',(#2),$);";
    // All four are offered in file order. A and C both hold annotations without a camera, so the
    // choice of C shows that a later one replaces an earlier one.
    const std::unique_ptr<Fed> aFed = Feed (aRecords, { 10, 11, 12, 13 });
    // ASSERT, since the lines below dereference the provider.
    ASSERT_TRUE (aFed->Provider);
    EXPECT_EQ (Utf8 (velto::Base_UTF16String (aFed->Provider->myAnnotationRepresentation->name.c_str())), "C");
    // Guards the front() call below, and shows that D, which has a camera but no annotation, isn't
    // taken as a saved view.
    ASSERT_EQ (aFed->Provider->mySavedViewRepresentations.size(), 1u);
    EXPECT_EQ (std::string (aFed->Provider->mySavedViewRepresentations.front()->name.c_str()), "B");
    // With D alone there is neither an annotation representation nor a saved view, so the builder
    // gives no provider and Feed returns early.
    EXPECT_FALSE (Feed (aRecords, { 13 })->Provider);
}

// Pins the order in which the words of a name are tried, as well as the words themselves, since
// several names hold more than one of them.
TEST (STEPModelG_PMITableProvider, TypeByName)
{
    // Letter case doesn't matter and a suffix such as ".1" is tolerated. "datum note" is a note,
    // so that word wins over "datum". "fcf position" is a tolerance while "FCF.3" is a feature
    // control frame, so a tolerance word wins over "fcf". A name with no known word, or an empty
    // one, stays undefined.
    const std::pair<const char*, velto::ModelData_PMIType> aCases[] = {
        { "", velto::ModelData_PMIT_Undefined },
        { "Note.1", velto::ModelData_PMIT_Note },
        { "datum note", velto::ModelData_PMIT_Note },
        { "Datum A", velto::ModelData_PMIT_Datum },
        { "Linear Size.2", velto::ModelData_PMIT_Dimension },
        { "FLATNESS.1", velto::ModelData_PMIT_Tolerance },
        { "fcf position", velto::ModelData_PMIT_Tolerance },
        { "FCF.3", velto::ModelData_PMIT_FeatureControlFrame },
        { "Text", velto::ModelData_PMIT_Undefined },
    };
    for (const auto& aCase : aCases) {
        EXPECT_EQ (vi::GetPMITypeByName (aCase.first), aCase.second) << aCase.first;
    }
}

// Runs annotation geometry through the provider and compares the printed PMI data. A change in the
// type, the name, the plane or the number of outline pieces shows up as a text difference.
TEST (STEPModelG_PMITableProvider, AnnotationsOnPlanes)
{
    struct Case
    {
        const char*              Name;
        std::string              Records;
        // One text for each PMI data, in the order the plane lists its elements. The leading
        // number goes with the type that the name gives: 7 for 'Datum A', 2 for 'Flatness.1', 1
        // for 'Size.1', 0 for 'Note' and 1000 for the undefined 'Text'.
        std::vector<std::string> Expected;
        // Planes in the table: 0 when a planar box takes the place of the plane, and also 0 for a
        // plane that holds no elements.
        size_t                   Planes;
    };
    // Placement #35 takes its directions #2 and #3 from THE_PLANE, so these records can only be
    // used together with it.
    const std::string aCurves = "#30=CARTESIAN_POINT('',(0.,0.,5.));#31=CARTESIAN_POINT('',(1.,0.,5.));#32=CARTESIAN_POINT('',(1.,1.,5.));"
                                "#33=POLYLINE('',(#30,#31));#34=POLYLINE('',(#31,#32));#35=AXIS2_PLACEMENT_3D('',#30,#2,#3);"
                                "#36=CIRCLE('',#35,2.);";
    // "poly" counts polylines and not their points: #33 and #34 give "poly 2", and a tessellated
    // strip of three points gives "poly 1". Circles are counted apart as "curves". An occurrence
    // that points straight at circle #36, without a curve set around it, keeps its name and plane
    // but has no outline. In the name case the code 0414 becomes the UTF-8 bytes D0 94, and the
    // doubled apostrophe becomes a single one.
    const Case aCases[] = {
        { "two polylines and a circle in one callout",
          std::string (THE_PLANE) + aCurves
              + "#10=ANNOTATION_PLANE('front',(),#5,(#20));#20=DRAUGHTING_CALLOUT('Datum A',(#21));"
                "#21=ANNOTATION_CURVE_OCCURRENCE('',(),#22);#22=GEOMETRIC_CURVE_SET('',(#33,#34,#36));",
          { "7 'Datum A' {plane outline(poly 2 curves 1)}" },
          1 },
        { "only polylines, only a circle, a lone curve",
          std::string (THE_PLANE) + aCurves
              + "#10=ANNOTATION_PLANE('front',(),#5,(#20,#23,#25));#20=ANNOTATION_CURVE_OCCURRENCE('Flatness.1',(),#22);"
                "#22=GEOMETRIC_CURVE_SET('',(#33,#34));#23=ANNOTATION_CURVE_OCCURRENCE('Size.1',(),#24);"
                "#24=GEOMETRIC_CURVE_SET('',(#36));#25=ANNOTATION_CURVE_OCCURRENCE('Note',(),#36);",
          { "2 'Flatness.1' {plane outline(poly 2)}", "1 'Size.1' {plane outline(curves 1)}", "0 'Note' {plane}" },
          1 },
        { "a planar box instead of a plane",
          std::string (THE_PLANE) + aCurves
              + "#10=ANNOTATION_PLANE('front',(),#40,(#20));#40=PLANAR_BOX('',1.,1.,#35);"
                "#20=ANNOTATION_CURVE_OCCURRENCE('Text',(),#22);#22=GEOMETRIC_CURVE_SET('',(#33));",
          { "1000 'Text' {outline(poly 1)}" },
          0 },
        { "an empty plane", std::string (THE_PLANE) + "#10=ANNOTATION_PLANE('front',(),#5,());", {}, 0 },
        { "names are file text",
          std::string (THE_PLANE) + aCurves
              + "#10=ANNOTATION_PLANE('front',(),#5,(#20));#20=ANNOTATION_CURVE_OCCURRENCE('Datum \\X2\\0414\\X0\\ Bob''s',(),#22);"
                "#22=GEOMETRIC_CURVE_SET('',(#33));",
          { "7 'Datum \xD0\x94 Bob's' {plane outline(poly 1)}" },
          1 },
        { "tessellated curves and triangles, in model space and on a placement",
          std::string (THE_PLANE)
              + "#10=ANNOTATION_PLANE('front',(),#5,(#20,#25));#20=TESSELLATED_ANNOTATION_OCCURRENCE('Dimension.1',(),#21);"
                "#21=TESSELLATED_GEOMETRIC_SET('',(#22,#23));#24=COORDINATES_LIST('',3,((0.,0.,0.),(1.,0.,0.),(0.,1.,0.)));"
                "#22=TESSELLATED_CURVE_SET('',#24,((1,2,3)));#23=COMPLEX_TRIANGULATED_SURFACE_SET('',#24,0,(),(),((1,2,3)),());"
                "#25=TESSELLATED_ANNOTATION_OCCURRENCE('Note.2',(),#26);"
                "#26=(REPOSITIONED_TESSELLATED_ITEM(#4)TESSELLATED_GEOMETRIC_SET((#27))TESSELLATED_ITEM()GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(''));"
                "#27=TESSELLATED_CURVE_SET('',#28,((1,2)));#28=COORDINATES_LIST('',2,((0.,0.),(1.,0.)));",
          { "1 'Dimension.1' {plane outline(poly 1) triangles 1}", "0 'Note.2' {plane outline(poly 1)}" },
          1 },
    };
    for (const Case& aCase : aCases) {
        // Only the draughting model #9 is passed; the annotation plane #10 is reached through its
        // list.
        const std::unique_ptr<Fed> aFed = Feed (aCase.Records, { 9 });
        // Holds for the empty plane as well: listing an annotation plane is enough to get a
        // provider, even when no PMI data comes out of it.
        ASSERT_TRUE (aFed->Provider) << aCase.Name;
        EXPECT_EQ (DataTexts (aFed->Table), aCase.Expected) << aCase.Name;
        EXPECT_EQ (aFed->Table.NumberOfPlanes(), aCase.Planes) << aCase.Name;
    }
}

TEST (STEPModelG_PMITableProvider, SavedViews)
{
    // The window plane is z = 0 of the camera's own system, which lies 10
    // mm up the model's y axis; the eye is 100 mm in front of the window.
    const std::string aRecords = std::string (THE_PLANE)
                               + "#10=ANNOTATION_PLANE('front',(),#5,(#20));#20=DRAUGHTING_CALLOUT('Datum A',());"
                                 "#30=CARTESIAN_POINT('',(0.,10.,0.));#31=AXIS2_PLACEMENT_3D('',#30,$,$);"
                                 "#32=CARTESIAN_POINT('',(3.,4.,-100.));#33=CARTESIAN_POINT('',(0.,0.,0.));"
                                 "#34=AXIS2_PLACEMENT_3D('',#33,#2,#3);#35=PLANAR_BOX('',10.,10.,#34);"
                                 "#36=VIEW_VOLUME(.PARALLEL.,#32,0.,0.,.F.,0.,.F.,.F.,#35);"
                                 "#37=CAMERA_MODEL_D3('top',#31,#36);#38=CAMERA_MODEL_D3('again',#31,#36);"
                                 "#39=CAMERA_MODEL_D3('no volume',#31,$);"
                                 "#40=DRAUGHTING_MODEL('view',(#37,#38,#39,#20,#20),$);";
    // #9 holds annotations only and supplies the plane. #40 has cameras beside the callout and so
    // becomes the saved view representation. The last argument doubles all lengths.
    const std::unique_ptr<Fed> aFed = Feed (aRecords, { 9, 40 }, {}, {}, 2.);
    ASSERT_TRUE (aFed->Provider);
    std::vector<std::string> aViews;
    // The header has no step, because Next() in the body both returns the view and advances.
    for (velto::ModelData_PMITable::SavedViewIterator anIt (aFed->Table); anIt.HasNext();) {
        const velto::ModelData_PMISavedView& aView   = anIt.Next();
        const velto::ModelData_PMICamera     aCamera = aView.Camera();
        int                                  anElements = 0;
        // Here only the count matters, so Next() sits in the header and its result is dropped.
        for (velto::ModelData_PMISavedView::GraphicalElementIterator anEl (aView); anEl.HasNext(); anEl.Next()) {
            ++anElements;
        }
        const velto::ModelData_Point& aLocation = aCamera.Location();
        const velto::ModelData_Point& aTarget   = aCamera.TargetPoint();
        // Prints the name, the eye, the target, the Y part of the up direction and the element
        // count, in that order.
        aViews.push_back (Utf8 (aView.Name()) + " " + Number (aLocation.X()) + "," + Number (aLocation.Y()) + "," + Number (aLocation.Z()) + " "
                          + Number (aTarget.X()) + "," + Number (aTarget.Y()) + "," + Number (aTarget.Z()) + " up "
                          + Number (aCamera.UpDirection().Y()) + " " + std::to_string (anElements));
    }
    // Lengths doubled by the unit; both cameras show the one annotation
    // (listed twice; the view keeps an element once).
    const std::vector<std::string> anExpected = { "top 6,28,-200 6,28,0 up 1 1", "again 6,28,-200 6,28,0 up 1 1" };
    // Comparing whole vectors also checks that the views follow the order of the cameras and that
    // the camera 'no volume' makes no view.
    EXPECT_EQ (aViews, anExpected);
}

TEST (STEPModelG_PMITableProvider, SemanticElements)
{
    // Units: #1 millimetre, #2 inch (25.4 mm); a callout #9 shows what a
    // case names, so that items make PMI data.
    const std::string aBase = "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));"
                              "#2=(CONVERSION_BASED_UNIT('INCH',#3)LENGTH_UNIT()NAMED_UNIT(#4));"
                              "#3=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#1);"
                              "#4=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);#9=DRAUGHTING_CALLOUT('c',());"
                              "#10=DRAUGHTING_MODEL('',(#9),$);";
    struct Case
    {
        const char*                        Name;
        std::string                        Records;
        // Each inner list is one semantic item, given as entity numbers in the order the provider
        // will see them.
        std::vector<std::vector<uint64_t>> Items;
        // Only texts with semantic content are listed. The name is 'c' when callout #9 shows the
        // item and empty when nothing does.
        std::vector<std::string>           Expected;
    };
    // The three measures differ in their item names, and those decide their roles: 'nominal value'
    // gives 10, and the two limits give "range 10.1/9.9". Items refer to the dimension through
    // #25, which ties size #20 to its values.
    const std::string aDimension = "#20=DIMENSIONAL_SIZE($,'diameter');#21=SHAPE_DIMENSION_REPRESENTATION('',(#22,#23,#24),$);"
                                   "#22=(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()MEASURE_WITH_UNIT(LENGTH_MEASURE(10.),#1)"
                                   "QUALIFIED_REPRESENTATION_ITEM((#26))REPRESENTATION_ITEM('nominal value'));"
                                   "#23=(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()MEASURE_WITH_UNIT(LENGTH_MEASURE(10.1),#1)"
                                   "REPRESENTATION_ITEM('upper limit'));"
                                   "#24=(LENGTH_MEASURE_WITH_UNIT()MEASURE_REPRESENTATION_ITEM()MEASURE_WITH_UNIT(LENGTH_MEASURE(9.9),#1)"
                                   "REPRESENTATION_ITEM('lower limit'));"
                                   "#25=DIMENSIONAL_CHARACTERISTIC_REPRESENTATION(#20,#21);#26=TYPE_QUALIFIER('basic');"
                                   "#27=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.1),#1);#28=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(-0.1),#1);";
    // Compartment #32 refers to datum A without modifiers; #33 refers to B with two simple
    // modifiers and one with a value. #27 is also defined in aDimension, so a case can use only
    // one of the two sets.
    const std::string aDatums = "#27=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.1),#1);#30=DATUM('','',$,.F.,'A');#31=DATUM('','',$,.F.,'B');"
                                "#32=DATUM_REFERENCE_COMPARTMENT('','',$,.F.,#30,$);"
                                "#33=DATUM_REFERENCE_COMPARTMENT('','',$,.F.,#31,(SIMPLE_DATUM_REFERENCE_MODIFIER(.BASIC.),"
                                "SIMPLE_DATUM_REFERENCE_MODIFIER(.ANY_CROSS_SECTION.),#34));"
                                "#34=DATUM_REFERENCE_MODIFIER_WITH_VALUE(.PROJECTED.,#27);#35=DATUM_SYSTEM('','',$,.F.,(#32,#33));";
    // TOLERANCE_VALUE names its lower bound first, so (#28, #27) prints as "pm 0.1/-0.1". The fit
    // 'H' with '7' prints as H7. Inch values keep their unit: 0.05 stays 0.05 and isn't turned
    // into 1.27 mm. Datum target '2' gives the number 2, while 'X2' and an empty text both give 0.
    // A tolerance without a magnitude prints as T(0). Item {41} has a plus-minus tolerance but no
    // #25 before it, so nothing is expected.
    const Case aCases[] = {
        { "dimension with limits, then plus-minus bounds and a fit",
          aDimension + "#40=TOLERANCE_VALUE(#28,#27);#41=PLUS_MINUS_TOLERANCE(#40,#20);"
                       "#42=LIMITS_AND_FITS('H','','7','');#43=PLUS_MINUS_TOLERANCE(#42,#20);"
                       "#44=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#20,$,#9);",
          { { 25, 41, 43 } },
          { "1000 'c' N(10: unit mm, qual basic, range 10.1/9.9, pm 0.1/-0.1, fits tolerance class:H7)" } },
        { "tolerance in inches with modifiers, maximum and displacement",
          "#20=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.05),#2);"
          "#21=(GEOMETRIC_TOLERANCE('','',#20,$)GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE(#20)"
          "GEOMETRIC_TOLERANCE_WITH_MODIFIERS((.MAXIMUM_MATERIAL_REQUIREMENT.,.FREE_STATE.))POSITION_TOLERANCE()"
          "UNEQUALLY_DISPOSED_GEOMETRIC_TOLERANCE(#20));"
          "#22=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#21,$,#9);",
          { { 21 } },
          { "1000 'c' T(0.05: unit in, mod MaximumMaterialRequirement, mod FreeState, max 0.05, disp 0.05)" } },
        { "tolerance on a datum system of two compartments",
          aDatums + "#20=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.2),#1);#21=PARALLELISM_TOLERANCE('','',#20,$,(#35));"
                    "#22=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#21,$,#9);",
          { { 21 } },
          { "1000 'c' T(0.2: unit mm, [ref 1A], [mod Basic, modval Projected 0.1, ref 1B])" } },
        { "datum targets: a number, a text, nothing",
          "#20=DATUM('','',$,.F.,'A');#21=PLACED_DATUM_TARGET_FEATURE('','point',$,.T.,'2');"
          "#22=PLACED_DATUM_TARGET_FEATURE('',$,$,.T.,'X2');#23=PLACED_DATUM_TARGET_FEATURE('',$,$,.T.,'');"
          "#24=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#21,$,#9);",
          { { 20, 21, 22, 23 } },
          { "1000 'c' D(A: target 2 point, target 0 , target 0 )" } },
        { "a plus-minus tolerance without a dimension before it adds nothing",
          aDimension + "#40=TOLERANCE_VALUE(#28,#27);#41=PLUS_MINUS_TOLERANCE(#40,#20);"
                       "#44=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#20,$,#9);",
          { { 41 } },
          {} },
        { "an item that no annotation shows is a PMI data of its own",
          "#20=FLATNESS_TOLERANCE('','',$,$);#21=FLATNESS_TOLERANCE('','',$,$);"
          "#22=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#20,$,#9);",
          { { 21 } },
          { "1000 '' T(0)" } },
    };
    for (const Case& aCase : aCases) {
        std::vector<std::pair<uint64_t, uint64_t>> anAnnotations;
        // Finds the first association in the records, so a case can link the callout to one entity
        // only.
        const size_t anAssociation = aCase.Records.find ("DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#");
        // A case without an association runs with no annotation link; adding to npos would give a
        // meaningless position.
        if (anAssociation != std::string::npos) {
            // The search text is 41 characters long, so the substring starts at the digits, and
            // stoull stops at the comma: "20,$,#9);" gives 20. In the dimension case this is size
            // #20, although the item starts with #25, which refers to it.
            anAnnotations.emplace_back (9, std::stoull (aCase.Records.substr (anAssociation + 41)));
        }
        // The callout itself is no annotation on a plane: the semantics find
        // its data only when it was made, so plant it as an annotation.
        const std::unique_ptr<Fed> aFed =
            Feed (aBase + "#11=DRAUGHTING_MODEL('',(#12),$);#12=ANNOTATION_PLANE('',(),$,(#9));" + aCase.Records, { 11 }, aCase.Items, anAnnotations);
        // #11 is passed and not #10 from aBase, so the callout comes in through annotation plane
        // #12, whose plane is left unset.
        ASSERT_TRUE (aFed->Provider) << aCase.Name;
        std::vector<std::string> aTexts = DataTexts (aFed->Table);
        // The callout's own data comes first; keep the semantics.
        std::vector<std::string> aSemantic;
        for (const std::string& aText : aTexts) {
            // Semantic parts are printed with parentheses. The callout has no geometry here, so
            // its own text has none and drops out.
            if (aText.find ('(') != std::string::npos) {
                aSemantic.push_back (aText);
            }
        }
        // For the lone plus-minus tolerance both sides are empty, which shows that no semantic
        // element was made.
        EXPECT_EQ (aSemantic, aCase.Expected) << aCase.Name;
    }
}

} // namespace STEPModelG_PMITableProviderTestLocal
