#ifndef _SLDRM_ParserContext_HeaderFile
#define _SLDRM_ParserContext_HeaderFile

#include <SLDBase_Model.hxx>

#include <memory>

namespace velto {
namespace internal {

//! What the drivers see of the model being filled: its entities by id.
class VELTO_EXPORT SLDRM_ParserContext
{
public:
    explicit SLDRM_ParserContext (const std::shared_ptr<SLDBase_Model>& theModel) : myModel (theModel) {}

    //! The entity registered under the id; null when none.
    boost::intrusive_ptr<SLDSchema_BaseEntity> GetEntity (unsigned long theId) const
    {
        return myModel ? myModel->Entity (theId) : boost::intrusive_ptr<SLDSchema_BaseEntity>();
    }

private:
    std::shared_ptr<SLDBase_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
