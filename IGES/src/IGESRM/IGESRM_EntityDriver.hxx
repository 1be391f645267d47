#ifndef _IGESRM_EntityDriver_HeaderFile
#define _IGESRM_EntityDriver_HeaderFile

#include <IGESRM_BaseDriver.hxx>

namespace velto {
namespace internal {

//! The reader of entity class X. Paste is generated from the schema for
//! every class.
template <typename X>
class IGESRM_EntityDriver : public IGESRM_BaseDriver
{
public:
    using IGESRM_BaseDriver::Paste;

    ~IGESRM_EntityDriver() override {}

    IGESSchema_EntityPtr NewEmpty() const override { return IGESSchema_EntityPtr (new X()); }

    void Paste (const char*                 theDirectoryEntry,
                boost::string_view&         theParameterText,
                IGESSchema_EntityPtr&       theEntity,
                const IGESRM_ParserContext& theContext) const override;
};

} // namespace internal
} // namespace velto

#endif
