// The PMI side of the structured model on small entity models: which
// entities form one semantic item, in which order, and which faces list
// which PMI association records.

#include <STEPTest.hxx>

#include <STEPModelG_StructuredModel.hxx>
#include <STEPModelG_StructuredModelBuilder.hxx>

#include <algorithm>

namespace STEPModelG_PMIItemsTestLocal {

namespace vi = velto::internal;

// One part (#1) with shape aspects #3..#8 on its shape, six vertices as
// its faces, magnitudes, and a datum; cases add their records from #20 on.
const char THE_BASE[] = "#1=PRODUCT_DEFINITION('p','',$,$);#2=PRODUCT_DEFINITION_SHAPE('','',#1);"
                        "#3=SHAPE_ASPECT('sa3','',#2,.T.);#4=SHAPE_ASPECT('sa4','',#2,.T.);#5=SHAPE_ASPECT('sa5','',#2,.T.);"
                        "#6=SHAPE_ASPECT('sa6','',#2,.T.);#7=SHAPE_ASPECT('sa7','',#2,.T.);#8=SHAPE_ASPECT('sa8','',#2,.T.);"
                        "#9=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.1),$);"
                        "#11=VERTEX_POINT('v11',$);#12=VERTEX_POINT('v12',$);#13=VERTEX_POINT('v13',$);"
                        "#14=VERTEX_POINT('v14',$);#15=VERTEX_POINT('v15',$);#16=VERTEX_POINT('v16',$);";

// Keeps the read model together with the structured model built from it, because the printing
// methods need both: the structured side holds entities, and their file numbers come from
// Model.Data(). Expected texts can then name entities the way the records do, such as #21.
struct Built
{
    STEPTest::Model                                 Model;
    std::shared_ptr<vi::STEPModelG_StructuredModel> Structured;

    std::string Number (const vi::STEPSchema_BaseEntity* theEntity)
    {
        // FindNumber takes the P21 base type, hence the cast from the schema type. A null entity
        // prints as "null" without a # sign, so an absent entity can't be taken for a numbered
        // one.
        return theEntity ? "#" + std::to_string (Model.Data().FindNumber (dynamic_cast<const vi::P21Schema_BaseEntity*> (theEntity))) : "null";
    }

    //! The items of every part as "[#a #b] [#c]", parts in entity order.
    std::string Items()
    {
        // Each text travels with its part's number, so the sort below fixes the order of the parts
        // whatever order the container iterates in.
        std::vector<std::pair<uint64_t, std::string>> aParts;
        for (const auto& anEntry : Structured->mySemanticItems) {
            std::string aText;
            for (const auto& anItem : *anEntry.second) {
                std::string anItemText;
                // The entities are printed in stored order and never sorted, so the expected texts
                // also check which entity leads an item.
                for (const auto& anEntity : anItem->myEntities) {
                    anItemText += (anItemText.empty() ? "" : " ") + Number (anEntity.get());
                }
                aText += (aText.empty() ? "[" : " [") + anItemText + "]";
            }
            // An entry with a null key gets 0, below every entity number used in these records.
            // Its text therefore sorts first, and the 0 later selects the "no part: " prefix.
            aParts.emplace_back (anEntry.first ? Model.Data().FindNumber (anEntry.first.get()) : 0, aText);
        }
        std::sort (aParts.begin(), aParts.end());
        std::string aText;
        for (const auto& aPart : aParts) {
            // A part with no items adds an empty text, so a single such part and no part at all
            // both give an empty result.
            aText += (aText.empty() ? "" : " | ") + (aPart.first ? "" : std::string ("no part: ")) + aPart.second;
        }
        return aText;
    }

    //! The records listed under a face: "g#a s#b" (annotation, main entity).
    std::string Records (uint64_t theFace)
    {
        // The key is the representation item itself, which is why plain vertices from THE_BASE can
        // stand in for faces. A face that isn't in the map and a face with an empty list both give
        // "".
        const auto anIt = Structured->myAssociations.find (Model.Get<vi::STEPSchema_RepresentationItem> (theFace));
        if (anIt == Structured->myAssociations.end()) {
            return "";
        }
        std::string aText;
        for (const auto& aRecord : *anIt->second) {
            // A missing side prints as "gnull" or "snull". The semantic side prints the item's
            // main entity: for a size #20 represented by #22 that is "s#22".
            aText += (aText.empty() ? "" : ", ") + std::string ("g") + Number (aRecord->myGraphicalItem.get()) + " s"
                   + (aRecord->mySemanticItem ? Number (aRecord->mySemanticItem->MainSemanticEntity().get()) : "null");
        }
        return aText;
    }
};

// Returns the result on the heap, so the model keeps its address while it is handed to the caller.
// The added records must avoid the numbers that THE_BASE already uses.
std::unique_ptr<Built> Build (const std::string& theRecords)
{
    std::unique_ptr<Built> aBuilt (new Built());
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value. A failed read is reported with its records and the build below still runs.
    EXPECT_TRUE (aBuilt->Model.Read (THE_BASE + theRecords)) << theRecords;
    aBuilt->Structured = vi::STEPModelG_StructuredModelBuilder::Build (aBuilt->Model.Data());
    return aBuilt;
}

// Tolerances #20 (A), #21 (B), #22 (C) on shape aspects; callout #30 shows a
// tolerance through the association #31 when a case names it.
const char THE_TOLERANCES[] = "#20=FLATNESS_TOLERANCE('A','',#9,#3);#21=FLATNESS_TOLERANCE('B','',#9,#4);#22=FLATNESS_TOLERANCE('C','',#9,#5);"
                              "#30=DRAUGHTING_CALLOUT('c',());";

TEST (STEPModelG_PMIItems, ItemsOfEntities)
{
    struct Case
    {
        const char* Name;
        // A std::string because many cases are joined from pieces; THE_TOLERANCES is a char array,
        // so it has to be wrapped before + can append to it.
        std::string Records;
        const char* Expected;
    };
    // Left open on purpose: a case completes it with the shown entity and the callout, as in
    // "#21,$,#30);".
    const std::string aShows = "#31=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',";
    // With #20 related to #21 and #21 to #22, the tolerance that callout #30 shows leads the item:
    // showing #21 gives [#21 #20 #22], showing #20 gives [#20 #21 #22]. Without the association
    // #31 the same relationship joins nothing. In the size case #25 is written before #24, yet #24
    // is expected first, so the order follows the numbers and not the text. A feature of two
    // datums is entered twice in the first datum's item, and the second datum stands alone.
    const Case aCases[] = {
        { "single tolerances", THE_TOLERANCES, "[#20] [#21] [#22]" },
        { "a plain geometric tolerance makes no item", "#20=GEOMETRIC_TOLERANCE('g','',#9,#3);", "" },
        { "related tolerances, the related one shown",
          std::string (THE_TOLERANCES) + aShows + "#21,$,#30);#40=GEOMETRIC_TOLERANCE_RELATIONSHIP('','',#20,#21);"
              "#41=GEOMETRIC_TOLERANCE_RELATIONSHIP('','',#21,#22);",
          "[#21 #20 #22]" },
        { "related tolerances, only the relating one shown",
          std::string (THE_TOLERANCES) + aShows + "#20,$,#30);#40=GEOMETRIC_TOLERANCE_RELATIONSHIP('','',#20,#21);"
              "#41=GEOMETRIC_TOLERANCE_RELATIONSHIP('','',#21,#22);",
          "[#20 #21 #22]" },
        { "related tolerances that nothing shows stay apart",
          std::string (THE_TOLERANCES) + "#40=GEOMETRIC_TOLERANCE_RELATIONSHIP('','',#20,#21);", "[#20] [#21] [#22]" },
        { "a group related again is not joined to itself",
          std::string (THE_TOLERANCES) + aShows + "#21,$,#30);#40=GEOMETRIC_TOLERANCE_RELATIONSHIP('','',#20,#21);"
              "#41=GEOMETRIC_TOLERANCE_RELATIONSHIP('','',#21,#20);",
          "[#21 #20] [#22]" },
        { "datum with its feature and datum with its target",
          "#20=DATUM('','',#2,.F.,'A');#21=DATUM_FEATURE('','',#2,.T.);#22=SHAPE_ASPECT_RELATIONSHIP('','',#21,#20);"
          "#23=DATUM('','',#2,.F.,'B');#24=PLACED_DATUM_TARGET_FEATURE('','',#2,.T.,'1');"
          "#25=SHAPE_ASPECT_RELATIONSHIP('','',#24,#23);",
          "[#20 #21] [#23 #24]" },
        { "a feature of two datums",
          "#20=DATUM('','',#2,.F.,'A');#21=DATUM_FEATURE('','',#2,.T.);#22=SHAPE_ASPECT_RELATIONSHIP('','',#21,#20);"
          "#23=DATUM('','',#2,.F.,'B');#25=SHAPE_ASPECT_RELATIONSHIP('','',#21,#23);",
          "[#20 #21 #21] [#23]" },
        { "a size with two plus-minus tolerances in their order",
          "#20=DIMENSIONAL_SIZE(#3,'diameter');#21=SHAPE_DIMENSION_REPRESENTATION('',(),$);"
          "#22=DIMENSIONAL_CHARACTERISTIC_REPRESENTATION(#20,#21);#23=TOLERANCE_VALUE(#9,#9);"
          "#25=PLUS_MINUS_TOLERANCE(#23,#20);#24=PLUS_MINUS_TOLERANCE(#23,#20);",
          "[#22 #24 #25]" },
        { "a location with both ends on one part is one item",
          "#20=DIMENSIONAL_LOCATION('','',#3,#4);#21=SHAPE_DIMENSION_REPRESENTATION('',(),$);"
          "#22=DIMENSIONAL_CHARACTERISTIC_REPRESENTATION(#20,#21);#23=TOLERANCE_VALUE(#9,#9);"
          "#24=PLUS_MINUS_TOLERANCE(#23,#20);",
          "[#22 #24]" },
        { "a tolerance on a shape aspect of no part",
          "#20=SHAPE_ASPECT('','',$,.T.);#21=FLATNESS_TOLERANCE('A','',#9,#20);", "no part: [#21]" },
    };
    for (const Case& aCase : aCases) {
        // The temporary returned by Build lives until the whole statement ends, so calling Items()
        // on it is valid. A mismatch doesn't stop the loop, and the case name tells which one
        // failed.
        EXPECT_EQ (Build (aCase.Records)->Items(), aCase.Expected) << aCase.Name;
    }
}

// Follows the links from a face to its records: a specific usage ties the face to a shape aspect,
// and annotations or semantic items reach the face through that aspect. Record #54 names the
// measure #9, which is no representation item, in the place of a face; each block that uses aFaces
// has to get past it.
TEST (STEPModelG_PMIItems, RecordsOfFaces)
{
    // #3 covers faces #11 and #12, #4 face #13, #5 face #14; the callout #30
    // shows tolerance #21.
    const std::string aFaces = "#50=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#3,$,#11);#51=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#3,$,#12);"
                               "#52=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#4,$,#13);#53=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#5,$,#14);"
                               "#54=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#6,$,#9);";
    // Tolerance #21 sits on aspect #4, so face #13 is the one it could reach. The size block below
    // uses #21 for another record, so the two sets of records can't be combined.
    const std::string aTolerance = "#21=FLATNESS_TOLERANCE('B','',#9,#4);#30=DRAUGHTING_CALLOUT('c',());"
                                   "#31=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#21,$,#30);";
    {
        // Without specific usages nothing is linked, whatever the annotations.
        std::unique_ptr<Built> aBuilt = Build (aTolerance + "#32=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#3,$,#30);");
        // Checks the map itself: there must be no entries at all, not merely empty lists under the
        // faces.
        EXPECT_TRUE (aBuilt->Structured->myAssociations.empty());
    }
    {
        // An annotation of a tolerance linked to a shape aspect of two faces.
        std::unique_ptr<Built> aBuilt = Build (aFaces + aTolerance + "#32=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#3,$,#30);");
        // Callout #30 is linked to both tolerance #21 and aspect #3. The link to #3 alone brings
        // it to faces #11 and #12, and the tolerance isn't attached, hence "snull".
        EXPECT_EQ (aBuilt->Records (11), "g#30 snull");
        EXPECT_EQ (aBuilt->Records (12), "g#30 snull");
        EXPECT_EQ (aBuilt->Records (13), ""); // the tolerance's own aspect is not followed
    }
    {
        // A size linked through its aspect; its annotation joins the record
        // when it is also linked to that aspect.
        const std::string aSize = "#20=DIMENSIONAL_SIZE(#5,'diameter');#21=SHAPE_DIMENSION_REPRESENTATION('',(),$);"
                                  "#22=DIMENSIONAL_CHARACTERISTIC_REPRESENTATION(#20,#21);#30=DRAUGHTING_CALLOUT('c',());"
                                  "#31=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#20,$,#30);";
        // Callout #30 is linked only to the size here, not to aspect #5, so the record on face #14
        // has its semantic side and no annotation.
        EXPECT_EQ (Build (aFaces + aSize)->Records (14), "gnull s#22");
        // Expects one joined record; two half-filled ones would print as two entries separated by
        // a comma.
        EXPECT_EQ (Build (aFaces + aSize + "#32=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#5,$,#30);")->Records (14), "g#30 s#22");
    }
    {
        // All around faces #11 to #14 (through #3, #4 and #5), a datum
        // feature among the components skipped; a between aspect lists none.
        std::unique_ptr<Built> aBuilt = Build (
            aFaces + "#20=ALL_AROUND_SHAPE_ASPECT('','',#2,.T.);#21=SHAPE_ASPECT_RELATIONSHIP('','',#20,#3);"
                     "#22=SHAPE_ASPECT_RELATIONSHIP('','',#20,#4);#23=DATUM_FEATURE('','',#2,.T.);"
                     "#24=SHAPE_ASPECT_RELATIONSHIP('','',#20,#23);#25=GEOMETRIC_ITEM_SPECIFIC_USAGE('','',#23,$,#15);"
                     "#26=BETWEEN_SHAPE_ASPECT('','',#2,.T.);#27=SHAPE_ASPECT_RELATIONSHIP('','',#26,#5);"
                     "#30=DRAUGHTING_CALLOUT('c',());#31=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#20,$,#30);"
                     "#32=DRAUGHTING_CALLOUT('d',());#33=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#26,$,#32);");
        // Aspect #20 has #3 and #4 as components, which lead to faces #11 and #12 and to face #13.
        for (uint64_t aFace : { 11, 12, 13 }) {
            EXPECT_EQ (aBuilt->Records (aFace), "g#30 snull") << aFace;
        }
        // Face #14 hangs on #5, which is a component of the between aspect #26 only, so callout
        // #32 must not appear here.
        EXPECT_EQ (aBuilt->Records (14), "");
        // Face #15 belongs to datum feature #23. That is a component of #20 too, but it isn't
        // followed.
        EXPECT_EQ (aBuilt->Records (15), "");
    }
    {
        // Composites that contain each other end; their faces are listed.
        std::unique_ptr<Built> aBuilt = Build (
            aFaces + "#20=COMPOSITE_SHAPE_ASPECT('','',#2,.T.);#21=COMPOSITE_SHAPE_ASPECT('','',#2,.T.);"
                     "#22=SHAPE_ASPECT_RELATIONSHIP('','',#20,#21);#23=SHAPE_ASPECT_RELATIONSHIP('','',#21,#20);"
                     "#24=SHAPE_ASPECT_RELATIONSHIP('','',#21,#4);"
                     "#30=DRAUGHTING_CALLOUT('c',());#31=DRAUGHTING_MODEL_ITEM_ASSOCIATION('','',#20,$,#30);");
        // The walk goes from #20 to #21, meets #20 again, and still reaches #4 and its face #13.
        // The record is listed once, although the cycle offers a second way to it.
        EXPECT_EQ (aBuilt->Records (13), "g#30 snull");
    }
}

} // namespace STEPModelG_PMIItemsTestLocal
