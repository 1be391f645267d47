/*
 * Forwards entity lookups by sequence number to the parser the context points to, which it does
 * not own.
 */
#include <IGESRM_ParserContext.hxx>

#include <IGESRM_Parser.hxx>

namespace velto {
namespace internal {

// =======================================================================
IGESSchema_EntityPtr IGESRM_ParserContext::GetEntity (unsigned long theSequenceNumber) const
{
    // Without a parser, the result is a null pointer.
    return parser ? parser->EntityOf (theSequenceNumber) : IGESSchema_EntityPtr();
}

// =======================================================================
bool IGESRM_ParserContext::NamesEntry (uint64_t theSequenceNumber) const
{
    // Without a parser no number names an entry, so ReadPointerNumber notes each nonzero pointer
    // as malformed.
    return parser && parser->NamesEntry (theSequenceNumber);
}

} // namespace internal
} // namespace velto
