#include <STEPModelG_PMITableProvider.hxx>

#include <STEPModelG_Helper.hxx>

#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPG_Helper.hxx>
#include <STEPGGeom_Helper.hxx>
#include <STEPGGeom_PolyConverter.hxx>
#include <STEPSchema_AnnotationCurveOccurrence.hxx>
#include <STEPSchema_AnnotationOccurrence.hxx>
#include <STEPSchema_AnnotationPlane.hxx>
#include <STEPSchema_AnnotationPlaneElement.hxx>
#include <STEPSchema_AngularityTolerance.hxx>
#include <STEPSchema_Axis2Placement.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_CameraModelD3.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_CircularRunoutTolerance.hxx>
#include <STEPSchema_CoaxialityTolerance.hxx>
#include <STEPSchema_CombinedGeometricTolerance.hxx>
#include <STEPSchema_CombinedMeasureRepresentationItem.hxx>
#include <STEPSchema_CombinedTessellatedItem.hxx>
#include <STEPSchema_CommonDatumListEntity.hxx>
#include <STEPSchema_CompoundItemDefinition.hxx>
#include <STEPSchema_CompoundRepresentationItem.hxx>
#include <STEPSchema_ConcentricityTolerance.hxx>
#include <STEPSchema_Curve.hxx>
#include <STEPSchema_CylindricityTolerance.hxx>
#include <STEPSchema_Datum.hxx>
#include <STEPSchema_DatumFeature.hxx>
#include <STEPSchema_DatumOrCommonDatum.hxx>
#include <STEPSchema_DatumReference.hxx>
#include <STEPSchema_DatumReferenceCompartment.hxx>
#include <STEPSchema_DatumReferenceElement.hxx>
#include <STEPSchema_DatumReferenceModifier.hxx>
#include <STEPSchema_DatumReferenceModifierWithValue.hxx>
#include <STEPSchema_DatumSystem.hxx>
#include <STEPSchema_DatumSystemOrReference.hxx>
#include <STEPSchema_DescriptiveRepresentationItem.hxx>
#include <STEPSchema_DimensionalCharacteristic.hxx>
#include <STEPSchema_DimensionalCharacteristicRepresentation.hxx>
#include <STEPSchema_DimensionalLocation.hxx>
#include <STEPSchema_DimensionalSize.hxx>
#include <STEPSchema_DraughtingCallout.hxx>
#include <STEPSchema_DraughtingCalloutElement.hxx>
#include <STEPSchema_FlatnessTolerance.hxx>
#include <STEPSchema_GeneralDatumReference.hxx>
#include <STEPSchema_GeometricCurveSet.hxx>
#include <STEPSchema_GeometricSetSelect.hxx>
#include <STEPSchema_GeometricTolerance.hxx>
#include <STEPSchema_GeometricToleranceWithDatumReference.hxx>
#include <STEPSchema_GeometricToleranceWithMaximumTolerance.hxx>
#include <STEPSchema_GeometricToleranceWithModifiers.hxx>
#include <STEPSchema_LengthMeasureWithUnit.hxx>
#include <STEPSchema_LimitsAndFits.hxx>
#include <STEPSchema_LineProfileTolerance.hxx>
#include <STEPSchema_MeasureRepresentationItem.hxx>
#include <STEPSchema_MeasureWithUnit.hxx>
#include <STEPSchema_ParallelismTolerance.hxx>
#include <STEPSchema_PerpendicularityTolerance.hxx>
#include <STEPSchema_PlacedDatumTargetFeature.hxx>
#include <STEPSchema_PlanarBox.hxx>
#include <STEPSchema_PlusMinusTolerance.hxx>
#include <STEPSchema_Polyline.hxx>
#include <STEPSchema_PositionTolerance.hxx>
#include <STEPSchema_QualifiedRepresentationItem.hxx>
#include <STEPSchema_RepositionedTessellatedItem.hxx>
#include <STEPSchema_RoundnessTolerance.hxx>
#include <STEPSchema_SetRepresentationItemEntity.hxx>
#include <STEPSchema_ShapeDimensionRepresentation.hxx>
#include <STEPSchema_SimpleDatumReferenceModifierEntity.hxx>
#include <STEPSchema_StraightnessTolerance.hxx>
#include <STEPSchema_StyledItemTarget.hxx>
#include <STEPSchema_SurfaceProfileTolerance.hxx>
#include <STEPSchema_SymmetryTolerance.hxx>
#include <STEPSchema_TessellatedAnnotationOccurrence.hxx>
#include <STEPSchema_TessellatedGeometricSet.hxx>
#include <STEPSchema_ToleranceMethodDefinition.hxx>
#include <STEPSchema_ToleranceValue.hxx>
#include <STEPSchema_TotalRunoutTolerance.hxx>
#include <STEPSchema_TypeQualifier.hxx>
#include <STEPSchema_UnequallyDisposedGeometricTolerance.hxx>
#include <STEPSchema_ValueQualifier.hxx>
#include <STEPSchema_ViewVolume.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>
#include <ModelData_Factory.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMICompositeOutline.hxx>
#include <ModelData_PMICurveOutline.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIDatumComponent.hxx>
#include <ModelData_PMIDatumRefAttribute.hxx>
#include <ModelData_PMIDatumRefCompartmentAttribute.hxx>
#include <ModelData_PMIDatumTargetAttribute.hxx>
#include <ModelData_PMIDimensionComponent.hxx>
#include <ModelData_PMIDisplacementAttribute.hxx>
#include <ModelData_PMIGeometricToleranceComponent.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMILengthUnitAttribute.hxx>
#include <ModelData_PMILimitsAndFitsAttribute.hxx>
#include <ModelData_PMIMaximumValueAttribute.hxx>
#include <ModelData_PMIModifierAttribute.hxx>
#include <ModelData_PMIModifierWithValueAttribute.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMIPlusMinusBoundsAttribute.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_PMIQualifierAttribute.hxx>
#include <ModelData_PMIRangeAttribute.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMISemanticElement.hxx>
#include <ModelData_PMISemanticElementComponent.hxx>
#include <ModelData_PMITriangulatedComponent.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <Extrema_ExtPElS.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/lexical_cast.hpp>

#include <cmath>
#include <cstdint>
#include <exception>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

template <typename X>
boost::intrusive_ptr<STEPSchema_BaseEntity> STEPModelG_PMITableProvider_Ptr (const X& theEntity)
{
    return boost::intrusive_ptr<STEPSchema_BaseEntity> (
        const_cast<STEPSchema_BaseEntity*> (static_cast<const STEPSchema_BaseEntity*> (&theEntity)));
}

Base_UTF16String STEPModelG_PMITableProvider_Text (const STEPSchema_String& theText)
{
    return STEPModelG_Helper::Text (theText);
}

//! The real number a measure holds; 0 when it holds none (an integer, a
//! text or nothing): the rest of an item still converts.
double STEPModelG_PMITableProvider_Number (const STEPSchema_MeasureWithUnit* theMeasure)
{
    const double* aValue = theMeasure ? STEPG_Helper::TryDoubleValueEntity (theMeasure->value_component) : nullptr;
    return aValue && std::isfinite (*aValue) ? *aValue : 0.;
}

Base_LengthUnit STEPModelG_PMITableProvider_Unit (const STEPSchema_MeasureWithUnit& theMeasure)
{
    return Base_Helper::UnitType (STEPG_Helper::UnitCoefficient (theMeasure.unit_component));
}

const char* const THE_TOLERANCE_MODIFIERS[] = {
    "AnyCrossSection",   "CommonZone",    "EachRadialElement",      "FreeState",           "LeastMaterialRequirement",
    "LineElement",       "MajorDiameter", "MaximumMaterialRequirement", "MinorDiameter",   "NotConvex",
    "PitchDiameter",     "ReciprocityRequirement", "SeparateRequirement", "StatisticalTolerance", "TangentPlane",
};

// The first, any_cross_section, gives no attribute.
const char* const THE_DATUM_MODIFIERS[] = {
    nullptr,
    "AnyLongitudinalSection",
    "Basic",
    "ContactingFeature",
    "DegreeOfFreedomConstraintU",
    "DegreeOfFreedomConstraintV",
    "DegreeOfFreedomConstraintW",
    "DegreeOfFreedomConstraintX",
    "DegreeOfFreedomConstraintY",
    "DegreeOfFreedomConstraintZ",
    "DistanceVariable",
    "FreeState",
    "LeastMaterialRequirement",
    "Line",
    "MajorDiameter",
    "MaximumMaterialRequirement",
    "MinorDiameter",
    "Orientation",
    "PitchDiameter",
    "Plane",
    "Point",
    "Translation",
};

const char* const THE_DATUM_VALUE_MODIFIERS[] = { "CircularOrCylindrical", "Distance", "Projected", "Spherical" };

template <size_t N>
const char* STEPModelG_PMITableProvider_Name (const char* const (&theTable)[N], int theValue)
{
    return theValue >= 0 && static_cast<size_t> (theValue) < N ? theTable[theValue] : nullptr;
}

//! The first semantic component of an element, to which later entities of
//! the item (plus-minus tolerances, datum targets) add their attributes;
//! null when the element has none.
ModelData_PMISemanticElementComponent* STEPModelG_PMITableProvider_FirstComponent (const ModelData_PMISemanticElement& theElement,
                                                                                  ModelData_PMISemanticElement::ComponentIterator& theIterator)
{
    return !theElement.IsNull() && theIterator.HasNext() ? &theIterator.Next() : nullptr;
}

ModelData_PMIDatumRefCompartmentAttribute STEPModelG_PMITableProvider_ConvertGeneralDatumReference (const STEPSchema_GeneralDatumReference& theReference,
                                                                                                     uint64_t thePrecedence,
                                                                                                     size_t   theDepth);

//! One semantic element from the entities of one item.
class STEPModelG_PMITableProvider_SemanticConverter : public STEPBase_VoidEntityVisitor<false>
{
public:
    explicit STEPModelG_PMITableProvider_SemanticConverter (ModelData_PMISemanticElement& theElement) : myElement (theElement) {}

    using STEPBase_VoidEntityVisitor<false>::VisitEnter;

    bool VisitEnter (const STEPSchema_Datum& theEntity) override
    {
        myElement.AddComponent (ModelData_PMIDatumComponent (STEPModelG_PMITableProvider_Text (theEntity.identification)));
        return false;
    }

    bool VisitEnter (const STEPSchema_AngularityTolerance& theEntity) override { return WithDatums (theEntity, &theEntity); }
    bool VisitEnter (const STEPSchema_CircularRunoutTolerance& theEntity) override { return WithDatums (theEntity, &theEntity); }
    bool VisitEnter (const STEPSchema_CoaxialityTolerance& theEntity) override { return WithDatums (theEntity, &theEntity); }
    bool VisitEnter (const STEPSchema_ConcentricityTolerance& theEntity) override { return WithDatums (theEntity, &theEntity); }
    bool VisitEnter (const STEPSchema_ParallelismTolerance& theEntity) override { return WithDatums (theEntity, &theEntity); }
    bool VisitEnter (const STEPSchema_PerpendicularityTolerance& theEntity) override { return WithDatums (theEntity, &theEntity); }
    bool VisitEnter (const STEPSchema_SymmetryTolerance& theEntity) override { return WithDatums (theEntity, &theEntity); }
    bool VisitEnter (const STEPSchema_TotalRunoutTolerance& theEntity) override { return WithDatums (theEntity, &theEntity); }
    bool VisitEnter (const STEPSchema_FlatnessTolerance& theEntity) override { return WithDatums (theEntity, Datums (theEntity)); }
    bool VisitEnter (const STEPSchema_RoundnessTolerance& theEntity) override { return WithDatums (theEntity, Datums (theEntity)); }
    bool VisitEnter (const STEPSchema_CylindricityTolerance& theEntity) override { return WithDatums (theEntity, Datums (theEntity)); }
    bool VisitEnter (const STEPSchema_LineProfileTolerance& theEntity) override { return WithDatums (theEntity, Datums (theEntity)); }
    bool VisitEnter (const STEPSchema_SurfaceProfileTolerance& theEntity) override { return WithDatums (theEntity, Datums (theEntity)); }
    bool VisitEnter (const STEPSchema_StraightnessTolerance& theEntity) override { return WithDatums (theEntity, Datums (theEntity)); }
    bool VisitEnter (const STEPSchema_PositionTolerance& theEntity) override { return WithDatums (theEntity, Datums (theEntity)); }

    bool VisitEnter (const STEPSchema_CombinedGeometricTolerance& theEntity) override
    {
        ModelData_PMIGeometricToleranceComponent aComponent = StartTolerance (theEntity);
        for (const P21Schema_EntityPtr& aPart : theEntity.Parts()) {
            if (const auto* aModified = dynamic_cast<const STEPSchema_GeometricToleranceWithModifiers*> (aPart.get())) {
                for (const STEPSchema_GeometricToleranceModifier aModifier : aModified->modifiers) {
                    if (const char* aText = STEPModelG_PMITableProvider_Name (THE_TOLERANCE_MODIFIERS, static_cast<int> (aModifier))) {
                        myAttributes.push_back (ModelData_PMIModifierAttribute (Base_UTF16String (aText)));
                    }
                }
            }
        }
        for (const P21Schema_EntityPtr& aPart : theEntity.Parts()) {
            if (const auto* aMaximum = dynamic_cast<const STEPSchema_GeometricToleranceWithMaximumTolerance*> (aPart.get())) {
                myAttributes.push_back (ModelData_PMIMaximumValueAttribute (STEPModelG_PMITableProvider_Number (aMaximum->maximum_upper_tolerance.get())));
            }
        }
        for (const P21Schema_EntityPtr& aPart : theEntity.Parts()) {
            if (const auto* aDisposed = dynamic_cast<const STEPSchema_UnequallyDisposedGeometricTolerance*> (aPart.get())) {
                myAttributes.push_back (ModelData_PMIDisplacementAttribute (STEPModelG_PMITableProvider_Number (aDisposed->displacement.get())));
            }
        }
        for (const P21Schema_EntityPtr& aPart : theEntity.Parts()) {
            if (const auto* aReferenced = dynamic_cast<const STEPSchema_GeometricToleranceWithDatumReference*> (aPart.get())) {
                ConvertDatumSystem (*aReferenced);
            }
        }
        FinishComponent (aComponent);
        return false;
    }

    bool VisitEnter (const STEPSchema_DimensionalCharacteristicRepresentation& theEntity) override
    {
        ModelData_PMIDimensionComponent aComponent;
        if (theEntity.representation) {
            for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : theEntity.representation->items) {
                ConvertDimensionItem (anItem.get(), aComponent);
            }
        }
        FinishComponent (aComponent);
        return false;
    }

    bool VisitEnter (const STEPSchema_PlusMinusTolerance& theEntity) override
    {
        ModelData_PMISemanticElement::ComponentIterator anIt (myElement);
        ModelData_PMISemanticElementComponent* aFirst = STEPModelG_PMITableProvider_FirstComponent (myElement, anIt);
        if (!aFirst) {
            return false;
        }
        if (const boost::intrusive_ptr<STEPSchema_ToleranceValue> aValue = theEntity.range.ToleranceValue()) {
            ModelData_PMIPlusMinusBoundsAttribute aBounds;
            if (aValue->upper_bound) {
                aBounds.SetUpperBound (STEPModelG_PMITableProvider_Number (aValue->upper_bound.get()));
            }
            if (aValue->lower_bound) {
                aBounds.SetLowerBound (STEPModelG_PMITableProvider_Number (aValue->lower_bound.get()));
            }
            aFirst->AddAttribute (aBounds);
        } else if (const boost::intrusive_ptr<STEPSchema_LimitsAndFits> aFits = theEntity.range.LimitsAndFits()) {
            aFirst->AddAttribute (ModelData_PMILimitsAndFitsAttribute (
                Base_UTF16String ("tolerance class"),
                STEPModelG_PMITableProvider_Text (aFits->form_variance) + STEPModelG_PMITableProvider_Text (aFits->grade)));
        }
        myAttributes.clear();
        return false;
    }

    bool VisitEnter (const STEPSchema_PlacedDatumTargetFeature& theEntity) override
    {
        ModelData_PMISemanticElement::ComponentIterator anIt (myElement);
        ModelData_PMISemanticElementComponent* aFirst = STEPModelG_PMITableProvider_FirstComponent (myElement, anIt);
        if (!aFirst) {
            return false;
        }
        uint64_t anIndex = 0;
        try {
            anIndex = boost::lexical_cast<uint64_t> (std::string (theEntity.target_id.c_str(), theEntity.target_id.size()));
        } catch (const boost::bad_lexical_cast&) {
            anIndex = 0;
        }
        aFirst->AddAttribute (ModelData_PMIDatumTargetAttribute (
            anIndex, theEntity.description ? STEPModelG_PMITableProvider_Text (*theEntity.description) : Base_UTF16String()));
        return false;
    }

private:
    static const STEPSchema_GeometricToleranceWithDatumReference* Datums (const STEPSchema_GeometricTolerance& theTolerance)
    {
        return dynamic_cast<const STEPSchema_GeometricToleranceWithDatumReference*> (&theTolerance);
    }

    ModelData_PMIGeometricToleranceComponent StartTolerance (const STEPSchema_GeometricTolerance& theTolerance)
    {
        ModelData_PMIGeometricToleranceComponent aComponent;
        if (theTolerance.magnitude && *theTolerance.magnitude) {
            const STEPSchema_MeasureWithUnit& aMagnitude = **theTolerance.magnitude;
            aComponent.SetMagnitude (STEPModelG_PMITableProvider_Number (&aMagnitude));
            myAttributes.push_back (ModelData_PMILengthUnitAttribute (STEPModelG_PMITableProvider_Unit (aMagnitude)));
        }
        return aComponent;
    }

    bool WithDatums (const STEPSchema_GeometricTolerance& theTolerance, const STEPSchema_GeometricToleranceWithDatumReference* theDatums)
    {
        ModelData_PMIGeometricToleranceComponent aComponent = StartTolerance (theTolerance);
        if (theDatums) {
            ConvertDatumSystem (*theDatums);
        }
        FinishComponent (aComponent);
        return false;
    }

    void ConvertDatumSystem (const STEPSchema_GeometricToleranceWithDatumReference& theTolerance)
    {
        for (const STEPSchema_DatumSystemOrReference& anEntry : theTolerance.datum_system) {
            if (const boost::intrusive_ptr<STEPSchema_DatumReference> aReference = anEntry.DatumReference()) {
                myAttributes.push_back (ModelData_PMIDatumRefAttribute (
                    static_cast<uint64_t> (std::max (aReference->precedence, 0)),
                    aReference->referenced_datum ? STEPModelG_PMITableProvider_Text (aReference->referenced_datum->identification) : Base_UTF16String()));
            } else if (const boost::intrusive_ptr<STEPSchema_DatumSystem> aSystem = anEntry.DatumSystem()) {
                for (const boost::intrusive_ptr<STEPSchema_DatumReferenceCompartment>& aConstituent : aSystem->constituents) {
                    if (aConstituent) {
                        myAttributes.push_back (STEPModelG_PMITableProvider_ConvertGeneralDatumReference (*aConstituent, 1, 0));
                    }
                }
            }
        }
    }

    void ConvertDimensionItem (const STEPSchema_RepresentationItem* theItem, ModelData_PMIDimensionComponent& theComponent)
    {
        if (const auto* aMeasure = dynamic_cast<const STEPSchema_MeasureRepresentationItem*> (theItem)) {
            const double    aNumber = STEPModelG_PMITableProvider_Number (aMeasure);
            const std::string aName (aMeasure->name.c_str(), aMeasure->name.size());
            if (aName == "nominal value") {
                theComponent.SetNominalValue (aNumber);
                myAttributes.push_back (ModelData_PMILengthUnitAttribute (STEPModelG_PMITableProvider_Unit (*aMeasure)));
            } else if (aName == "upper limit" || aName == "lower limit") {
                const int aType = ModelData_PMIRangeAttribute::GetTypeId();
                auto      aRange = myAttributesByType.find (aType);
                if (aRange == myAttributesByType.end()) {
                    aRange = myAttributesByType.emplace (aType, ModelData_PMIRangeAttribute()).first;
                    myAttributes.push_back (aRange->second);
                }
                if (aName == "upper limit") {
                    aRange->second.SetUpperLimit (aNumber);
                } else {
                    aRange->second.SetLowerLimit (aNumber);
                }
            }
            if (const auto* aCombined = dynamic_cast<const STEPSchema_CombinedMeasureRepresentationItem*> (theItem)) {
                for (const P21Schema_EntityPtr& aPart : aCombined->Parts()) {
                    if (const auto* aQualified = dynamic_cast<const STEPSchema_QualifiedRepresentationItem*> (aPart.get())) {
                        for (const STEPSchema_ValueQualifier& aQualifier : aQualified->qualifiers) {
                            if (const boost::intrusive_ptr<STEPSchema_TypeQualifier> aType = aQualifier.TypeQualifier()) {
                                myAttributes.push_back (ModelData_PMIQualifierAttribute (STEPModelG_PMITableProvider_Text (aType->name)));
                            }
                        }
                        break;
                    }
                }
            }
        } else if (const auto* aDescriptive = dynamic_cast<const STEPSchema_DescriptiveRepresentationItem*> (theItem)) {
            myAttributes.push_back (ModelData_PMIModifierAttribute (STEPModelG_PMITableProvider_Text (aDescriptive->description)));
        } else if (const auto* aCompound = dynamic_cast<const STEPSchema_CompoundRepresentationItem*> (theItem)) {
            if (const boost::intrusive_ptr<STEPSchema_SetRepresentationItemEntity> aSet = aCompound->item_element.SetRepresentationItem()) {
                for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& aMember : aSet->Value()) {
                    if (const auto* aText = dynamic_cast<const STEPSchema_DescriptiveRepresentationItem*> (aMember.get())) {
                        myAttributes.push_back (ModelData_PMIModifierAttribute (STEPModelG_PMITableProvider_Text (aText->description)));
                    }
                }
            }
        }
    }

    template <typename C>
    void FinishComponent (C& theComponent)
    {
        for (const ModelData_PMISemanticAttribute& anAttribute : myAttributes) {
            theComponent.AddAttribute (anAttribute);
        }
        myAttributes.clear();
        myElement.AddComponent (theComponent);
    }

    ModelData_PMISemanticElement&                                  myElement;
    std::unordered_map<int, ModelData_PMIRangeAttribute>           myAttributesByType;
    std::vector<ModelData_PMISemanticAttribute>                    myAttributes;
};

// Nested common datum lists are bounded: a file could chain them without end.
const size_t THE_MAX_DATUM_NESTING = 64;

ModelData_PMIDatumRefCompartmentAttribute STEPModelG_PMITableProvider_ConvertGeneralDatumReference (const STEPSchema_GeneralDatumReference& theReference,
                                                                                                     uint64_t thePrecedence,
                                                                                                     size_t   theDepth)
{
    ModelData_PMIDatumRefCompartmentAttribute aCompartment;
    if (theReference.modifiers) {
        for (const STEPSchema_DatumReferenceModifier& aModifier : *theReference.modifiers) {
            if (const boost::intrusive_ptr<STEPSchema_SimpleDatumReferenceModifierEntity> aSimple = aModifier.SimpleDatumReferenceModifier()) {
                if (const char* aText = STEPModelG_PMITableProvider_Name (THE_DATUM_MODIFIERS, static_cast<int> (aSimple->Value()))) {
                    aCompartment.AddModifierAttribute (ModelData_PMIModifierAttribute (Base_UTF16String (aText)));
                }
            } else if (const boost::intrusive_ptr<STEPSchema_DatumReferenceModifierWithValue> aValued = aModifier.DatumReferenceModifierWithValue()) {
                const char* aText = STEPModelG_PMITableProvider_Name (THE_DATUM_VALUE_MODIFIERS, static_cast<int> (aValued->modifier_type));
                aCompartment.AddModifierAttribute (ModelData_PMIModifierWithValueAttribute (
                    Base_UTF16String (aText ? aText : ""), STEPModelG_PMITableProvider_Number (aValued->modifier_value.get())));
            }
        }
    }
    if (const boost::intrusive_ptr<STEPSchema_Datum> aDatum = theReference.base.Datum()) {
        aCompartment.AddReference (ModelData_PMIDatumRefAttribute (thePrecedence, STEPModelG_PMITableProvider_Text (aDatum->identification)));
    } else if (const boost::intrusive_ptr<STEPSchema_CommonDatumListEntity> aList = theReference.base.CommonDatumList()) {
        if (theDepth < THE_MAX_DATUM_NESTING) {
            uint64_t anIndex = 1;
            for (const boost::intrusive_ptr<STEPSchema_DatumReferenceElement>& anElement : aList->Value()) {
                if (anElement) {
                    aCompartment.AddReference (STEPModelG_PMITableProvider_ConvertGeneralDatumReference (*anElement, anIndex, theDepth + 1));
                }
                ++anIndex;
            }
        }
    }
    return aCompartment;
}

//! The curves and tessellated geometry of one annotation.
class STEPModelG_PMITableProvider_AnnotationConverter
{
public:
    STEPModelG_PMITableProvider_AnnotationConverter (ModelData_PMIGraphicalElement& theElement, Base_GeneratorV2& theGenerator)
        : myElement (theElement), myGenerator (theGenerator)
    {}

    void Convert (const STEPSchema_RepresentationItem& theItem)
    {
        if (const auto* aCallout = dynamic_cast<const STEPSchema_DraughtingCallout*> (&theItem)) {
            for (const STEPSchema_DraughtingCalloutElement& aContent : aCallout->contents) {
                if (const auto* anOccurrence = dynamic_cast<const STEPSchema_AnnotationOccurrence*> (aContent.Entity().get())) {
                    ConvertOccurrence (*anOccurrence);
                }
            }
        } else if (const auto* anOccurrence = dynamic_cast<const STEPSchema_AnnotationOccurrence*> (&theItem)) {
            ConvertOccurrence (*anOccurrence);
        }
    }

private:
    void ConvertOccurrence (const STEPSchema_AnnotationOccurrence& theOccurrence)
    {
        if (const auto* aTessellated = dynamic_cast<const STEPSchema_TessellatedAnnotationOccurrence*> (&theOccurrence)) {
            ConvertTessellated (*aTessellated);
        } else if (STEPModelG_PMITableProvider::IsDrawn (theOccurrence)) {
            ConvertCurves (theOccurrence);
        }
    }

    void ConvertCurves (const STEPSchema_AnnotationOccurrence& theOccurrence)
    {
        const auto* aSet = dynamic_cast<const STEPSchema_GeometricCurveSet*> (theOccurrence.item.Entity().get());
        if (!aSet) {
            return;
        }
        ModelData_PolyLineSet     aLines ((ModelData_BaseObject::initialized()));
        ModelData_PMICurveOutline aCurves;
        for (const STEPSchema_GeometricSetSelect& anElement : aSet->elements) {
            if (const boost::intrusive_ptr<STEPSchema_Curve> aCurve = anElement.Curve()) {
                if (const auto* aPolyline = dynamic_cast<const STEPSchema_Polyline*> (aCurve.get())) {
                    STEPGGeom_PolyConverter::ConvertPolyline (*aPolyline, aLines, myGenerator.UnitCoef());
                    continue;
                }
                opencascade::handle<Standard_Transient> aResult;
                const BaseGGeom_Curve* aConverted = nullptr;
                if (myGenerator.Paste (aCurve, aResult, true) && (aConverted = dynamic_cast<const BaseGGeom_Curve*> (aResult.get()))
                    && !aConverted->Curve().IsNull()) {
                    aCurves.Append (ModelData_CurveFactory::Create (aConverted->Curve()));
                }
            }
        }
        ModelData_PMIPolyOutline aPoly;
        if (aLines.NumberOfPolyLines() > 0) {
            aPoly.SetLineSet (aLines);
        }
        ModelData_PMIOutline anOutline;
        if (!aPoly.IsNull() && !aCurves.IsNull()) {
            ModelData_PMICompositeOutline aComposite;
            aComposite.Append (aPoly);
            aComposite.Append (aCurves);
            anOutline = aComposite;
        } else if (!aPoly.IsNull()) {
            anOutline = aPoly;
        } else if (!aCurves.IsNull()) {
            anOutline = aCurves;
        }
        if (!anOutline.IsNull()) {
            myElement.AddComponent (ModelData_PMIOutlinedComponent (anOutline));
        }
    }

    void ConvertTessellated (const STEPSchema_TessellatedAnnotationOccurrence& theOccurrence)
    {
        const double                 aFactor = myGenerator.UnitCoef();
        ModelData_PolyLineSet        aLines ((ModelData_BaseObject::initialized()));
        ModelData_IndexedTriangleSet aTriangles ((ModelData_BaseObject::initialized()));
        const P21Schema_BaseEntity*  anItem = theOccurrence.item.Entity().get();
        if (const auto* aSet = dynamic_cast<const STEPSchema_TessellatedGeometricSet*> (anItem)) {
            STEPGGeom_PolyConverter::ConvertGeometricSet3D (*aSet, aLines, aTriangles, aFactor);
        } else if (const auto* aCombined = dynamic_cast<const STEPSchema_CombinedTessellatedItem*> (anItem)) {
            const STEPSchema_TessellatedGeometricSet*     aSet2D      = nullptr;
            const STEPSchema_RepositionedTessellatedItem* aReposition = nullptr;
            for (const P21Schema_EntityPtr& aPart : aCombined->Parts()) {
                if (!aSet2D) {
                    aSet2D = dynamic_cast<const STEPSchema_TessellatedGeometricSet*> (aPart.get());
                }
                if (!aReposition) {
                    aReposition = dynamic_cast<const STEPSchema_RepositionedTessellatedItem*> (aPart.get());
                }
            }
            if (aSet2D && aReposition && aReposition->location) {
                const gp_Ax2 aPosition = STEPGGeom_Helper::ConvertAxis3D (*aReposition->location, aFactor);
                STEPGGeom_PolyConverter::ConvertGeometricSet2D (*aSet2D, aLines, aTriangles, gp_Pln (gp_Ax3 (aPosition)));
            }
        }
        if (aLines.NumberOfPolyLines() > 0) {
            myElement.AddComponent (ModelData_PMIOutlinedComponent (ModelData_PMIPolyOutline (aLines)));
        }
        if (aTriangles.NumberOfFaces() > 0) {
            myElement.AddComponent (ModelData_PMITriangulatedComponent (aTriangles));
        }
    }

    ModelData_PMIGraphicalElement& myElement;
    Base_GeneratorV2&              myGenerator;
};

//! Records the data made from an entity; an entity already there keeps its
//! first data.
void STEPModelG_PMITableProvider_Record (STEPModelG_PMIContext& theContext, const STEPSchema_BaseEntity* theEntity, const ModelData_PMIData& theData)
{
    theContext.myEntityPMIData.emplace (theEntity, theData);
}

} // namespace

STEPModelG_PMITableProvider::STEPModelG_PMITableProvider (const boost::intrusive_ptr<STEPSchema_Representation>&              theAnnotations,
                                                          const std::vector<boost::intrusive_ptr<STEPSchema_Representation>>& theSavedViews,
                                                          const boost::shared_ptr<Base_GeneratorV2>&                          theGenerator)
    : myAnnotationRepresentation (theAnnotations), mySavedViewRepresentations (theSavedViews), myGenerator (theGenerator)
{}

STEPModelG_PMITableProvider::~STEPModelG_PMITableProvider() {}

std::shared_ptr<STEPModelG_PMIContext> STEPModelG_PMITableProvider::CreatePMIContext (const ModelData_PMITable& theTable)
{
    const std::shared_ptr<STEPModelG_PMIContext> aContext = std::make_shared<STEPModelG_PMIContext> (theTable);
    myContext                                              = aContext;
    return aContext;
}

bool STEPModelG_PMITableProvider::IsDrawn (const STEPSchema_AnnotationOccurrence& theOccurrence)
{
    return dynamic_cast<const STEPSchema_TessellatedAnnotationOccurrence*> (&theOccurrence)
        || typeid (theOccurrence) == typeid (STEPSchema_AnnotationOccurrence)
        || dynamic_cast<const STEPSchema_AnnotationCurveOccurrence*> (&theOccurrence);
}

void STEPModelG_PMITableProvider::InitStatic()
{
    GetPMITypeByName (std::string());
}

void STEPModelG_PMITableProvider::Feed (ModelData_PMITable& theTable)
{
    myTable = theTable;
    // The B-rep provider keeps the context it reads; without one (no B-rep,
    // no links to faces) the data are recorded in a context of our own.
    myFeedContext = myContext.lock();
    if (!myFeedContext) {
        myFeedContext = std::make_shared<STEPModelG_PMIContext> (theTable);
    }
    try {
        if (myAnnotationRepresentation && myGenerator) {
            for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : myAnnotationRepresentation->items) {
                if (const STEPSchema_AnnotationPlane* aPlane = dynamic_cast<const STEPSchema_AnnotationPlane*> (anItem.get())) {
                    ConvertAnnotationPlane (*aPlane);
                }
            }
            for (const boost::intrusive_ptr<STEPSchema_Representation>& aView : mySavedViewRepresentations) {
                ConvertSavedView (*aView);
            }
        }
        ConvertSemanticElements();
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_ERROR ("PMI conversion failed: " << aFailure.GetMessageString());
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("PMI conversion failed: " << anError.what());
    }
    myFeedContext.reset();
}

void STEPModelG_PMITableProvider::ConvertAnnotationPlane (const STEPSchema_AnnotationPlane& thePlane)
{
    if (!thePlane.elements || thePlane.elements->empty()) {
        return;
    }
    ModelData_PMIPlane aPMIPlane;
    if (const boost::intrusive_ptr<STEPSchema_BaseEntity> aGeometry = boost::intrusive_ptr<STEPSchema_BaseEntity> (
            dynamic_cast<STEPSchema_BaseEntity*> (thePlane.item.Entity().get()))) {
        opencascade::handle<Standard_Transient> aResult;
        const BaseGGeom_Surface*                aSurface = nullptr;
        if (myGenerator->Paste (aGeometry, aResult, true) && (aSurface = dynamic_cast<const BaseGGeom_Surface*> (aResult.get()))) {
            const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (aSurface->Surface());
            if (!aPlane.IsNull()) {
                aPMIPlane = ModelData_PMIPlane (ModelData_Plane (aPlane), STEPModelG_PMITableProvider_Text (thePlane.name));
                myTable.AddPlane (aPMIPlane);
            }
        }
    }
    for (const STEPSchema_AnnotationPlaneElement& anElement : *thePlane.elements) {
        const STEPSchema_RepresentationItem* anItem = dynamic_cast<const STEPSchema_RepresentationItem*> (anElement.Entity().get());
        if (!anItem) {
            continue;
        }
        const std::string aName (anItem->name.c_str(), anItem->name.size());
        ModelData_PMIData aData (GetPMITypeByName (aName), STEPModelG_PMITableProvider_Text (anItem->name));
        ModelData_PMIGraphicalElement aGraphics;
        STEPModelG_PMITableProvider_AnnotationConverter (aGraphics, *myGenerator).Convert (*anItem);
        if (!aPMIPlane.IsNull()) {
            aGraphics.SetPlane (aPMIPlane);
        }
        aData.SetGraphicalElement (aGraphics);
        myTable.Add (aData);
        STEPModelG_PMITableProvider_Record (*myFeedContext, anItem, aData);
    }
}

void STEPModelG_PMITableProvider::ConvertSavedView (const STEPSchema_Representation& theRepresentation)
{
    // The items the representation lists, and the elements of its planes:
    // a view shows annotations and holds its cameras there.
    std::vector<const STEPSchema_RepresentationItem*> anAnnotations;
    std::vector<const STEPSchema_CameraModelD3*>      aCameras;
    auto aCollect = [&] (const STEPSchema_BaseEntity* theEntity) {
        if (const auto* aCamera = dynamic_cast<const STEPSchema_CameraModelD3*> (theEntity)) {
            aCameras.push_back (aCamera);
        } else if (dynamic_cast<const STEPSchema_DraughtingCallout*> (theEntity) || dynamic_cast<const STEPSchema_AnnotationOccurrence*> (theEntity)) {
            anAnnotations.push_back (dynamic_cast<const STEPSchema_RepresentationItem*> (theEntity));
        }
    };
    for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : theRepresentation.items) {
        const STEPSchema_AnnotationPlane* aPlane = dynamic_cast<const STEPSchema_AnnotationPlane*> (anItem.get());
        if (aPlane && !aPlane->elements) {
            continue;
        }
        aCollect (anItem.get());
        if (aPlane) {
            for (const STEPSchema_AnnotationPlaneElement& anElement : *aPlane->elements) {
                aCollect (dynamic_cast<const STEPSchema_BaseEntity*> (anElement.Entity().get()));
            }
        }
    }
    if (aCameras.empty()) {
        return;
    }
    std::vector<ModelData_PMIGraphicalElement> anElements;
    for (const STEPSchema_RepresentationItem* anAnnotation : anAnnotations) {
        const auto aData = myFeedContext->myEntityPMIData.find (anAnnotation);
        if (aData != myFeedContext->myEntityPMIData.end() && !aData->second.IsNull()) {
            anElements.push_back (aData->second.GraphicalElement());
        }
    }
    const double aFactor = myGenerator->UnitCoef();
    for (const STEPSchema_CameraModelD3* aCamera : aCameras) {
        const STEPSchema_ViewVolume* aVolume = aCamera->perspective_of_volume.get();
        if (!aCamera->view_reference_system || !aVolume || !aVolume->projection_point || !aVolume->view_window) {
            continue;
        }
        const boost::intrusive_ptr<STEPSchema_Axis2Placement3d> aWindowPlacement = aVolume->view_window->placement.Axis2Placement3d();
        if (!aWindowPlacement) {
            continue;
        }
        // The view volume is given in the camera's own system: place it.
        gp_Trsf aPlacement;
        aPlacement.SetTransformation (gp_Ax3 (STEPGGeom_Helper::ConvertAxis3D (*aCamera->view_reference_system, aFactor)));
        aPlacement.Invert();
        const gp_Ax2 aWindow = STEPGGeom_Helper::ConvertAxis3D (*aWindowPlacement, aFactor).Transformed (aPlacement);
        const gp_Pnt anEye   = STEPGGeom_Helper::ConvertPoint3D (*aVolume->projection_point, aFactor).Transformed (aPlacement);
        const gp_Pnt& anOrigin = aWindow.Location();
        if (!std::isfinite (anEye.X()) || !std::isfinite (anEye.Y()) || !std::isfinite (anEye.Z()) || !std::isfinite (anOrigin.X())
            || !std::isfinite (anOrigin.Y()) || !std::isfinite (anOrigin.Z())) {
            continue;
        }
        Extrema_ExtPElS aProjection (anEye, gp_Pln (gp_Ax3 (aWindow)), 1e-9);
        if (!aProjection.IsDone() || aProjection.NbExt() != 1) {
            continue;
        }
        const gp_Pnt        aTarget = aProjection.Point (1).Value();
        ModelData_PMICamera aPMICamera (anEye, aTarget, ModelData_Direction (aWindow.YDirection()));
        ModelData_PMISavedView aView (aPMICamera, STEPModelG_PMITableProvider_Text (aCamera->name));
        for (const ModelData_PMIGraphicalElement& anElement : anElements) {
            aView.AddGraphicalElement (anElement);
        }
        myTable.AddView (aView);
    }
}

void STEPModelG_PMITableProvider::ConvertSemanticElements()
{
    if (!mySemanticItems) {
        return;
    }
    for (const std::shared_ptr<STEPModelG_PMISemanticItem>& anItem : *mySemanticItems) {
        if (!anItem || anItem->myEntities.empty()) {
            continue;
        }
        ModelData_PMISemanticElement                  anElement;
        STEPModelG_PMITableProvider_SemanticConverter aConverter (anElement);
        for (const boost::intrusive_ptr<STEPSchema_BaseEntity>& anEntity : anItem->myEntities) {
            if (anEntity) {
                anEntity->Accept (aConverter, true);
            }
        }
        const boost::intrusive_ptr<STEPSchema_BaseEntity> aRelated = GetRelatedSemantic (anItem);
        if (myAnnotationEntities.empty()) {
            continue;
        }
        ModelData_PMIData aData;
        for (const auto& anEntry : myAnnotationEntities) {
            if (anEntry.second != aRelated) {
                continue;
            }
            const auto aFound = myFeedContext->myEntityPMIData.find (anEntry.first.get());
            if (aFound != myFeedContext->myEntityPMIData.end() && !aFound->second.IsNull()) {
                aData = aFound->second;
                break;
            }
        }
        // Data found is in the table already, even without graphics.
        const bool isNew = aData.IsNull();
        aData.SetSemanticElement (anElement);
        if (isNew) {
            myTable.Add (aData);
        }
        // Faces linked to the item alone (not to its annotation) find its
        // data under the main entity, also when it joined an annotation's.
        STEPModelG_PMITableProvider_Record (*myFeedContext, anItem->MainSemanticEntity().get(), aData);
    }
}

boost::intrusive_ptr<STEPSchema_BaseEntity> GetRelatedSemantic (const std::shared_ptr<STEPModelG_PMISemanticItem>& theItem)
{
    if (!theItem || theItem->myEntities.empty()) {
        return nullptr;
    }
    const STEPSchema_BaseEntity* aMain = theItem->MainSemanticEntity().get();
    if (dynamic_cast<const STEPSchema_Datum*> (aMain)) {
        if (theItem->myEntities.size() < 2) {
            return nullptr;
        }
        const boost::intrusive_ptr<STEPSchema_BaseEntity>& aSecond = theItem->myEntities[1];
        return dynamic_cast<const STEPSchema_DatumFeature*> (aSecond.get()) || dynamic_cast<const STEPSchema_PlacedDatumTargetFeature*> (aSecond.get())
                   ? aSecond
                   : nullptr;
    }
    if (const auto* aDimension = dynamic_cast<const STEPSchema_DimensionalCharacteristicRepresentation*> (aMain)) {
        return boost::intrusive_ptr<STEPSchema_BaseEntity> (dynamic_cast<STEPSchema_BaseEntity*> (aDimension->dimension.Entity().get()));
    }
    if (dynamic_cast<const STEPSchema_GeometricTolerance*> (aMain)) {
        return theItem->MainSemanticEntity();
    }
    return nullptr;
}

ModelData_PMIType GetPMITypeByName (const std::string& theName)
{
    static const std::vector<std::string> THE_GDT_NAMES = { "angularity",  "runout",    "circularity",    "coaxiality",  "concentricity",
                                                            "cylindricity", "flatness", "parallelism",    "perpendicularity", "position",
                                                            "profile of",  "roundness", "straightness",   "symmetry",    "tolerance" };
    static const std::vector<std::string> THE_FCF_NAMES       = { "fcf", "feature control frame" };
    static const std::vector<std::string> THE_DIMENSION_NAMES = { "dimension", "size" };
    if (theName.empty()) {
        return ModelData_PMIT_Undefined;
    }
    auto aContainsAny = [&] (const std::vector<std::string>& theNames) {
        for (const std::string& aName : theNames) {
            if (boost::algorithm::icontains (theName, aName)) {
                return true;
            }
        }
        return false;
    };
    if (boost::algorithm::icontains (theName, "note")) {
        return ModelData_PMIT_Note;
    }
    if (boost::algorithm::icontains (theName, "datum")) {
        return ModelData_PMIT_Datum;
    }
    if (aContainsAny (THE_DIMENSION_NAMES)) {
        return ModelData_PMIT_Dimension;
    }
    if (aContainsAny (THE_GDT_NAMES)) {
        return ModelData_PMIT_Tolerance;
    }
    if (aContainsAny (THE_FCF_NAMES)) {
        return ModelData_PMIT_FeatureControlFrame;
    }
    return ModelData_PMIT_Undefined;
}

} // namespace internal
} // namespace velto
