#include <IGESRM_ParserContext.hxx>

#include <IGESRM_Parser.hxx>

namespace velto {
namespace internal {

// =======================================================================
IGESSchema_EntityPtr IGESRM_ParserContext::GetEntity (unsigned long theSequenceNumber) const
{
    return parser ? parser->EntityOf (theSequenceNumber) : IGESSchema_EntityPtr();
}

} // namespace internal
} // namespace velto
