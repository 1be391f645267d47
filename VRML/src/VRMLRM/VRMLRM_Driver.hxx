#ifndef _VRMLRM_Driver_HeaderFile
#define _VRMLRM_Driver_HeaderFile

#include <Base_Macro.hxx>
#include <X3DCore_X3DNode.hxx>

#include <boost/utility/string_view.hpp>

namespace velto {
namespace internal {

class VRMLRM_ParserContext;

//! Reads the body of one VRML 2.0 node type into an X3D node. A driver holds
//! no state: one instance serves every parse on every thread.
class VELTO_EXPORT VRMLRM_Driver
{
public:
    typedef boost::string_view                   ViewType;
    typedef opencascade::handle<X3DCore_X3DNode> NodeType;

    virtual ~VRMLRM_Driver();

    //! Reads from the node's opening brace (after its header) to past its
    //! closing brace and gives the node built in theNode. Never fails: what
    //! is not understood is passed over.
    virtual void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const = 0;
};

} // namespace internal
} // namespace velto

#endif
