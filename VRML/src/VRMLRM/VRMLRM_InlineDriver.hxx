#ifndef _VRMLRM_InlineDriver_HeaderFile
#define _VRMLRM_InlineDriver_HeaderFile

#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

//! Inline: the VRML 2.0 file its url names, read in its place when the file
//! lies in the model's folder. A file that is not there is told with a
//! WARNING; one that is there but cannot be read in place (another version
//! of the language, a file that inlines itself, nesting deeper than
//! THE_MAX_DEPTH files, more than THE_MAX_FILES files read below one Inline
//! of the model) is
//! geometry lost, told as an ERROR.
class VELTO_EXPORT VRMLRM_InlineDriver : public VRMLRM_Driver
{
public:
    static constexpr size_t THE_MAX_DEPTH = 16;
    static constexpr size_t THE_MAX_FILES = 1024;

    void Paste (ViewType& theView, VRMLRM_ParserContext& theContext, NodeType& theNode) const override;
};

} // namespace internal
} // namespace velto

#endif
