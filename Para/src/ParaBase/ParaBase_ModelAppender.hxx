#ifndef _ParaBase_ModelAppender_HeaderFile
#define _ParaBase_ModelAppender_HeaderFile

#include <ParaBase_CombinedEntityVisitor.hxx>

#include <memory>

namespace velto {
namespace internal {

class ParaBase_Model;

//! Appends every node it visits to a model, numbered in visit order from
//! the model's next slot: run with a unique walk from a node, that node
//! gets the first tag.
class VELTO_EXPORT ParaBase_ModelAppender : public ParaBase_CombinedEntityVisitor
{
public:
    explicit ParaBase_ModelAppender (const std::shared_ptr<ParaBase_Model>& theModel) : myModel (theModel) {}

    using ParaBase_CombinedEntityVisitor::DoVisit;

    bool DoVisit (const ParaBase_Entity& theNode) override;

    //! Appends theNode under the next index and gives it that tag.
    static void Append (ParaBase_Model& theModel, const ParaBase_Entity& theNode);

private:
    std::shared_ptr<ParaBase_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
