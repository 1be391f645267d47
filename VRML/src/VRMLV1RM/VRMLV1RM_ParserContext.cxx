#include <VRMLV1RM_ParserContext.hxx>

#include <VRMLV1RM_DriverTable.hxx>

namespace velto {
namespace internal {

VRMLV1RM_ParserContext::VRMLV1RM_ParserContext (const std::string& theFilePath, VRMLV1RM_DEFContainer& theDefinitions)
    : myFilePath (theFilePath), myDefinitions (theDefinitions)
{
}

VRMLV1RM_ParserContext::DriverPtr VRMLV1RM_ParserContext::FindDriver (const StringType& theType) const
{
    return VRMLV1RM_DriverTable::FindDriver (theType);
}

void VRMLV1RM_ParserContext::TryAddDefNode (const VRMLRM_EntitySignature& theSignature, const VRMLV1Schema_EntityPtr& theEntity)
{
    if (theSignature.Keyword() == "DEF") {
        myDefinitions.AddDef (theSignature.Name(), theEntity);
    }
}

void VRMLV1RM_ParserContext::TryAddUseNode (const VRMLRM_EntitySignature& theSignature, const VRMLV1RM_DEFContainer::SlotType& theSlot)
{
    if (theSignature.Keyword() == "USE") {
        myDefinitions.AddUse (theSignature.Name(), theSlot);
    }
}

} // namespace internal
} // namespace velto
