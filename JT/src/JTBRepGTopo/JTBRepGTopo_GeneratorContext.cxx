/*
 * Gets the generator's model and its B-rep element together; theModel is set even when the element
 * returned is null.
 */
#include <JTBRepGTopo_GeneratorContext.hxx>

#include <JTBRep_Model.hxx>

namespace velto {
namespace internal {

const JTE_JTBRepElement* JTBRepGTopo_GeneratorContext::Element (const Base_GeneratorV2& theGenerator, const JTBRep_Model*& theModel)
{
    theModel = Model (theGenerator);
    return theModel ? theModel->JTBRepElement() : nullptr;
}

} // namespace internal
} // namespace velto
