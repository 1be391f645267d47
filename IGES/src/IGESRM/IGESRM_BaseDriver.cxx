/*
 * Offers the readers' Paste for a whole text. The virtual overload consumes the view it is given,
 * so it gets a local one and the caller's string stays intact for use after the call.
 */
#include <IGESRM_BaseDriver.hxx>

namespace velto {
namespace internal {

// =======================================================================
IGESRM_BaseDriver::~IGESRM_BaseDriver() = default;

// =======================================================================
void IGESRM_BaseDriver::Paste (const char*                 theDirectoryEntry,
                               const StringType&           theParameterData,
                               IGESSchema_EntityPtr&       theEntity,
                               const IGESRM_ParserContext& theContext) const
{
    boost::string_view aText (theParameterData.data(), theParameterData.size());
    Paste (theDirectoryEntry, aText, theEntity, theContext);
}

} // namespace internal
} // namespace velto
