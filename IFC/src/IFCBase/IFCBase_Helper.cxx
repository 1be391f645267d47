/*
 * Runs the one-time start-up of the IFC library and binds the generic parser to the IFC keyword
 * table. InitStatic passes BuildTables to a shared start-up object, which also holds the hooks
 * registered by other parts of the library. BuildTables fills the driver table that the parser
 * specialisations below hand out, so the start-up must come before any read that looks up a
 * keyword. The remaining functions serve a model after reading: one cuts reference cycles, the
 * other sorts entities by whether their loss matters.
 */
#include <IFCBase_Helper.hxx>

#include <Base_Helper.hxx>
#include <IFCBase_KeywordRows.hxx>
#include <IFCSchema_IfcObjectPlacement.hxx>
#include <IFCSchema_IfcProduct.hxx>
#include <IFCSchema_IfcProductRepresentation.hxx>
#include <IFCSchema_IfcRelationship.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcRepresentationItem.hxx>
#include <IFCSchema_IfcRepresentationMap.hxx>
#include <IFCSchema_IfcTypeProduct.hxx>
#include <P21Base_ReferenceCycles.hxx>
#include <P21Base_StartUp.hxx>
#include <P21RM_SchemaTables.hxx>

namespace velto {
namespace internal {

namespace IFCBase_HelperLocal {

//! Constant-initialised: no step and not started before any code runs.
P21Base_StartUp THE_START_UP;

// The core's tables come first, then the keyword rows. A start-up that threw is run again from the
// top, so everything called here has to bear repetition.
void BuildTables()
{
    Base_Helper::InitStatic();
    P21RM_Parser<IFCBase_Model>::FillDrivers();
    P21RM_Parser<IFCBase_Model>::InitCombinedEntities();
}

} // namespace IFCBase_HelperLocal

// =======================================================================
void IFCBase_Helper::InitStatic()
{
    IFCBase_HelperLocal::THE_START_UP.Run (&IFCBase_HelperLocal::BuildTables);
}

// =======================================================================
void IFCBase_Helper::RegisterStartUp (IFCBase_StartUpStep theStep, void (*theHook)())
{
    // NbSteps is the count and no step itself: with two steps only 0 and 1 pass. Other values are
    // dropped silently and their hook does not run. The test also keeps a negative value from
    // turning into a huge index in the cast below.
    if (theStep < 0 || theStep >= IFCBase_StartUpStep_NbSteps) {
        return;
    }
    IFCBase_HelperLocal::THE_START_UP.Register (static_cast<size_t> (theStep), theHook);
}

// =======================================================================
size_t IFCBase_Helper::CutCycles (const P21Base_Model& theModel)
{
    return P21Base_ReferenceCycles::Cut (theModel);
}

// =======================================================================
template <>
void P21RM_Parser<IFCBase_Model>::FillDrivers()
{
    // The header declares these specialisations, so that users of the parser for this model link
    // to them instead of instantiating the general template.
    P21RM_SchemaTables<IFCBase_Model>::FillDrivers (IFCBase_KeywordRows::Begin(), IFCBase_KeywordRows::End());
}

// =======================================================================
template <>
const P21RM_DriverTable& P21RM_Parser<IFCBase_Model>::GetDrivers()
{
    // The same table that FillDrivers fills, handed out by reference and not copied.
    return P21RM_SchemaTables<IFCBase_Model>::Drivers();
}

// =======================================================================
template <>
void P21RM_Parser<IFCBase_Model>::InitCombinedEntities()
{
    // IFC has no complex instances: the list stays empty.
}

// =======================================================================
template <>
const P21RM_BaseParser::KeywordList& P21RM_Parser<IFCBase_Model>::GetCombinedBases()
{
    return P21RM_SchemaTables<IFCBase_Model>::CombinedBases();
}

// =======================================================================
bool IFCBase_Helper::IsModelContent (const P21Schema_BaseEntity& theEntity)
{
    // Each cast accepts derived classes as well, so a wall passes as a product. An entity under
    // none of these bases, such as a property set, gives false.
    return dynamic_cast<const IFCSchema_IfcProduct*> (&theEntity) ||
           dynamic_cast<const IFCSchema_IfcProductRepresentation*> (&theEntity) ||
           dynamic_cast<const IFCSchema_IfcRepresentation*> (&theEntity) ||
           dynamic_cast<const IFCSchema_IfcRepresentationItem*> (&theEntity) ||
           dynamic_cast<const IFCSchema_IfcRepresentationMap*> (&theEntity) ||
           dynamic_cast<const IFCSchema_IfcRelationship*> (&theEntity) ||
           dynamic_cast<const IFCSchema_IfcObjectPlacement*> (&theEntity) ||
           dynamic_cast<const IFCSchema_IfcTypeProduct*> (&theEntity);
}

} // namespace internal
} // namespace velto
