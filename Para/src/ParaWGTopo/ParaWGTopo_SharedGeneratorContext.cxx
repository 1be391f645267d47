/*
 * Creates the attribute definitions, each with its identifier node, that the shape helper passes
 * on for names and colours; their handles are null until CreateDefinitions runs.
 */
#include <ParaWGTopo_SharedGeneratorContext.hxx>

#include <ParaBase_AttributeHelper.hxx>
#include <ParaSchema_ATTRIB_DEF.hxx>
#include <ParaSchema_ATT_DEF_ID.hxx>

namespace velto {
namespace internal {

// Defined here, where ATTRIB_DEF and ATT_DEF_ID are complete types.
ParaWGTopo_SharedGeneratorContext::ParaWGTopo_SharedGeneratorContext() = default;

ParaWGTopo_SharedGeneratorContext::~ParaWGTopo_SharedGeneratorContext() = default;

void ParaWGTopo_SharedGeneratorContext::CreateDefinitions()
{
    ParaBase_AttributeHelper::CreateNameDef (myNameDef, myNameDefId);
    ParaBase_AttributeHelper::CreateColorDef (myColorDef, myColorDefId);
    ParaBase_AttributeHelper::CreateTransparencyDef (myTransparencyDef, myTransparencyDefId);
}

} // namespace internal
} // namespace velto
