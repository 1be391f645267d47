/*
 * Reduces STEP units to factors, colours to model colours, and parts or faces to models of their
 * own. Units and styles are read by small visitors: a public method starts one on an entity, and
 * its fields hold the answer when the walk ends. Unit reading is recursive, since a
 * conversion-based or derived unit calls back into UnitCoefficient for the unit below it; a depth
 * counter kept per thread bounds this. The two model makers collect root entities in a builder,
 * which makes the model from them.
 */
#include <STEPG_Helper.hxx>

#include <STEPModelG_StructuredModel.hxx>
#include <STEPModelWG_Contexts.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPWG_ModelBuilder.hxx>
#include <STEPBase_Model.hxx>
#include <STEPSchema_FaceBasedSurfaceModel.hxx>
#include <STEPSchema_FaceSurface.hxx>
#include <STEPSchema_NonManifoldSurfaceShapeRepresentation.hxx>
#include <STEPSchema_OpenShell.hxx>
#include <STEPSchema_ProductDefinition.hxx>
#include <STEPSchema_ProductDefinitionShape.hxx>
#include <STEPSchema_ShapeDefinitionRepresentation.hxx>
#include <STEPSchema_ShapeRepresentation.hxx>
#include <STEPSchema_ShapeRepresentationRelationship.hxx>
#include <STEPSchema_ApplicationProtocolDefinition.hxx>
#include <STEPSchema_CombinedRepresentationContext.hxx>

#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPG_WalkOnceVisitor.hxx>
#include <STEPSchema_ColourRgb.hxx>
#include <STEPSchema_CombinedNamedUnit.hxx>
#include <STEPSchema_ConversionBasedUnit.hxx>
#include <STEPSchema_DerivedUnit.hxx>
#include <STEPSchema_DerivedUnitElement.hxx>
#include <STEPSchema_DraughtingPreDefinedColour.hxx>
#include <STEPSchema_MeasureWithUnit.hxx>
#include <STEPSchema_NamedUnit.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_SiUnit.hxx>
#include <STEPSchema_StyledItem.hxx>
#include <STEPSchema_SurfaceStyleBoundary.hxx>
#include <STEPSchema_SurfaceStyleTransparent.hxx>
#include <STEPSchema_Unit.hxx>

#include <Base_Logger.hxx>
#include <P21Schema_BaseSelect.hxx>
#include <P21Schema_ValueEntity.hxx>

#include <cmath>
#include <cstring>

namespace velto {
namespace internal {

namespace {

//! Conversion-based units are defined through other units; a file may chain
//! them, so the nesting is bounded.
thread_local int STEPG_Helper_UnitDepth = 0;

// The table is indexed by the enumerator's value, so it relies on STEPSchema_SiPrefix running from
// the largest prefix to the smallest: index 5 gives 1e3 and index 10 gives 1e-3. A value outside 0
// to 15 scales by 1.
double STEPG_Helper_PrefixFactor (STEPSchema_SiPrefix thePrefix)
{
    static const double THE_FACTORS[] = { 1e18, 1e15, 1e12, 1e9, 1e6, 1e3, 1e2, 1e1,
                                          1e-1, 1e-2, 1e-3, 1e-6, 1e-9, 1e-12, 1e-15, 1e-18 };
    const int anIndex = static_cast<int> (thePrefix);
    return anIndex >= 0 && anIndex < 16 ? THE_FACTORS[anIndex] : 1.;
}

//! The factor of one unit; sees the unit it is given and nothing below it,
//! but for the parts of a complex unit.
class STEPG_Helper_UnitConverter : public STEPBase_VoidEntityVisitor<false>
{
public:
    using STEPBase_VoidEntityVisitor<false>::VisitEnter;

    bool VisitEnter (const STEPSchema_SiUnit& theUnit) override
    {
        // Model lengths are millimetres, so areas are square and volumes
        // cubic millimetres: the prefix scales the metre before the power.
        int aPower = 0;
        switch (theUnit.name) {
            case STEPSchema_SiUnitName_METRE: aPower = 1; break;
            case STEPSchema_SiUnitName_SQUARE_METRE: aPower = 2; break;
            case STEPSchema_SiUnitName_CUBIC_METRE: aPower = 3; break;
            // Units that are no length, area or volume, such as the radian, leave here with the
            // coefficient still 1.
            default: return false;
        }
        // A millimetre gives 1000 * 1e-3 = 1. A square metre with the prefix centi gives (1000 *
        // 1e-2) squared = 100, as the prefix belongs to the metre and is squared with it.
        const double aMetre = 1000. * (theUnit.prefix ? STEPG_Helper_PrefixFactor (*theUnit.prefix) : 1.);
        myCoefficient *= std::pow (aMetre, aPower);
        return false;
    }

    bool VisitEnter (const STEPSchema_ConversionBasedUnit& theUnit) override
    {
        // The factor is itself a measure with a unit, so ExtractValue goes one level down. An inch
        // defined as 25.4 millimetres gives 25.4 * 1 = 25.4; defined as 0.0254 metres it gives
        // 0.0254 * 1000, the same length. A factor that is not a real number leaves the
        // coefficient at 1.
        double aValue = 0.;
        if (theUnit.conversion_factor && STEPG_Helper::ExtractValue (*theUnit.conversion_factor, aValue)) {
            myCoefficient = aValue;
        }
        return false;
    }

    bool VisitEnter (const STEPSchema_DerivedUnit& theUnit) override
    {
        // Only a power of a single unit is converted: the metre with exponent 2 gives 1000 squared
        // = 1e6, the same as the SI square metre. A product of several units, such as a density,
        // keeps the coefficient 1.
        if (theUnit.elements.size() == 1 && theUnit.elements.front() && theUnit.elements.front()->unit) {
            const STEPSchema_DerivedUnitElement& anElement = *theUnit.elements.front();
            myCoefficient = std::pow (STEPG_Helper::UnitCoefficient (*anElement.unit), anElement.exponent);
        }
        return false;
    }

    // Returning true lets the walk go on into the parts of the complex unit, where an SI or
    // conversion-based part sets the coefficient.
    bool VisitEnter (const STEPSchema_CombinedNamedUnit&) override { return true; }

    // Starts at 1, so a unit that none of the methods above handles converts nothing.
    double myCoefficient = 1.;
};

//! The first colour below a style; every entity below it is entered once.
class STEPG_Helper_ColorConverter : public STEPG_WalkOnceVisitor<STEPG_Helper_ColorConverter>
{
public:
    using STEPG_WalkOnceVisitor<STEPG_Helper_ColorConverter>::VisitEnter;

    bool VisitEnter (const STEPSchema_ColourRgb& theColour) override
    {
        // The first colour met is kept, and later ones in the walk do not replace it.
        if (!myFound) {
            myColor = STEPG_Helper::ConvertColor (theColour);
            myFound = true;
        }
        return false;
    }

    bool VisitEnter (const STEPSchema_DraughtingPreDefinedColour& theColour) override
    {
        if (!myFound) {
            myColor = STEPG_Helper::ConvertColor (theColour);
            myFound = true;
        }
        return false;
    }

    bool VisitEnter (const STEPSchema_SurfaceStyleTransparent& theStyle) override
    {
        // STEP stores transparency, a model colour opacity: 0.3 becomes an alpha of 0.7. It is
        // kept apart from the colour because the two may be met in either order, and a later
        // transparency replaces an earlier one.
        myAlpha = static_cast<float> (1. - theStyle.transparency);
        return false;
    }

    //! A surface drawn by its boundary curves alone (a wireframe display)
    //! is shown in their colour; a colour of its fill or rendering comes
    //! first, wherever it stands in the style. Walked apart, so that a
    //! colour it shares with the fill is still met there.
    bool VisitEnter (const STEPSchema_SurfaceStyleBoundary& theStyle) override
    {
        // Once a boundary has given a colour, further boundaries are not walked; one without a
        // colour leaves the way open for the next.
        if (!myBoundaryFound && theStyle.style_of_boundary.Entity()) {
            STEPG_Helper_ColorConverter aBoundary;
            theStyle.style_of_boundary.Entity()->Accept (aBoundary, true);
            // Only the colour is taken over. A transparency found below the boundary stays in the
            // inner converter and does not change the alpha of the surface.
            myBoundaryFound = aBoundary.myFound;
            myBoundaryColor = aBoundary.myColor;
        }
        return false;
    }

    //! The colour found, the boundary's where there is no other.
    bool Found() const { return myFound || myBoundaryFound; }
    const ModelData_Color& Color() const { return myFound ? myColor : myBoundaryColor; }

    bool            myFound = false;
    ModelData_Color myColor;
    // Opaque unless the style holds a transparency.
    float           myAlpha = 1.f;
    bool            myBoundaryFound = false;
    ModelData_Color myBoundaryColor;
};

//! A finite value between 0 and 1: colour components from a file may be
//! anything, a model colour may not.
float STEPG_Helper_Component (double theValue)
{
    // Infinity gives 0 here too, not 1: only finite values are clamped, so that 1.7 becomes 1 and
    // -0.2 becomes 0.
    if (!std::isfinite (theValue)) {
        return 0.f;
    }
    return static_cast<float> (theValue < 0. ? 0. : (theValue > 1. ? 1. : theValue));
}

//! The unit a thread last warned about: a unit used by many values is
//! reported once in a row, not once per value. Held, so that the unit of a
//! later file cannot take its address and go unreported.
thread_local P21Schema_EntityPtr STEPG_Helper_ReportedUnit;

//! theCoefficient, or 1 (no conversion: millimetres, radians) with a warning
//! when no kernel could scale with it (zero, negative or not finite).
double STEPG_Helper_UsableCoefficient (double theCoefficient, const STEPSchema_BaseEntity& theUnit)
{
    // The finite test also catches a power that overflowed to infinity in the converter, and NaN.
    if (std::isfinite (theCoefficient) && theCoefficient > 0.) {
        return theCoefficient;
    }
    const P21Schema_BaseEntity* aUnit = &theUnit;
    // Only the last unit is remembered, so two bad units used in turn are reported at each change.
    // Each thread keeps its own, so a unit read by several threads can be reported by each of
    // them.
    if (STEPG_Helper_ReportedUnit.get() != aUnit) {
        // The holder takes a non-const pointer, hence the cast; nothing here changes the unit
        // through it.
        STEPG_Helper_ReportedUnit.reset (const_cast<P21Schema_BaseEntity*> (aUnit));
        VELTO_LOG_WARNING ("STEP unit with a conversion factor of " << theCoefficient
                           << ": values in it are read as millimetres or radians, unconverted");
    }
    return 1.;
}

} // namespace

double STEPG_Helper::UnitCoefficient (const STEPSchema_NamedUnit& theUnit)
{
    // Depths 0 to 31 are worked out and the next level down gets 1. This is what ends the
    // recursion for a unit that is defined through itself.
    if (STEPG_Helper_UnitDepth >= 32) {
        return 1.;
    }
    ++STEPG_Helper_UnitDepth;
    STEPG_Helper_UnitConverter aConverter;
    try {
        theUnit.Accept (aConverter, true);
    } catch (...) {
        // The counter outlives this call: without the decrement each exception would leave it one
        // higher, until every unit read on this thread came out as 1.
        --STEPG_Helper_UnitDepth;
        throw;
    }
    --STEPG_Helper_UnitDepth;
    // Each level checks its own result, so a bad factor deep in a chain is replaced by 1 before
    // the units above multiply by it.
    return STEPG_Helper_UsableCoefficient (aConverter.myCoefficient, theUnit);
}

double STEPG_Helper::UnitCoefficient (const STEPSchema_Unit& theUnit)
{
    // An empty select gives a null pointer, which the cast passes on, so it ends in the test
    // below.
    const STEPSchema_BaseEntity* anEntity = dynamic_cast<const STEPSchema_BaseEntity*> (theUnit.Entity().get());
    if (!anEntity) {
        return 1.;
    }
    // The other overload counts the depth itself, so the call is made before the counter is raised
    // here and a named unit takes up one level, not two. What remains is chiefly the derived unit.
    if (const STEPSchema_NamedUnit* aNamed = dynamic_cast<const STEPSchema_NamedUnit*> (anEntity)) {
        return UnitCoefficient (*aNamed);
    }
    if (STEPG_Helper_UnitDepth >= 32) {
        return 1.;
    }
    ++STEPG_Helper_UnitDepth;
    STEPG_Helper_UnitConverter aConverter;
    try {
        anEntity->Accept (aConverter, true);
    } catch (...) {
        --STEPG_Helper_UnitDepth;
        throw;
    }
    --STEPG_Helper_UnitDepth;
    return STEPG_Helper_UsableCoefficient (aConverter.myCoefficient, *anEntity);
}

const double* STEPG_Helper::TryDoubleValueEntity (const P21Schema_BaseSelect& theSelect)
{
    const P21Schema_ValueEntity<double>* aValue = dynamic_cast<const P21Schema_ValueEntity<double>*> (theSelect.Entity().get());
    // The pointer leads into the entity held by the select and must not be used after that entity
    // is gone.
    return aValue ? &aValue->Value() : nullptr;
}

bool STEPG_Helper::ExtractValue (const STEPSchema_MeasureWithUnit& theMeasure, double& theValue)
{
    // The type is tested before the unit is looked at, so a measure without a real value returns
    // false and causes no warning about its unit.
    const double* aValue = TryDoubleValueEntity (theMeasure.value_component);
    if (!aValue) {
        return false;
    }
    // A value of 2 in inches gives 2 * 25.4 = 50.8.
    theValue = *aValue * UnitCoefficient (theMeasure.unit_component);
    return true;
}

ModelData_Color STEPG_Helper::ConvertColor (const STEPSchema_ColourRgb& theColour)
{
    return ModelData_Color (STEPG_Helper_Component (theColour.red), STEPG_Helper_Component (theColour.green),
                            STEPG_Helper_Component (theColour.blue), 1.f);
}

ModelData_Color STEPG_Helper::ConvertColor (const STEPSchema_DraughtingPreDefinedColour& theColour)
{
    struct Named
    {
        const char* myName;
        float       myRed, myGreen, myBlue;
    };
    static const Named THE_COLOURS[] = { { "black", 0.f, 0.f, 0.f },   { "white", 1.f, 1.f, 1.f },
                                         { "red", 1.f, 0.f, 0.f },     { "green", 0.f, 1.f, 0.f },
                                         { "blue", 0.f, 0.f, 1.f },    { "yellow", 1.f, 1.f, 0.f },
                                         { "cyan", 0.f, 1.f, 1.f },    { "magenta", 1.f, 0.f, 1.f },
                                         { "grey", 0.5f, 0.5f, 0.5f } };
    for (const Named& aColour : THE_COLOURS) {
        if (theColour.name == aColour.myName) {
            return ModelData_Color (aColour.myRed, aColour.myGreen, aColour.myBlue, 1.f);
        }
    }
    // A name that is not in the table gives opaque black, and the caller cannot tell this from a
    // real "black".
    return ModelData_Color (0.f, 0.f, 0.f, 1.f);
}

bool STEPG_Helper::FindAndConvertColor (const STEPSchema_PresentationStyleAssignment& theStyle, ModelData_Color& theColor)
{
    STEPG_Helper_ColorConverter aConverter;
    theStyle.Accept (aConverter, true);
    // A transparency alone is not enough: without a colour the method returns false and leaves
    // theColor as it was.
    if (!aConverter.Found()) {
        return false;
    }
    theColor = aConverter.Color();
    // Replaces the alpha of 1 that ConvertColor set. The clamp matters because the transparency
    // comes from the file: 1.5 would give an alpha of -0.5, which becomes 0.
    theColor.SetValue (3, STEPG_Helper_Component (aConverter.myAlpha));
    return true;
}

bool STEPG_Helper::FindAndConvertColor (const STEPSchema_StyledItem& theItem, ModelData_Color& theColor)
{
    // Later styles are not tried, even when the first is null or holds no colour.
    if (theItem.styles.empty() || !theItem.styles.front()) {
        return false;
    }
    return FindAndConvertColor (*theItem.styles.front(), theColor);
}

std::shared_ptr<STEPBase_Model> STEPG_Helper::CreateFileModelFromPart (const boost::intrusive_ptr<STEPSchema_ProductDefinition>& theProduct,
                                                                      const std::shared_ptr<STEPModelG_StructuredModel>&         theModel)
{
    STEPWG_ModelBuilder aBuilder (Base_UTF16String ("master.stp"));
    // A null product or model gives an empty list, and the result is then a model built from no
    // roots.
    const STEPModelG_StructuredModel::ShapeList aGroups =
        theProduct && theModel ? theModel->ShapeRepresentations (*theProduct) : STEPModelG_StructuredModel::ShapeList();
    if (aGroups) {
        for (const STEPModelG_ProductShapeRepresentation& aGroup : *aGroups) {
            // The first representation of a group is the one the product is tied to, so a group
            // without it is skipped as a whole.
            if (aGroup.myRepresentations.empty() || !aGroup.myRepresentations.front()) {
                continue;
            }
            const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>& aMain = aGroup.myRepresentations.front();
            const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape> aShape =
                STEPModelWG_Helper::CreateProductDefShape (boost::intrusive_ptr<STEPSchema_BaseEntity> (theProduct.get()));
            // The roots point at the read model's own product and representations; only the
            // entities that link them are new.
            aBuilder.RootEntities().push_back (STEPModelWG_Helper::CreateShapeDefRepresentation (aShape, aMain));
            for (size_t i = 1; i < aGroup.myRepresentations.size(); ++i) {
                if (!aGroup.myRepresentations[i]) {
                    continue;
                }
                // The other representations are not tied to the product directly, so each needs a
                // relationship to the main one. A group of A, B and C yields three roots: the
                // definition of A, then A with B and A with C.
                const boost::intrusive_ptr<STEPSchema_ShapeRepresentationRelationship> aRelationship =
                    make_intrusive<STEPSchema_ShapeRepresentationRelationship>();
                aRelationship->rep_1 = aMain;
                aRelationship->rep_2 = aGroup.myRepresentations[i];
                aBuilder.RootEntities().push_back (aRelationship);
            }
        }
    }
    return aBuilder.Build();
}

std::shared_ptr<STEPBase_Model> STEPG_Helper::CreateFileModelFromShape (const boost::intrusive_ptr<STEPSchema_FaceSurface>& theFace,
                                                                       const STEPModelWG_Contexts&                        theContexts,
                                                                       double                                             theTolerance)
{
    STEPWG_ModelBuilder aBuilder (Base_UTF16String ("master.stp"));
    // Without a face not even the protocol definition is added, so the model has no roots.
    if (!theFace) {
        return aBuilder.Build();
    }
    aBuilder.RootEntities().push_back (theContexts.ApplicationProtocolDefinition);
    // A surface model takes connected face sets, not single faces, so the face is put in an open
    // shell of its own. The nesting is representation, surface model, shell, face.
    const boost::intrusive_ptr<STEPSchema_OpenShell> aShell = make_intrusive<STEPSchema_OpenShell>();
    aShell->cfs_faces.push_back (theFace);
    const boost::intrusive_ptr<STEPSchema_FaceBasedSurfaceModel> aModel = make_intrusive<STEPSchema_FaceBasedSurfaceModel>();
    aModel->fbsm_faces.push_back (aShell);
    const boost::intrusive_ptr<STEPSchema_NonManifoldSurfaceShapeRepresentation> aRepresentation =
        make_intrusive<STEPSchema_NonManifoldSurfaceShapeRepresentation>();
    aRepresentation->items.push_back (aModel);
    // The units come from the caller's contexts, which can serve many faces; the uncertainty
    // context is made anew for each call with the given tolerance.
    aRepresentation->context_of_items =
        STEPModelWG_Helper::CreateUncertaintyContext (theContexts.GeometricContext, theContexts.UnitContext, theTolerance);
    STEPModelWG_Helper::ShapeRepresentationList aRepresentations;
    aRepresentations.push_back (aRepresentation);
    boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>    aShape;
    boost::intrusive_ptr<STEPSchema_ProductDefinition>         aProduct = make_intrusive<STEPSchema_ProductDefinition>();
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation>       aMain;
    STEPModelWG_Helper::EntityList                             aDefinitions, aCategories;
    // The face's own name is passed on to the product entities. The last five arguments are filled
    // in by the call, and of these only the two lists are used afterwards.
    STEPModelWG_Helper::CreateProductInfrastructure (theFace->name, STEPSchema_String ("part"), aRepresentations, theContexts, aShape,
                                                     aProduct, aMain, aDefinitions, aCategories);
    // The representation is not made a root itself: it has to be reached through the entities of
    // these lists, so leaving out the definitions would cut the face off from the model.
    aBuilder.RootEntities().insert (aBuilder.RootEntities().end(), aDefinitions.begin(), aDefinitions.end());
    aBuilder.RootEntities().insert (aBuilder.RootEntities().end(), aCategories.begin(), aCategories.end());
    return aBuilder.Build();
}

} // namespace internal
} // namespace velto
