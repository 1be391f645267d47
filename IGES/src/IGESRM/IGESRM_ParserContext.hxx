#ifndef _IGESRM_ParserContext_HeaderFile
#define _IGESRM_ParserContext_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

namespace velto {
namespace internal {

class IGESRM_Parser;

//! What every entity reader gets of the running parse: the entities by
//! Directory Entry sequence number. Complete before any reader runs and
//! only read afterwards, from any number of threads.
class VELTO_EXPORT IGESRM_ParserContext
{
public:
    explicit IGESRM_ParserContext (const IGESRM_Parser* theParser) : parser (theParser) {}

    //! The entity whose Directory Entry has exactly theSequenceNumber; none
    //! for 0, an even number, a number past the end or a skipped pair.
    IGESSchema_EntityPtr GetEntity (unsigned long theSequenceNumber) const;

    //! Whether theSequenceNumber is that of a Directory Entry of the file
    //! (odd, and within the section), whether or not its entity is read.
    bool NamesEntry (uint64_t theSequenceNumber) const;

public:
    const IGESRM_Parser* parser;
};

} // namespace internal
} // namespace velto

#endif
