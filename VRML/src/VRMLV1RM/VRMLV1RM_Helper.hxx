#ifndef _VRMLV1RM_Helper_HeaderFile
#define _VRMLV1RM_Helper_HeaderFile

#include <Base_Macro.hxx>
#include <VRMLRM_EntitySignature.hxx>
#include <VRMLV1RM_SFEnum.hxx>
#include <VRMLV1Schema_Group.hxx>

#include <boost/utility/string_view.hpp>

#include <functional>

namespace velto {
namespace internal {

class VRMLV1RM_ParserContext;
class VRMLV1Schema_IndexedSet;

//! The steps of the VRML 1.0 parser that the grouping drivers share.
class VELTO_EXPORT VRMLV1RM_Helper
{
public:
    typedef boost::string_view     ViewType;
    typedef VRMLV1Schema_EntityPtr EntityPtr;

    //! Reads the body of the entity whose head is theSignature through the
    //! driver of its type, names the node and records a DEF. A USE gives no
    //! node (its reader registers the reference); a type without a driver
    //! reads nothing (its body is passed over by the next head read).
    static void Parse (const VRMLRM_EntitySignature& theSignature,
                       ViewType&                     theView,
                       VRMLV1RM_ParserContext&       theContext,
                       EntityPtr&                    theEntity);

    //! Reads one entity and appends it to theGroup's children; a USE
    //! appends an empty entry that its definition fills later.
    static void ParseChild (const VRMLRM_EntitySignature&                   theSignature,
                            ViewType&                                       theView,
                            VRMLV1RM_ParserContext&                         theContext,
                            const boost::intrusive_ptr<VRMLV1Schema_Group>& theGroup);

    //! The body of a face or line set: its four index lists.
    static void ReadIndexedSet (ViewType& theView, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_IndexedSet& theNode);
    //! The body of a material or normal binding: its "value" keyword.
    static void ReadBinding (ViewType& theView, VRMLV1RM_ParserContext& theContext, VRMLV1RM_Binding& theValue);

    //! The braced body of a grouping node: each head goes to theOwnField
    //! first; the heads it does not take are children.
    static void ReadChildren (ViewType&                                                      theView,
                              VRMLV1RM_ParserContext&                                        theContext,
                              const boost::intrusive_ptr<VRMLV1Schema_Group>&                theGroup,
                              const std::function<bool (const VRMLRM_EntitySignature& theHead)>& theOwnField);
};

} // namespace internal
} // namespace velto

#endif
