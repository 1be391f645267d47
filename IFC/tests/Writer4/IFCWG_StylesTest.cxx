// Styles from model colours, the styled items made over a representation's
// entity graph, and the layer assignments of a part.

#include <IFC4Schema_IfcAdvancedBrepWithVoids.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcClosedShell.hxx>
#include <IFC4Schema_IfcColourRgb.hxx>
#include <IFC4Schema_IfcCurveStyle.hxx>
#include <IFC4Schema_IfcDraughtingPreDefinedCurveFont.hxx>
#include <IFC4Schema_IfcFace.hxx>
#include <IFC4Schema_IfcFaceOuterBound.hxx>
#include <IFC4Schema_IfcFacetedBrep.hxx>
#include <IFC4Schema_IfcGeometricRepresentationContext.hxx>
#include <IFC4Schema_IfcGeometricSet.hxx>
#include <IFC4Schema_IfcPolyLoop.hxx>
#include <IFC4Schema_IfcPositiveLengthMeasureEntity.hxx>
#include <IFC4Schema_IfcPresentationLayerWithStyle.hxx>
#include <IFC4Schema_IfcShapeRepresentation.hxx>
#include <IFC4Schema_IfcStyledItem.hxx>
#include <IFC4Schema_IfcSurfaceStyle.hxx>
#include <IFC4Schema_IfcSurfaceStyleShading.hxx>
#include <IFC4Schema_IfcVertexPoint.hxx>
#include <IFCModelWG_PartConverter.hxx>
#include <IFCModelWG_PartConverterContext.hxx>
#include <IFCWG_AppearanceHelper.hxx>
#include <IFCWG_StyledItemsCreator.hxx>
#include <IFC_WriterParameters.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Part.hxx>

#include <gtest/gtest.h>

namespace IFCWG_StylesTestLocal {

namespace vi = velto::internal;
// Items of different classes are held through this common base, so that lists of breps, shells and
// points can be compared by pointer: two entries are equal only if they are the same object.
typedef boost::intrusive_ptr<vi::IFC4Schema_IfcRepresentationItem> ItemPtr;

// Gives the colour of a style that holds exactly one element, a shading. A null style or another
// number of elements returns null and leaves theTransparency as the caller set it; one element of
// another kind also returns null, but sets it to -1.
boost::intrusive_ptr<vi::IFC4Schema_IfcColourRgb> ShadingColour (const boost::intrusive_ptr<vi::IFC4Schema_IfcSurfaceStyle>& theStyle,
                                                                  double&                                                 theTransparency)
{
    if (!theStyle || theStyle->Styles.size() != 1) {
        return nullptr;
    }
    const auto aShading = theStyle->Styles.front().IfcSurfaceStyleShading();
    // An absent transparency becomes -1, which no alpha from 0 to 1 can give as 1 - alpha. An
    // opaque style therefore has to carry an explicit 0 to pass the caller's check.
    theTransparency = aShading && aShading->Transparency ? *aShading->Transparency : -1.;
    return aShading ? aShading->SurfaceColour : nullptr;
}

//! A closed shell of two faces with one loop each (enough for the walk).
boost::intrusive_ptr<vi::IFC4Schema_IfcClosedShell> Shell (std::vector<boost::intrusive_ptr<vi::IFC4Schema_IfcFace>>& theFaces)
{
    // The faces are also appended to theFaces, which is not cleared, so one list passed to several
    // calls collects two more faces each time.
    auto aShell = vi::make_intrusive<vi::IFC4Schema_IfcClosedShell>();
    for (int i = 0; i < 2; ++i) {
        auto aLoop = vi::make_intrusive<vi::IFC4Schema_IfcPolyLoop>();
        aLoop->Polygon.push_back (vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>());
        auto aBound = vi::make_intrusive<vi::IFC4Schema_IfcFaceOuterBound>();
        aBound->Bound = aLoop;
        auto aFace = vi::make_intrusive<vi::IFC4Schema_IfcFace>();
        aFace->Bounds.push_back (aBound);
        aShell->CfsFaces.push_back (aFace);
        theFaces.push_back (aFace);
    }
    return aShell;
}

// Wraps one item in a representation of its own, with its own context, so that each walk starts
// from a new root even when the item has been walked before.
boost::intrusive_ptr<vi::IFC4Schema_IfcShapeRepresentation> Representation (const ItemPtr& theItem)
{
    auto aRepresentation = vi::make_intrusive<vi::IFC4Schema_IfcShapeRepresentation>();
    aRepresentation->ContextOfItems = vi::make_intrusive<vi::IFC4Schema_IfcGeometricRepresentationContext>();
    aRepresentation->Items.push_back (theItem);
    return aRepresentation;
}

ItemPtr StyledItemOf (const boost::intrusive_ptr<vi::IFC4Schema_IfcStyledItem>& theStyledItem)
{
    // An unset item becomes a null pointer. It then shows up as a mismatch in the comparison of
    // the lists instead of an empty optional being dereferenced.
    return theStyledItem->Item ? *theStyledItem->Item : ItemPtr();
}

} // namespace IFCWG_StylesTestLocal

namespace IFCWST = IFCWG_StylesTestLocal;
namespace vi = velto::internal;

// Transparency is 1 minus alpha; an appearance takes its material's diffuse
// colour first; one without colour gives no style; curve styles ignore alpha.
TEST (IFCWG_AppearanceHelper, StylesFromColours)
{
    using velto::ModelData_Appearance;
    using velto::ModelData_Color;
    // Expected keeps the alpha of the source colour, not the transparency, and is read only where
    // HasStyle is true.
    struct Case
    {
        const char*          Name;
        ModelData_Appearance Appearance;
        bool                 HasStyle;
        ModelData_Color      Expected;
    };
    // The last two rows reach "no style" in different ways: one appearance is initialized but has
    // no colour, the other is default-constructed.
    const Case aCases[] = {
        { "opaque red", ModelData_Appearance (ModelData_Color (1., 0., 0., 1.)), true, ModelData_Color (1., 0., 0., 1.) },
        { "quarter alpha", ModelData_Appearance (ModelData_Color (0., 0.5, 1., 0.25)), true, ModelData_Color (0., 0.5, 1., 0.25) },
        { "material", ModelData_Appearance (velto::ModelData_Material (ModelData_Color (0., 1., 0., 1.))), true,
          ModelData_Color (0., 1., 0., 1.) },
        { "no colour", ModelData_Appearance ((velto::ModelData_BaseObject::initialized())), false, ModelData_Color() },
        { "null", ModelData_Appearance(), false, ModelData_Color() },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const auto aStyle = vi::IFCWG_AppearanceHelper::CreateSurfaceStyle (aCase.Appearance);
        ASSERT_EQ (bool (aStyle), aCase.HasStyle);
        // Surface and curve styles have to agree on whether the appearance has a colour: both
        // exist or neither does.
        EXPECT_FALSE (bool (vi::IFCWG_AppearanceHelper::CreateCurveStyle (aCase.Appearance)) != aCase.HasStyle);
        if (!aStyle) {
            continue;
        }
        EXPECT_EQ (aStyle->Side, vi::IFC4Schema_IfcSurfaceSide_POSITIVE);
        double     aTransparency = -1.;
        const auto aColour = IFCWST::ShadingColour (aStyle, aTransparency);
        ASSERT_TRUE (aColour);
        EXPECT_NEAR (aColour->Red, aCase.Expected.R(), 1e-6);
        EXPECT_NEAR (aColour->Green, aCase.Expected.G(), 1e-6);
        EXPECT_NEAR (aColour->Blue, aCase.Expected.B(), 1e-6);
        // For "quarter alpha" this expects 1 - 0.25 = 0.75, for the opaque rows 1 - 1 = 0. The -1
        // that stands for a missing transparency fails in every row.
        EXPECT_NEAR (aTransparency, 1. - aCase.Expected.A(), 1e-6);
    }

    // The colour is half transparent on purpose: a curve style has to come out all the same, with
    // its font, width and colour set.
    const auto aCurve = vi::IFCWG_AppearanceHelper::CreateCurveStyle (velto::ModelData_Color (1., 0., 0., 0.5));
    ASSERT_TRUE (aCurve && aCurve->CurveFont && aCurve->CurveWidth && aCurve->CurveColour);
    // The select holds its entity through a base pointer. The cast gives null for any other font
    // class, hence the assertion before the name is read.
    const auto aFont = boost::dynamic_pointer_cast<vi::IFC4Schema_IfcDraughtingPreDefinedCurveFont> (aCurve->CurveFont->myEntity);
    ASSERT_TRUE (aFont);
    EXPECT_EQ (std::string (aFont->Name.c_str()), "continuous");
    ASSERT_TRUE (aCurve->CurveWidth->IfcPositiveLengthMeasure());
    EXPECT_EQ (aCurve->CurveWidth->IfcPositiveLengthMeasure()->myValue, 1.0);
    const auto aColour = boost::dynamic_pointer_cast<vi::IFC4Schema_IfcColourRgb> (aCurve->CurveColour->myEntity);
    ASSERT_TRUE (aColour);
    // Exact comparison works here because 1 and 0 have exact binary representations.
    EXPECT_EQ (aColour->Red, 1.0);
    EXPECT_EQ (aColour->Green, 0.0);
}

// One styled item per styled item whatever the number of type levels or
// references it is reached through; a styled face inside a styled brep gets
// its own; a vertex's style goes to its point; a plain geometric set styles
// its elements instead of itself.
TEST (IFCWG_StyledItemsCreator, StyledItemsOfAWalk)
{
    // Two separate style objects let the checks at the end tell by pointer which style an item
    // received, not just that it received one.
    const auto aRed = vi::IFCWG_AppearanceHelper::CreateSurfaceStyle (velto::ModelData_Color (1., 0., 0.));
    const auto aBlue = vi::IFCWG_AppearanceHelper::CreateSurfaceStyle (velto::ModelData_Color (0., 0., 1.));

    std::vector<boost::intrusive_ptr<vi::IFC4Schema_IfcFace>> aFaces;
    auto aVoided = vi::make_intrusive<vi::IFC4Schema_IfcAdvancedBrepWithVoids>();
    aVoided->Outer = IFCWST::Shell (aFaces);
    auto aFaceted = vi::make_intrusive<vi::IFC4Schema_IfcFacetedBrep>();
    aFaceted->Outer = IFCWST::Shell (aFaces);
    auto aVertex = vi::make_intrusive<vi::IFC4Schema_IfcVertexPoint>();
    auto aVertexPoint = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
    aVertex->VertexGeometry = aVertexPoint;
    auto aSet = vi::make_intrusive<vi::IFC4Schema_IfcGeometricSet>();
    // Keeps the points in the order in which they enter the set, because the expected list names
    // them one by one in that order.
    std::vector<IFCWST::ItemPtr> aSetPoints;
    for (int i = 0; i < 3; ++i) {
        vi::IFC4Schema_IfcGeometricSetSelect anElement;
        auto aPoint = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
        anElement.myEntity = aPoint;
        aSet->Elements.push_back (anElement);
        aSetPoints.push_back (aPoint);
    }
    // Neither this brep nor anything below it has an entry in the style map, so its walk must add
    // nothing.
    auto aPlain = vi::make_intrusive<vi::IFC4Schema_IfcFacetedBrep>();
    aPlain->Outer = IFCWST::Shell (aFaces);

    vi::IFCWG_ItemStyleMap aStyles;
    aStyles.emplace (aVoided, aRed);
    aStyles.emplace (aFaceted, aRed);
    aStyles.emplace (aFaceted->Outer, aBlue); // a shell inside a styled brep
    aStyles.emplace (aVertex, aBlue);
    aStyles.emplace (aSet, aBlue);

    // One creator serves all six walks, and its list grows across them. That is what puts the
    // repeated brep to the test: with a new creator per walk, the second visit could not be
    // recognised as a repeat.
    vi::IFCWG_StyledItemsCreator aCreator (aStyles);
    // The faceted brep twice: the second reference adds nothing.
    for (const IFCWST::ItemPtr& anItem : { IFCWST::ItemPtr (aVoided), IFCWST::ItemPtr (aFaceted), IFCWST::ItemPtr (aFaceted),
                                            IFCWST::ItemPtr (aVertex), IFCWST::ItemPtr (aSet), IFCWST::ItemPtr (aPlain) }) {
        IFCWST::Representation (anItem)->Accept (aCreator, true);
    }
    std::vector<IFCWST::ItemPtr> aStyled;
    for (const auto& aStyledItem : aCreator.StyledItems()) {
        // Exactly one style per styled item is also what makes reading the front element below
        // sufficient.
        ASSERT_EQ (aStyledItem->Styles.size(), 1u);
        aStyled.push_back (IFCWST::StyledItemOf (aStyledItem));
    }
    // In the order of the walks, a brep before its shell: 1 for the voided brep, 2 for the faceted
    // brep and its shell, 1 for the vertex's point, 3 for the points of the set and 0 for the
    // plain brep, 7 in all. The vertex and the set do not appear themselves.
    const std::vector<IFCWST::ItemPtr> anExpected = {
        aVoided, aFaceted, aFaceted->Outer, aVertexPoint, aSetPoints[0], aSetPoints[1], aSetPoints[2],
    };
    EXPECT_EQ (aStyled, anExpected);
    // Index 2 is the shell, which keeps its own blue although the brep around it, at index 1, is
    // red.
    EXPECT_EQ (aCreator.StyledItems()[2]->Styles.front().myEntity, aBlue);
    EXPECT_EQ (aCreator.StyledItems()[1]->Styles.front().myEntity, aRed);
}

// Layers are written by name (code units in order: upper case first), one
// assignment per name holding the items of every layer of that name, with
// LayerOn from visibility; a layer without items gets none.
TEST (IFCModelWG_PartConverter, LayerAssignments)
{
    velto::IFC_WriterParameters aParameters;
    auto aContext = std::make_shared<vi::IFCModelWG_PartConverterContext> (
        nullptr, velto::Base_UTF16String ("Part"), std::static_pointer_cast<vi::IFC_WriterParametersImpl> (aParameters.Impl()),
        nullptr);
    // The two layers named "B" are separate objects and separate keys in LayerItems. Only their
    // names are equal, which is what the merging has to go by.
    velto::ModelData_Layer aB (velto::Base_UTF16String ("B")), anA (velto::Base_UTF16String ("A"));
    velto::ModelData_Layer aLower (velto::Base_UTF16String ("a")), anOtherB (velto::Base_UTF16String ("B"));
    velto::ModelData_Layer anEmpty (velto::Base_UTF16String ("Empty"));
    aLower.IsVisible() = false;
    std::vector<IFCWST::ItemPtr> anItems;
    for (int i = 0; i < 5; ++i) {
        // The breps stay empty because only their identity is compared.
        anItems.push_back (vi::make_intrusive<vi::IFC4Schema_IfcFacetedBrep>());
    }
    // This order is deliberately not the sorted one: B, A, a, B, Empty has to come out as A, B, a.
    // It also puts the first "B" before the second, the order in which their items are expected in
    // the merged assignment.
    aContext->PartLayers = { aB, anA, aLower, anOtherB, anEmpty };
    aContext->LayerItems[aB] = { anItems[0] };
    aContext->LayerItems[anA] = { anItems[1], anItems[2] };
    aContext->LayerItems[aLower] = { anItems[3] };
    aContext->LayerItems[anOtherB] = { anItems[4] };
    // The layer has an entry with an empty list, so the test covers a layer that is known but
    // holds nothing, not one that is absent from the map.
    aContext->LayerItems[anEmpty] = {};

    velto::ModelData_Part           aPart (velto::Base_UTF16String ("Part"));
    vi::IFCModelWG_PartConverter aConverter (aPart, aContext);
    aConverter.AddLayerAssignments();
    struct Expected
    {
        const char*                  Name;
        std::vector<IFCWST::ItemPtr> Items;
        vi::IFC4Schema_IfcLogical    On;
    };
    // By code unit "A" is 65, "B" 66 and "a" 97, so the lower-case name comes last. "B" joins item
    // 0 of the first layer with item 4 of the other; "a" is the one hidden layer and so the only
    // one switched off.
    const Expected anExpected[] = {
        { "A", { anItems[1], anItems[2] }, vi::IFC4Schema_IfcLogical_T },
        { "B", { anItems[0], anItems[4] }, vi::IFC4Schema_IfcLogical_T },
        { "a", { anItems[3] }, vi::IFC4Schema_IfcLogical_F },
    };
    // Five layers give three assignments, as the two "B" layers merge and "Empty" is dropped. The
    // assertion stops the test before the loop could index past the end.
    ASSERT_EQ (aConverter.Entities.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto aLayer = boost::dynamic_pointer_cast<vi::IFC4Schema_IfcPresentationLayerWithStyle> (aConverter.Entities[i]);
        ASSERT_TRUE (aLayer);
        EXPECT_EQ (std::string (aLayer->Name.c_str()), anExpected[i].Name);
        std::vector<IFCWST::ItemPtr> aGot;
        for (const auto& anItem : aLayer->AssignedItems) {
            aGot.push_back (anItem.IfcRepresentationItem());
        }
        EXPECT_EQ (aGot, anExpected[i].Items) << anExpected[i].Name;
        EXPECT_EQ (aLayer->LayerOn, anExpected[i].On) << anExpected[i].Name;
        // Visibility is carried by LayerOn alone: the hidden layer "a" is not frozen either.
        EXPECT_EQ (aLayer->LayerFrozen, vi::IFC4Schema_IfcLogical_F);
        EXPECT_TRUE (aLayer->LayerStyles.empty());
    }
}
