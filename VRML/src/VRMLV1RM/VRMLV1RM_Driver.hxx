#ifndef _VRMLV1RM_Driver_HeaderFile
#define _VRMLV1RM_Driver_HeaderFile

#include <Base_Macro.hxx>
#include <VRMLV1Schema_BaseEntity.hxx>

#include <boost/utility/string_view.hpp>

namespace velto {
namespace internal {

class VRMLV1RM_ParserContext;

//! Reads the body of one VRML 1.0 node type into a schema node. A driver
//! holds no state: one instance serves every parse on every thread.
class VELTO_EXPORT VRMLV1RM_Driver
{
public:
    typedef boost::string_view     ViewType;
    typedef VRMLV1Schema_EntityPtr EntityPtr;

    virtual ~VRMLV1RM_Driver();

    //! Reads from the node's opening brace to past its closing brace and
    //! gives the node in theEntity. Never fails: what is not understood is
    //! passed over.
    virtual void Paste (ViewType& theView, VRMLV1RM_ParserContext& theContext, EntityPtr& theEntity) const = 0;
};

} // namespace internal
} // namespace velto

#endif
