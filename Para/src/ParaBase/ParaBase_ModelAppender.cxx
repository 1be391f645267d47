/*
 * Gives nodes their tags while adding them to a model's table.
 */
#include <ParaBase_ModelAppender.hxx>

#include <ParaBase_Model.hxx>

namespace velto {
namespace internal {

bool ParaBase_ModelAppender::DoVisit (const ParaBase_Entity& theNode)
{
    Append (*myModel, theNode);
    return true;
}

void ParaBase_ModelAppender::Append (ParaBase_Model& theModel, const ParaBase_Entity& theNode)
{
    const opencascade::handle<ParaBase_Entity> aNode (const_cast<ParaBase_Entity*> (&theNode));
    // The tag is set before the append, because NbSlots grows with it: three slots give 3,
    // counting from 0.
    aNode->SetTag (theModel.FirstNumber() + theModel.NbSlots());
    theModel.Append (aNode);
}

} // namespace internal
} // namespace velto
