#include <STEPBase_Helper.hxx>

#include <Base_Helper.hxx>
#include <P21Base_ReferenceCycles.hxx>
#include <P21Base_StartUp.hxx>
#include <P21RM_SchemaTables.hxx>
#include <STEPBase_KeywordRows.hxx>
#include <STEPSchema_ContextDependentShapeRepresentation.hxx>
#include <STEPSchema_ItemDefinedTransformation.hxx>
#include <STEPSchema_Product.hxx>
#include <STEPSchema_ProductDefinition.hxx>
#include <STEPSchema_ProductDefinitionFormation.hxx>
#include <STEPSchema_ProductDefinitionRelationship.hxx>
#include <STEPSchema_ProductDefinitionShape.hxx>
#include <STEPSchema_Representation.hxx>
#include <STEPSchema_RepresentationItem.hxx>
#include <STEPSchema_RepresentationRelationship.hxx>
#include <STEPSchema_ShapeAspect.hxx>
#include <STEPSchema_ShapeDefinitionRepresentation.hxx>
#include <STEPWM_FileHeaderBuilder.hxx>

#include <cstring>

namespace velto {
namespace internal {

namespace STEPBase_HelperLocal {

//! Constant-initialised: no step and not started before any code runs.
P21Base_StartUp THE_START_UP;

void BuildTables()
{
    Base_Helper::InitStatic();
    P21RM_Parser<STEPBase_Model>::FillDrivers();
    P21RM_Parser<STEPBase_Model>::InitCombinedEntities();
    STEPWM_FileHeaderBuilder::InitStatic();
}

} // namespace STEPBase_HelperLocal

// =======================================================================
void STEPBase_Helper::InitStatic()
{
    STEPBase_HelperLocal::THE_START_UP.Run (&STEPBase_HelperLocal::BuildTables);
}

// =======================================================================
void STEPBase_Helper::RegisterStartUp (STEPBase_StartUpStep theStep, void (*theHook)())
{
    if (theStep < 0 || theStep >= STEPBase_StartUpStep_NbSteps) {
        return;
    }
    STEPBase_HelperLocal::THE_START_UP.Register (static_cast<size_t> (theStep), theHook);
}

// =======================================================================
template <>
void P21RM_Parser<STEPBase_Model>::FillDrivers()
{
    P21RM_SchemaTables<STEPBase_Model>::FillDrivers (STEPBase_KeywordRows::Begin(), STEPBase_KeywordRows::End());
}

// =======================================================================
template <>
const P21RM_DriverTable& P21RM_Parser<STEPBase_Model>::GetDrivers()
{
    return P21RM_SchemaTables<STEPBase_Model>::Drivers();
}

// =======================================================================
template <>
void P21RM_Parser<STEPBase_Model>::InitCombinedEntities()
{
    // The bases follow the schema's combined types in the rows' order, where
    // B_SPLINE_CURVE comes before CURVE: the parser takes the first base
    // whose keyword a complex instance holds.
    P21RM_BaseParser::KeywordList& aList = P21RM_SchemaTables<STEPBase_Model>::CombinedBases();
    if (!aList.empty()) {
        return;
    }
    static const char THE_PREFIX[] = "COMBINED_";
    for (const STEPBase_KeywordRow* aRow = STEPBase_KeywordRows::Begin(); aRow != STEPBase_KeywordRows::End(); ++aRow) {
        if (aRow->Kind == STEPBase_RowKind_Combined && std::strncmp (aRow->Keyword, THE_PREFIX, sizeof (THE_PREFIX) - 1) == 0) {
            aList.push_back (Base_String::StringType (aRow->Keyword + sizeof (THE_PREFIX) - 1));
        }
    }
}

// =======================================================================
template <>
const P21RM_BaseParser::KeywordList& P21RM_Parser<STEPBase_Model>::GetCombinedBases()
{
    return P21RM_SchemaTables<STEPBase_Model>::CombinedBases();
}

// =======================================================================
size_t STEPBase_Helper::CutCycles (const P21Base_Model& theModel)
{
    return P21Base_ReferenceCycles::Cut (theModel);
}

// =======================================================================
bool STEPBase_Helper::IsModelContent (const P21Schema_BaseEntity& theEntity)
{
    return dynamic_cast<const STEPSchema_Product*> (&theEntity) ||
           dynamic_cast<const STEPSchema_ProductDefinitionFormation*> (&theEntity) ||
           dynamic_cast<const STEPSchema_ProductDefinition*> (&theEntity) ||
           dynamic_cast<const STEPSchema_ProductDefinitionRelationship*> (&theEntity) ||
           dynamic_cast<const STEPSchema_ProductDefinitionShape*> (&theEntity) ||
           dynamic_cast<const STEPSchema_ShapeDefinitionRepresentation*> (&theEntity) ||
           dynamic_cast<const STEPSchema_Representation*> (&theEntity) ||
           dynamic_cast<const STEPSchema_RepresentationItem*> (&theEntity) ||
           dynamic_cast<const STEPSchema_RepresentationRelationship*> (&theEntity) ||
           dynamic_cast<const STEPSchema_ContextDependentShapeRepresentation*> (&theEntity) ||
           dynamic_cast<const STEPSchema_ShapeAspect*> (&theEntity) ||
           dynamic_cast<const STEPSchema_ItemDefinedTransformation*> (&theEntity);
}

} // namespace internal
} // namespace velto
