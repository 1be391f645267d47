#ifndef _ParaWG_ModelAppender_HeaderFile
#define _ParaWG_ModelAppender_HeaderFile

#include <ParaBase_ModelAppender.hxx>

namespace velto {
namespace internal {

//! The writer's last step: every node reachable from the root into the
//! written model, the root with tag 1.
class VELTO_EXPORT ParaWG_ModelAppender : public ParaBase_ModelAppender
{
public:
    explicit ParaWG_ModelAppender (const std::shared_ptr<ParaBase_Model>& theModel) : ParaBase_ModelAppender (theModel) {}
};

} // namespace internal
} // namespace velto

#endif
