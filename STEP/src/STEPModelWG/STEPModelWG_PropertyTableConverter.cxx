/*
 * Turns the typed values of a property table into STEP property entities. The overload for the
 * value's type builds one or two representation items, and AddProperty ties them to a definition
 * and a representation and appends the linking entities to myEntities. Volume, surface area,
 * centroid and bounding box become geometric validation properties, with the unit coefficient
 * applied. Other names become general properties with their values left unscaled, and those with
 * equal names share one general property entity within a converter.
 */
#include <STEPModelWG_PropertyTableConverter.hxx>

#include <ModelData_Box.hxx>
#include <ModelData_Point.hxx>
#include <STEPSchema_AreaMeasureEntity.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_CombinedNamedUnit.hxx>
#include <STEPSchema_CountMeasureEntity.hxx>
#include <STEPSchema_DerivedUnit.hxx>
#include <STEPSchema_DescriptiveRepresentationItem.hxx>
#include <STEPSchema_GeneralProperty.hxx>
#include <STEPSchema_GeneralPropertyAssociation.hxx>
#include <STEPSchema_MeasureRepresentationItem.hxx>
#include <STEPSchema_NamedUnit.hxx>
#include <STEPSchema_NumericMeasureEntity.hxx>
#include <STEPSchema_ProductDefinitionShape.hxx>
#include <STEPSchema_PropertyDefinition.hxx>
#include <STEPSchema_PropertyDefinitionRepresentation.hxx>
#include <STEPSchema_Representation.hxx>
#include <STEPSchema_RepresentationContext.hxx>
#include <STEPSchema_TimeMeasureEntity.hxx>
#include <STEPSchema_ValueRepresentationItem.hxx>
#include <STEPSchema_VolumeMeasureEntity.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEP_WriterParameters.hxx>

#include <string>

namespace velto {
namespace internal {

namespace STEPModelWG_PropertyTableConverterLocal {

// M must be default constructible and have a myValue that takes a double; the measure type alone
// tells a reader what kind of quantity it is.
template <typename M>
boost::intrusive_ptr<M> Measure (double theValue)
{
    boost::intrusive_ptr<M> aMeasure = make_intrusive<M>();
    aMeasure->myValue = theValue;
    return aMeasure;
}

// The item name gets a suffix, so "volume" becomes "volume measure". The unit is referenced, not
// copied, so items made with the same units pack point at the same unit entity.
boost::intrusive_ptr<STEPSchema_RepresentationItem> CreateMeasureItem (const STEPSchema_String&                            theName,
                                                                       const boost::intrusive_ptr<STEPSchema_BaseEntity>& theValue,
                                                                       const boost::intrusive_ptr<STEPSchema_BaseEntity>& theUnit)
{
    boost::intrusive_ptr<STEPSchema_MeasureRepresentationItem> anItem = make_intrusive<STEPSchema_MeasureRepresentationItem>();
    anItem->name                     = theName + STEPSchema_String (" measure");
    anItem->value_component.myEntity = theValue;
    anItem->unit_component.myEntity  = theUnit;
    return anItem;
}

// theCoef is handed to the point conversion; 1.0 is passed for points that are not standard
// properties.
boost::intrusive_ptr<STEPSchema_RepresentationItem> CreatePointItem (const char* theName, const gp_Pnt& thePoint, double theCoef)
{
    boost::intrusive_ptr<STEPSchema_CartesianPoint> aPoint = STEPWGGeom_Helper::ConvertPoint (thePoint, theCoef);
    aPoint->name = theName;
    return aPoint;
}

} // namespace STEPModelWG_PropertyTableConverterLocal

// =======================================================================
STEPModelWG_PropertyTableConverter::STEPModelWG_PropertyTableConverter (
    const boost::intrusive_ptr<STEPSchema_ProductDefinitionShape>& theTarget,
    const boost::intrusive_ptr<STEPSchema_RepresentationContext>&  theContext,
    const std::shared_ptr<STEPWG_Helper::UnitsPack>&               theUnits,
    const std::shared_ptr<STEP_WriterParametersImpl>&              theParameters)
: myTarget (theTarget), myContext (theContext), myUnits (theUnits), myParameters (theParameters)
{}

STEPModelWG_PropertyTableConverter::~STEPModelWG_PropertyTableConverter() {}

// =======================================================================
void STEPModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, int theValue)
{
    // The count measure holds a double, which represents every 32-bit int exactly.
    boost::intrusive_ptr<STEPSchema_ValueRepresentationItem> anItem = make_intrusive<STEPSchema_ValueRepresentationItem>();
    anItem->value_component.myEntity =
        STEPModelWG_PropertyTableConverterLocal::Measure<STEPSchema_CountMeasureEntity> (static_cast<double> (theValue));
    AddProperty (false, theName, ItemList (1, anItem));
}

void STEPModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, long theValue)
{
    // std::to_string ignores the global locale: no digit grouping.
    (*this) (theName, Base_UTF16String (std::to_string (theValue).c_str()));
}

// The cast selects the double overload, without which this would call itself. A float volume or
// surface area is therefore scaled too. Widening keeps the float's own rounding: 0.1f is passed on
// as about 0.100000001.
void STEPModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, float theValue)
{
    (*this) (theName, static_cast<double> (theValue));
}

void STEPModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, double theValue)
{
    namespace L = STEPModelWG_PropertyTableConverterLocal;
    // Lengths divide by the coefficient once, so areas divide by its square and volumes by its
    // cube. With a coefficient of 10, a volume of 5000 is written as 5 and an area of 600 as 6.
    // The units referenced from myUnits have to match this coefficient, or the written quantity
    // changes.
    const double aCoef = myParameters->UnitCoef();
    if (theName == ModelData_PropertyTable::VolumePropertyName()) {
        AddProperty (true, Base_UTF16String ("volume"),
                     ItemList (1, L::CreateMeasureItem (STEPSchema_String ("volume"),
                                                        L::Measure<STEPSchema_VolumeMeasureEntity> (theValue / (aCoef * aCoef * aCoef)),
                                                        myUnits->Volume)));
        return;
    }
    if (theName == ModelData_PropertyTable::SurfaceAreaPropertyName()) {
        AddProperty (true, Base_UTF16String ("surface area"),
                     ItemList (1, L::CreateMeasureItem (STEPSchema_String ("surface area"),
                                                        L::Measure<STEPSchema_AreaMeasureEntity> (theValue / (aCoef * aCoef)),
                                                        myUnits->Area)));
        return;
    }
    // Any other number is written without a unit and unscaled, since nothing here tells whether it
    // is a length, an area or a plain ratio.
    boost::intrusive_ptr<STEPSchema_ValueRepresentationItem> anItem = make_intrusive<STEPSchema_ValueRepresentationItem>();
    anItem->value_component.myEntity = L::Measure<STEPSchema_NumericMeasureEntity> (theValue);
    AddProperty (false, theName, ItemList (1, anItem));
}

void STEPModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue)
{
    namespace L = STEPModelWG_PropertyTableConverterLocal;
    // The item is named after the property with the " measure" suffix, while the representation
    // keeps the plain name. The time value is converted to double but not scaled.
    AddProperty (false, theName,
                 ItemList (1, L::CreateMeasureItem (STEPWG_Helper::UTF16ToString (theName),
                                                    L::Measure<STEPSchema_TimeMeasureEntity> (static_cast<double> (theValue.myValue)),
                                                    myUnits->Time)));
}

void STEPModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue)
{
    // Text goes into the item's description and has no measure or unit. Values of type long arrive
    // here too, as decimal digits, so none are lost to rounding in a double.
    boost::intrusive_ptr<STEPSchema_DescriptiveRepresentationItem> anItem = make_intrusive<STEPSchema_DescriptiveRepresentationItem>();
    anItem->description = STEPWG_Helper::UTF16ToString (theValue);
    AddProperty (false, theName, ItemList (1, anItem));
}

void STEPModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const ModelData_Point& theValue)
{
    namespace L = STEPModelWG_PropertyTableConverterLocal;
    // Only the centroid takes the unit coefficient and a fixed item name; any other point keeps
    // its coordinates and gets an empty item name.
    if (theName == ModelData_PropertyTable::CentroidPropertyName()) {
        AddProperty (true, Base_UTF16String ("centroid"), ItemList (1, L::CreatePointItem ("centre point", theValue, myParameters->UnitCoef())));
        return;
    }
    AddProperty (false, theName, ItemList (1, L::CreatePointItem ("", theValue, 1.0)));
}

void STEPModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const ModelData_Box& theValue)
{
    namespace L = STEPModelWG_PropertyTableConverterLocal;
    // One test decides the scale, the property name and the kind of property, so these three must
    // stay in step. The corners are told apart by their item names and share one representation.
    const bool   isStandard = theName == ModelData_PropertyTable::BoundingBoxPropertyName();
    const double aCoef      = isStandard ? myParameters->UnitCoef() : 1.0;
    ItemList     anItems;
    anItems.push_back (L::CreatePointItem ("bounding box min corner point", theValue.MinCorner(), aCoef));
    anItems.push_back (L::CreatePointItem ("bounding box max corner point", theValue.MaxCorner(), aCoef));
    AddProperty (isStandard, isStandard ? Base_UTF16String ("bounding box") : theName, std::move (anItems));
}

// =======================================================================
void STEPModelWG_PropertyTableConverter::AddProperty (bool theIsValidation, const Base_UTF16String& theName, ItemList&& theItems)
{
    // For a validation property this name reaches only the representation, because the definition
    // has a fixed name. That makes it the place where "volume" and "surface area" differ.
    const STEPSchema_String aName = STEPWG_Helper::UTF16ToString (theName);
    boost::intrusive_ptr<STEPSchema_PropertyDefinition> aDefinition = make_intrusive<STEPSchema_PropertyDefinition>();
    if (theIsValidation) {
        aDefinition->name                = STEPSchema_String ("geometric validation property");
        // A validation property describes the shape itself, so it points at the product definition
        // shape.
        aDefinition->definition.myEntity = myTarget;
    } else {
        aDefinition->name                = aName;
        // Other properties belong to whatever the shape is defined for, one step further on. This
        // reads through myTarget, so it must not be null here.
        aDefinition->definition.myEntity = myTarget->definition.myEntity;
        const std::string aKey (aName.c_str());
        // A new name yields a null entry, and the reference lets the entity made below land in the
        // map. Two properties both named "Color" thus share one general property, yet each gets
        // its own definition and association.
        boost::intrusive_ptr<STEPSchema_GeneralProperty>& aGeneral = myGeneralProperties[aKey];
        if (!aGeneral) {
            aGeneral       = make_intrusive<STEPSchema_GeneralProperty>();
            aGeneral->id   = STEPSchema_String ("");
            aGeneral->name = aName;
        }
        boost::intrusive_ptr<STEPSchema_GeneralPropertyAssociation> anAssociation = make_intrusive<STEPSchema_GeneralPropertyAssociation>();
        anAssociation->name                        = STEPSchema_String ("");
        anAssociation->base_definition             = aGeneral;
        anAssociation->derived_definition.myEntity = aDefinition;
        // Only the association and the link below are appended. The general property, the
        // definition and the representation are reached through their references, so whoever
        // consumes myEntities has to follow these.
        myEntities.push_back (anAssociation);
    }
    boost::intrusive_ptr<STEPSchema_Representation> aRep = make_intrusive<STEPSchema_Representation>();
    aRep->name = aName;
    // This copies the pointers, so the representation shares the items with the caller's list
    // until that list is destroyed.
    aRep->items.assign (theItems.begin(), theItems.end());
    aRep->context_of_items = myContext;
    boost::intrusive_ptr<STEPSchema_PropertyDefinitionRepresentation> aLink = make_intrusive<STEPSchema_PropertyDefinitionRepresentation>();
    aLink->definition.myEntity  = aDefinition;
    aLink->used_representation = aRep;
    // Each call appends one entity for a validation property and two for any other, with the
    // association ahead of the link.
    myEntities.push_back (aLink);
}

} // namespace internal
} // namespace velto
